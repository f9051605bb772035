// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod's designer forms run whole on strings: birlesim, bolucu, liste, bobin, the second
// reading of renk and the --kodla of smd and kondansator; their texts, their JSON, their stock
// and parts-list files, their usage errors and exit statuses. The cases are the public ones of
// test_designer_tools.cpp.
#include "cli/tool.h"

#include "run_tool.h"
#include "unit_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Runs the command-line tool on argument lists and input strings, then compares its exit status,
// output and error text with expected answers worked out beforehand. The fixture first writes
// small stock and parts-list files into a temporary directory, which the later slots read by path;
// other lists come from the test's resources and source data. Human-readable answers are compared
// as text, while JSON answers are parsed line by line and looked up by key. The slots do not
// depend on one another, but those naming a file in the temporary directory need the setup to have
// run.
nlohmann::json jsonLine(const QString &line) { return nlohmann::json::parse(line.toStdString()); }
// A JSON value as its text, for comparing: "true", "2", "\"104\"".
QString dumped(const nlohmann::json &value) { return qs(value.dump()); }

} // namespace

class DesignerForms : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before the other slots, and a failed check here keeps them from running
    // without their files.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The heading, the blank after 2K2 and the empty last line have to be passed over, leaving
        // 1000, 2200 and 330 ohms.
        write("stock.txt", "# shelf 3\n1k\n2K2 \n330R\n\n");
        // A readable file with no value in it, to tell an empty stock from a missing one.
        write("empty.txt", "# nothing yet\n");
        write("bad.txt", "1k\nten ohms\n");
        write("bom.csv", "\"Reference\",\"Value\",\"Footprint\"\n"
                         "\"R1,R2\",\"10k\",\"R_0603\"\n"
                         "\"R3\",\"5K\",\"R_0603\"\n");
    }

    void combinations() {
        const Run e6 = run({"birlesim", "9k", "--seri", "E6"});
        QCOMPARE(e6.status, 0);
        // E6 parts are ±20 %: 9 kΩ of them is anything from 7,2 to 10,8 kΩ.
        QVERIFY(e6.out.startsWith(
            "9k (E6, ± %20, en çok 2 direnç):\n  1. 2k2 + 6k8 = 9 kΩ (tam; 7,2–10,8 kΩ)\n"));
        // 300 ‖ 560 from E24: the output is rounded, the deviation signed.
        const Run e24 = run({"birlesim", "195,43"});
        // 300 x 560 / 860 = 195,349, which is 0,0415 % under 195,43. Both parts shifting by 5 %
        // together shift the parallel value by 5 % too, hence 185,6 to 205,1.
        QVERIFY(e24.out.contains("  1. 300 ‖ 560 ≈ 195,35 Ω (sapma %-0,0415; 185,6–205,1 Ω)\n"));
        // No 0,1 Ω beside 9,1 kΩ: at ±5 % it adds nothing anyone could measure.
        for (const char *parts : {"2", "4"}) {
            // Ten answers are asked for, with two parts and again with four, so that a sub-ohm
            // filler would have room to show up further down the list.
            const Run nine =
                run({"birlesim", "9k1", "--seri", "E24", "--en-cok", parts, "--ilk", "10"});
            QVERIFY2(!nine.out.contains("0R"), qPrintable(nine.out));
        }
        // With --seri and --en-cok left out, the heading must show E24 and two parts. The single
        // 9k1 comes before the equally exact pair 1k6 + 7k5.
        const Run chosen = run({"birlesim", "9k1", "--tolerans", "%1", "--ilk", "2"});
        QVERIFY2(chosen.out.contains("9k1 (E24, ± %1, en çok 2 direnç):\n  1. 9k1 = 9,1 kΩ (tam; "
                                     "9,009–9,191 kΩ)\n  2. 1k6 + 7k5 = 9,1 kΩ (tam; "),
                 qPrintable(chosen.out));
        // Left out, 2k2 leaves no exact two-part answer from E6.
        const Run without = run({"birlesim", "9k", "--seri", "E6", "--haric", "2k2"});
        QVERIFY(!without.out.contains("2k2"));
        QVERIFY(!without.out.contains("(tam)"));
        // From a stock file, up to three parts, one answer, as JSON.
        const Run stock = run({"birlesim", "--json", "--stok", path("stock.txt"), "--en-cok", "3",
                               "--ilk", "1", "3k53"});
        // 330 + 1000 + 2200 = 3530, so 3k53 can be met exactly with the three stock values. The
        // target stands after the options here, where the calls above put it first.
        QCOMPARE(stock.status, 0);
        const auto j = jsonLine(stock.out);
        QCOMPARE(j["combinations"].size(), std::size_t{1});
        // Values are compared as JSON text, so a string keeps its quotes and 5 would differ from
        // 5.0: how a number is written is checked along with its size.
        QCOMPARE(dumped(j["combinations"][0]["expression"]), QStringLiteral(R"("330 + 1k + 2k2")"));
        QCOMPARE(dumped(j["combinations"][0]["exact"]), QStringLiteral("true"));
        QCOMPARE(dumped(j["combinations"][0]["parts"]), QStringLiteral("[330,1000,2200]"));
        // A stock list's parts are ±5 % unless told otherwise.
        QCOMPARE(dumped(j["tolerance_percent"]), QStringLiteral("5"));
        // 3530 x 0,95 = 3353,5 and 3530 x 1,05 = 3706,5.
        QCOMPARE(dumped(j["combinations"][0]["ohms_min"]), QStringLiteral("3353.5"));
        QCOMPARE(dumped(j["combinations"][0]["ohms_max"]), QStringLiteral("3706.5"));
        // Targets as a list on the standard input, one answer each.
        const Run list = run({"birlesim", "--json", "--seri", "E3", "--ilk", "1"}, "1k\n4k7\n");
        // Two newlines for two targets: a JSON answer must stay on one line, or a reader taking
        // the output line by line would break.
        QCOMPARE(list.out.count(QLatin1Char('\n')), 2);
        // The number is that of the input line, counted from one, so the second answer can be
        // matched to 4k7.
        QCOMPARE(dumped(jsonLine(list.out.split('\n')[1])["line"]), QStringLiteral("2"));
    }

    void dividers() {
        const Run ratio = run({"bolucu", "--oran", "47", "--seri", "E3", "--ilk", "1"});
        // The total is 47k + 1k, and the output resistance 47 x 1 / 48 = 0,9792 kΩ; both are taken
        // at the nominal values.
        QCOMPARE(ratio.status, 0);
        // E3 parts at ±20 %: 47k x 0,8 / 1k2 to 47k x 1,2 / 800.
        QVERIFY2(ratio.out.contains("  1. R1 = 47k, R2 = 1k: R1/R2 = 47 (tam)\n     ± %20 ile "
                                    "R1/R2 31,33–70,5\n     R1 + R2 = 48 kΩ; çıkış direnci "
                                    "(R1 ‖ R2) 979,2 Ω\n"),
                 qPrintable(ratio.out));
        // 12 V to 3,3 V, worked by hand: 24k over 9k1 gives 3,065 to 3,544 V with ±5 % parts.
        const Run worked =
            run({"bolucu", "--json", "--giris", "12", "--cikis", "3,3", "--seri", "E24"});
        const auto w = jsonLine(worked.out);
        QCOMPARE(dumped(w["tolerance_percent"]), QStringLiteral("5"));
        const auto &best = w["dividers"][0];
        QCOMPARE(dumped(best["r1_ohms"]), QStringLiteral("24000"));
        QCOMPARE(dumped(best["r2_ohms"]), QStringLiteral("9100"));
        // The lowest voltage has R1 high and R2 low: 12 x 8,645 / (25,2 + 8,645) = 3,065; the
        // highest has them the other way round. Current is 12 / 33100, and the powers are its
        // square times the nominal resistances.
        const std::pair<const char *, double> figures[] = {{"vout_min", 3.065},
                                                           {"vout_max", 3.544},
                                                           {"current_amperes", 0.3625e-3},
                                                           {"power_r1_watts", 3.154e-3},
                                                           {"power_r2_watts", 1.196e-3},
                                                           {"total_ohms", 33100},
                                                           {"output_ohms", 6598}};
        for (const auto &[name, expected] : figures) {
            const double got = best[name];
            // The comparison is relative because the figures run from under a milliamp to 33100.
            // The expected values are rounded to four digits, which puts 1,196 off by up to 0,04
            // %, still inside the 0,05 % allowed.
            QVERIFY2(std::abs(got / expected - 1) < 5e-4, name);
        }
        const Run human =
            run({"bolucu", "--giris", "12", "--cikis", "3,3", "--tolerans", "1", "--ilk", "1"});
        // The same pair as above with ±1 % parts: the voltage range narrows to 12 x 9,009 / 33,249
        // = 3,251 and 12 x 9,191 / 32,951 = 3,347. Current, power and resistances stay as they
        // were, being nominal.
        QVERIFY2(human.out.contains("± %1 ile Vout 3,251–3,347 V; akım 362,5 µA; güç R1 "
                                    "3,154 mW, R2 1,196 mW\n     R1 + R2 = 33,1 kΩ; çıkış "
                                    "direnci (R1 ‖ R2) 6,598 kΩ\n"),
                 qPrintable(human.out));
        // A voltage may carry its unit, as 5V does, or stand bare.
        const Run volts = run({"bolucu", "--json", "--giris", "5V", "--cikis", "1,2"});
        QCOMPARE(volts.status, 0);
        const auto j = jsonLine(volts.out);
        // Without --ilk five dividers are listed.
        QCOMPARE(j["dividers"].size(), std::size_t{5});
        QCOMPARE(dumped(j["dividers"][0]["exact"]), QStringLiteral("false"));
        // Vout of each pair is the divider's own formula.
        for (const auto &d : j["dividers"]) {
            const double r1 = d["r1_ohms"], r2 = d["r2_ohms"], vout = d["vout"];
            // The margin is absolute and tiny, so the JSON has to carry the voltage nearly
            // unrounded, unlike the text form with its four digits.
            QVERIFY(std::abs(vout - 5 * r2 / (r1 + r2)) < 1e-9);
        }
    }

    void partsLists() {
        const Run file = run({"liste", "--json", path("bom.csv")});
        // A value outside the standard series does not make the run fail: 5K is reported in the
        // answer and the status stays 0.
        QCOMPARE(file.status, 0);
        const QStringList lines = file.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const auto first = jsonLine(lines[0]), second = jsonLine(lines[1]);
        QCOMPARE(dumped(first["line"]), QStringLiteral("2"));
        QCOMPARE(dumped(first["count"]), QStringLiteral("2"));
        QCOMPARE(dumped(first["standard"]), QStringLiteral("true"));
        QCOMPARE(dumped(second["standard"]), QStringLiteral("false"));
        // The list holds a neighbour from more than one series: 5100 is an E24 value, 4990 belongs
        // to the finer E96. The order of the entries is part of what is checked.
        QCOMPARE(dumped(second["nearest"][0]["nearest"]), QStringLiteral("5100"));
        QCOMPARE(dumped(second["nearest"][1]["nearest"]), QStringLiteral("4990"));
        // Plain lines on the standard input; an unreadable value is named with its line.
        const Run plain = run({"liste"}, "R1 4K7 5%\nR2 4K7 5%\nC1 capacitor 0603\nU1 NE555\n");
        // One unreadable value sets the status to 1, but the readable parts are still answered on
        // the standard output.
        QCOMPARE(plain.status, 1);
        // Two separate input lines with the same value and tolerance are merged into one group.
        QVERIFY(plain.out.startsWith("R1, R2 (2 adet): 4,7 kΩ ± %5 — ± %5 için standart"));
        // A part that is not of a kind the tool checks is listed as unchecked, and is not an
        // error.
        QVERIFY(plain.out.contains("U1: NE555 — denetlenmedi"));
        // The whole error text is compared, so the NE555 line must not add a message of its own.
        QCOMPARE(plain.err, QStringLiteral("vakro-kod: 3. satır: C1: \"capacitor 0603\": "
                                           "kondansatör değeri olarak okunamadı\n"));
    }

    // One board exported with each of KiCad's built-in BOM formats (CSV, TSV in another column
    // order, Semicolons with its ' quotes): the same parts, grouped references and ranges counted
    // as their parts.
    void kicadPresets_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("CSV") << "kicad_csv.csv";
        QTest::newRow("TSV") << "kicad_tsv.tsv";
        QTest::newRow("Semicolons") << "kicad_semicolons.csv";
    }
    void kicadPresets() {
        QFETCH(QString, file);
        QFile fixture(QStringLiteral(":/parts_lists/") + file);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QString list = QString::fromUtf8(fixture.readAll());
        // The list goes in as standard input, so the tool never sees the file's name: separator,
        // quotes and column order have to be found from the text itself.
        const Run r = run({"liste", "--json"}, list);
        QCOMPARE(r.status, 0);
        QStringList groups;
        for (const QString &line : r.out.split('\n', Qt::SkipEmptyParts)) {
            const auto j = jsonLine(line);
            // A part that was not checked has no "standard" key. The key is looked for first
            // because reading a missing one from a const JSON object is undefined.
            groups << QStringLiteral("%1 %2 %3")
                          .arg(dumped(j["references"]), dumped(j["count"]),
                               j.contains("standard") ? dumped(j["standard"])
                                                      : QStringLiteral("unchecked"));
        }
        // A range stays a single reference, yet R1-R4 counts as four parts. The three presets must
        // give these groups in this same order.
        QCOMPARE(groups, (QStringList{R"(["C1","C2","C5"] 3 true)", R"(["C3"] 1 true)",
                                      R"(["R1-R4"] 4 true)", R"(["R5"] 1 false)",
                                      R"(["U1"] 1 unchecked)"}));
        const Run text = run({"liste"}, list);
        QVERIFY2(text.out.contains("R1-R4 (4 adet): 10 kΩ — standart"), qPrintable(text.out));
    }

    // liste --stok: each part looked up in its own drawer (resistors, capacitors and inductors
    // apart); a part not there is answered by two that make it, when they come within its
    // tolerance and closer than any one, and by the nearest one in any case.
    void partsListStock_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("in stock") << "R1: 10 kΩ — stokta var";
        // A stock value may be used twice: two 10 kΩ in parallel make 5 kΩ, while 4,7 kΩ alone is
        // 0,3 / 5 = 6 % low.
        QTest::newRow("two in parallel, exact")
            << "R2: 5 kΩ — stokta yok; iki parçayla: 10 kΩ ve 10 kΩ paralel = 5 kΩ (tam); en "
               "yakın tek parça 4,7 kΩ (%-6)";
        // 4,7 kΩ alone is 2,08 % low, outside the ±1 % asked for. The 100 Ω beside it is about 2 %
        // of the total, enough to matter at that tolerance.
        QTest::newRow("a small part still counts at ±1 %")
            << "R3: 4,8 kΩ ± %1 — stokta yok; iki parçayla: 4,7 kΩ ve 100 Ω seri = 4,8 kΩ (tam); "
               "en yakın tek parça 4,7 kΩ (%-2,08)";
        // Even two of the 10 kΩ parts reach just 20 kΩ, so no pair is offered, and the nearest
        // single part is named however far off it is.
        QTest::newRow("no pair comes near: the nearest alone")
            << "R4: 470 kΩ — stokta yok; en yakın 10 kΩ (%-97,87)";
        // 4,7 + 1 = 5,7 kΩ is 0,1 / 5,6 = 1,79 % high: inside ±5 %, and closer than the single
        // part's 16,07 %.
        QTest::newRow("a pair within ±5 %, not exact")
            << "R6: 5,6 kΩ — stokta yok; iki parçayla: 4,7 kΩ ve 1 kΩ seri ≈ 5,7 kΩ (%+1,79); en "
               "yakın tek parça 4,7 kΩ (%-16,07)";
        QTest::newRow("capacitors add in parallel")
            << "C2: 200 nF — stokta yok; iki parçayla: 100 nF ve 100 nF paralel = 200 nF (tam); "
               "en yakın tek parça 100 nF (%-50)";
        // By plain difference 22 pF would win, being 49,978 nF away against 50 nF for the 100 nF
        // part. By ratio 100 nF is off by a factor of 2 and 22 pF by more than 2000.
        QTest::newRow("capacitors halve in series; nearest by ratio, not 22 pF")
            << "C3: 50 nF — stokta yok; iki parçayla: 100 nF ve 100 nF seri = 50 nF (tam); en "
               "yakın tek parça 100 nF (%+100)";
        QTest::newRow("an inductor in its own drawer") << "L1: 10 µH — stokta var";
        // 10 µH + 10 µH = 20 µH is 9 % low, so the pair is left out and the single part stands
        // alone.
        QTest::newRow("a pair off by more than the tolerance is no answer")
            << "L2: 22 µH — stokta yok; en yakın 10 µH (%-54,55)";
        QTest::newRow("not fitted, not looked up") << "R5: DNP — takılmayacak";
        // The four outcomes add up to the total: 10 + 0 + 1 + 1 = 12.
        QTest::newRow("every part counted")
            << "özet: 12 parça: 10 okundu, 0 okunamadı, 1 takılmayacak, 1 denetlenmedi";
    }
    void partsListStock() {
        QFETCH(QString, line);
        const Run r =
            run({"liste", "--stok", QStringLiteral(VAKRO_PARTS_LISTS "/stock/drawers.txt"),
                 QStringLiteral(VAKRO_PARTS_LISTS "/stock_board.csv")});
        QCOMPARE(r.status, 0);
        // The output is split first, so the expected text has to be a whole line; words added
        // before or after it would fail.
        QVERIFY2(r.out.split('\n').contains(line), qPrintable(r.out));
    }

    void partsListStockJson() {
        const Run r = run(
            {"liste", "--json", "--stok", QStringLiteral(VAKRO_PARTS_LISTS "/stock/drawers.txt")},
            "R1 10k\nC3 50n\nC4 1n\n");
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        const auto in = jsonLine(lines[0]), pair = jsonLine(lines[1]), nearest = jsonLine(lines[2]);
        QCOMPARE(dumped(in["in_stock"]), QStringLiteral("true"));
        // Looking in the stock takes the place of the series check, so the "standard" key is
        // absent, not false.
        QVERIFY(!in.contains("standard"));
        QCOMPARE(dumped(pair["in_stock"]), QStringLiteral("false"));
        // JSON gives farads: 1e-07 is 100 nF, listed twice because the pair uses two alike.
        QCOMPARE(dumped(pair["stock_pair"]), QStringLiteral("[1e-07,1e-07]"));
        QCOMPARE(dumped(pair["stock_pair_join"]), QStringLiteral(R"("series")"));
        QCOMPARE(dumped(pair["stock_pair_exact"]), QStringLiteral("true"));
        QCOMPARE(dumped(pair["stock_nearest"]), QStringLiteral("1e-07"));
        // 1 nF: 22 pF and 100 nF both a long way off; no pair.
        QVERIFY(!nearest.contains("stock_pair"));
        // 22 pF is chosen over 100 nF: 1 nF is about 45 times the first but a hundredth of the
        // second. (22 - 1000) / 1000 = -97,8 %.
        QCOMPARE(dumped(nearest["stock_nearest_deviation_percent"]), QStringLiteral("-97.8"));
    }

    void otherEnd() {
        const Run both = run({"renk", "kırmızı", "kırmızı", "siyah", "siyah", "kahverengi"});
        QCOMPARE(both.status, 0);
        // Both directions make sense here: 220 x 1 at ±1 %, and from the far end 100 x 100 at ±2
        // %, so both are printed. The first keeps the words as typed; the second uses the
        // capitalised table names.
        QCOMPARE(both.out, QStringLiteral("kırmızı kırmızı siyah siyah kahverengi: 220 Ω ± %1\n"
                                          "  aralık: 217,8 Ω – 222,2 Ω\n"
                                          "  E3, E6, E12, E24 serisi\n"
                                          "  ± %1 için standart değer\n"
                                          "öbür uçtan: Kahverengi Siyah Siyah Kırmızı Kırmızı: "
                                          "10 kΩ ± %2\n"
                                          "  aralık: 9,8 kΩ – 10,2 kΩ\n"
                                          "  E3, E6, E12, E24, E48, E96, E192 serisi\n"
                                          "  ± %2 için standart değer\n"));
        // Gold cannot be a first digit, so the bands are turned round to yellow, violet, red,
        // gold: 47 x 100 = 4700. The four names come in a single argument here.
        const auto j = jsonLine(run({"renk", "--json", "altın kırmızı mor sarı"}).out);
        QCOMPARE(dumped(j["ohms"]), QStringLiteral("4700"));
        QCOMPARE(dumped(j["read_from_other_end"]), QStringLiteral("true"));
    }

    void codesFromValues() {
        const Run smd = run({"smd", "--kodla"}, "4k7\n47R5\n");
        QCOMPARE(smd.status, 0);
        // 472 is 47 x 100 and 4701 is 470 x 10. In EIA-96, 66 stands for 475, B for x 10 and X for
        // x 0,1, so 47R5 is exactly 66X, whereas 4,7 kΩ has no code and gets its neighbour. Three
        // digits cannot hold 47,5.
        QCOMPARE(smd.out, QStringLiteral("4k7: 4,7 kΩ\n"
                                         "  3 rakam: 472\n"
                                         "  4 rakam: 4701\n"
                                         "  EIA-96: tam karşılığı yok; en yakın 66B = 4,75 kΩ\n"
                                         "47R5: 47,5 Ω\n"
                                         "  3 rakam: tam karşılığı yok; en yakın 470 = 47 Ω\n"
                                         "  4 rakam: 47R5\n"
                                         "  EIA-96: 66X\n"));
        const Run cap = run(
            {"kondansator", "--kodla", "--json", "100n", "4,7p", "1250", "4n7J", "4,75nK", "1R5C"});
        const QStringList lines = cap.out.split('\n', Qt::SkipEmptyParts);
        // Capacitor codes count in picofarads: 100 nF is 100000 pF, or 10 and four zeros.
        QCOMPARE(dumped(jsonLine(lines[0])["code"]), QStringLiteral(R"("104")"));
        // A final 9 means x 0,1, so 479 is 47 x 0,1 = 4,7 pF.
        QCOMPARE(dumped(jsonLine(lines[1])["code"]), QStringLiteral(R"("479")"));
        // A bare 1250 is taken as picofarads. It lies midway between 1200 and 1300, and the lower
        // one, 122, is expected.
        QCOMPARE(dumped(jsonLine(lines[2])["nearest_code"]), QStringLiteral(R"("122")"));
        // A tolerance letter typed with the value is printed after the code, as on the part.
        QCOMPARE(dumped(jsonLine(lines[3])["code"]), QStringLiteral(R"("472J")"));
        // The letter is kept on the nearest code too: 4750 pF lies midway between 4700 and 4800,
        // the lower is given, and K follows it.
        QCOMPARE(dumped(jsonLine(lines[4])["nearest_code"]), QStringLiteral(R"("472K")"));
        QCOMPARE(dumped(jsonLine(lines[5])["code"]), QStringLiteral(R"("159C")"));
        // Without --kodla the forms read codes as before.
        QCOMPARE(run({"smd", "472"}).out,
                 QStringLiteral("472: 4,7 kΩ\n  E3, E6, E12, E24, E192 serisi\n"));
    }

    void inductors() {
        const Run r = run({"bobin", "sarı", "mor", "siyah", "gümüş"});
        QCOMPARE(r.status, 0);
        // 47 x 1 with silver for ±10 %; the bands count in microhenries.
        QCOMPARE(r.out, QStringLiteral("sarı mor siyah gümüş: 47 µH ± %10\n"));
        // 10 x 100 = 1000 µH, large enough for a second line giving it in millihenries. One
        // argument holding all the colours reads like separate ones.
        QCOMPARE(run({"bobin", "kahverengi siyah kırmızı altın"}).out,
                 QStringLiteral("kahverengi siyah kırmızı altın: 1000 µH ± %5\n  = 1 mH\n"));
    }

    // Refusals: a usage error is status 2 before any answer, an input not read status 1.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A target counts as input and not as an option, so a bad one gives status 1 where a bad
        // option value gives 2.
        QTest::newRow("target zero")
            << QStringList{"birlesim", "0"} << "" << 1 << "\"0\": hedef sıfırdan büyük olmalı";
        QTest::newRow("target unreadable")
            << QStringList{"birlesim", "dokuz"} << "" << 1 << "okunamayan değer";
        QTest::newRow("five parts") << QStringList{"birlesim", "1k", "--en-cok", "5"} << "" << 2
                                    << "--en-cok: 1 ile 4 arası bir tam sayı olmalı";
        QTest::newRow("missing stock file")
            << QStringList{"birlesim", "1k", "--stok", "/nonexistent/stock"} << "" << 2
            << "stok dosyası okunamadı";
        // File names ending in .txt are turned into full paths by refusals() before the run.
        QTest::newRow("empty stock file") << QStringList{"birlesim", "1k", "--stok", "empty.txt"}
                                          << "" << 2 << "stok dosyasında değer yok";
        QTest::newRow("stock line no value")
            << QStringList{"birlesim", "1k", "--stok", "bad.txt"} << "" << 2
            << "2. satır \"ten ohms\" bir direnç değeri değil";
        QTest::newRow("series and stock")
            << QStringList{"birlesim", "1k", "--seri", "E6", "--stok", "stock.txt"} << "" << 2
            << "--seri ile --stok birlikte verilmez";
        // 5k is a readable resistance, but neither a percentage nor a tolerance letter.
        QTest::newRow("tolerance no percentage")
            << QStringList{"bolucu", "--oran", "2", "--tolerans", "5k"} << "" << 2
            << "--tolerans \"5k\": 0 ile 50 arası bir yüzde ya da tolerans harfi olmalı";
        QTest::newRow("ratio zero") << QStringList{"bolucu", "--oran", "0"} << "" << 2
                                    << "bolucu: --oran \"0\": oran sıfırdan büyük olmalı";
        // A dot followed by three digits could mark thousands or decimals, so 1.000 is refused
        // rather than read as either.
        QTest::newRow("input voltage grouped like thousands")
            << QStringList{"bolucu", "--giris", "1.000", "--cikis", "0,5"} << "" << 2
            << "bolucu: --giris \"1.000\": belirsiz: binlik ayırıcıyla 1000";
        QTest::newRow("output voltage missing")
            << QStringList{"bolucu", "--giris", "5"} << "" << 2 << "bolucu: --cikis de verilmeli";
        QTest::newRow("output above input") << QStringList{"bolucu", "--giris", "5", "--cikis", "6"}
                                            << "" << 2 << "--cikis --giris'ten küçük olmalı";
        QTest::newRow("ratio and voltages")
            << QStringList{"bolucu", "--oran", "2", "--giris", "5"} << "" << 2
            << "--giris ile --cikis ya da yalnız --oran gerekir";
        // The list on the input is sound; the run must still stop at the stock file with nothing
        // answered.
        QTest::newRow("parts list, stock file missing")
            << QStringList{"liste", "--stok", "/nonexistent/stock"} << "R1 10k\n"
            << 2 << "\"/nonexistent/stock\": stok dosyası okunamadı";
        QTest::newRow("parts list, stock file without values")
            << QStringList{"liste", "--stok", "empty.txt"} << "R1 10k\n"
            << 2 << "stok dosyasında değer yok";
        // The message names three kinds of part, since drawers for a parts list hold resistors,
        // capacitors and inductors; the one for birlesim above speaks of resistors alone.
        QTest::newRow("parts list, stock line no value")
            << QStringList{"liste", "--stok", "bad.txt"} << "R1 10k\n"
            << 2 << "2. satır \"ten ohms\" bir direnç, kondansatör ya da bobin değeri değil";
        QTest::newRow("parts list, series and stock")
            << QStringList{"liste", "--seri", "E24", "--stok", "stock.txt"} << "R1 10k\n"
            << 2 << "--seri ile --stok birlikte verilmez";
        // A list that opens but lacks the needed column is status 1; a list that cannot be opened,
        // in the next row, is status 2.
        QTest::newRow("CSV without a value column")
            << QStringList{"liste"} << "Reference,Footprint\nR1,R_0603\n"
            << 1 << "başlık satırında değer sütunu yok";
        QTest::newRow("parts list file missing")
            << QStringList{"liste", "/nonexistent/bom.csv"} << "" << 2 << "dosya okunamadı";
        // 12,4 has three significant digits and four bands hold two, so the neighbours are 12 and
        // 13. The message points to five bands, where it would fit.
        QTest::newRow("three digits on four bands point to five")
            << QStringList{"deger", "12k4F"} << "" << 1
            << "en yakın değerler 12 kΩ ve 13 kΩ; 5 bantla gösterilir (--bant 5)";
        // Four digits do not fit three digit bands either, so the neighbours are given without
        // naming another band count.
        QTest::newRow("five bands point nowhere else")
            << QStringList{"deger", "--bant", "5", "12k45"} << "" << 1
            << "5 bantla tam gösterilemez; en yakın değerler 12,4 kΩ ve 12,5 kΩ · standart "
               "serilerde yok";
        QTest::newRow("five bands on an inductor")
            << QStringList{"bobin", "kahverengi siyah siyah siyah kahverengi"} << "" << 1
            << "bobinde 3 ya da 4 bant olur";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The loop takes references because the arguments are changed in place. The nonexistent
        // paths do not end in .txt and pass through as written.
        for (QString &a : args)
            if (a.endsWith(".txt"))
                a = path(a);
        const Run r = run(args, input);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Status 1 promises no empty output, since other inputs of the same run may have been
        // answered; partsLists() shows such a case.
        if (status == 2)
            QVERIFY(r.out.isEmpty());
    }

    // A link is marked 0, 000 or one black band: every form calls it what it is.
    void zeroOhmLinks() {
        // Both spellings give the same answer, each under the text that was typed.
        QCOMPARE(run({"smd", "0", "000"}).out,
                 QString::fromUtf8("0: 0 Ω\n  sıfır ohm köprü\n000: 0 Ω\n  sıfır ohm köprü\n"));
        QVERIFY(run({"deger", "0"}).out.contains(QString::fromUtf8("sıfır ohm köprü")));
        // Zero belongs to no E series, yet a parts list must call it standard and not offer a
        // nearest value.
        QVERIFY(run({"liste"}, "Reference,Value\nR1,0\n")
                    .out.contains(QString::fromUtf8("standart (sıfır ohm köprü)")));
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
    // text is written out before a later run opens it.
    void write(const QString &name, const char *text) {
        std::ofstream(path(name).toStdString()) << text;
    }
    // Removes the directory and its files when the test object is destroyed, so paths from path()
    // hold for as long as the tests run.
    QTemporaryDir m_dir;
};

QTEST_APPLESS_MAIN(DesignerForms)
#include "test_designer_forms.moc"
