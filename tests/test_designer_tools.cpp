// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's rules in codes/: resistor combinations and dividers from standard values, parts
// lists checked against the series, both readings of a band sequence, values to SMD and capacitor
// codes, and the inductor colour code. The worked cases are public ones: combination examples of
// resistor calculators (9 kΩ = 2k2 + 6k8 from E6; 195,43 Ω ≈ 300 ‖ 560 from E24; 64,4 Ω ≈
// 100 ‖ 270 ‖ 560 from E12), the 5 V to 1,2 V divider, "should the BOM list 4.99K rather than 5K",
// the red-red-black-black-brown resistor that reads 10 kΩ from its other end, and the EIA-96 and
// EIA-198 code tables of Vishay's and Yageo's marking guides.
#include "codes/colour_names.h"
#include "codes/combinations.h"
#include "codes/designer_values.h"
#include "codes/divider.h"
#include "codes/e_series.h"
#include "codes/parts_list.h"
#include "codes/stock.h"
#include "codes/text_decoder.h"
#include "codes/value_codes.h"

#include "unit_text.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <limits>

using namespace codes;

namespace {

// Reads a resistor value and dereferences the result unchecked, so the text must be one that reads
// as a value. A bare number on a resistor stands for itself, which lets the tests below also pass
// volts and picofarads through here: "1,2" is 1.2 and "100000" is 100000.
Decimal value(const char *text) { return *readDesignerValue(text, PartKind::Resistor); }

// Turns colour names separated by blanks into bands in the order written. Each name has to be
// known, because the lookup's result is dereferenced without a check. Repeated blanks add no band.
std::vector<Colour> coloursOf(const QString &names) {
    std::vector<Colour> out;
    for (const QString &n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(*colourNamed(n.toStdString()));
    return out;
}

// The oracle: every arrangement of up to `maxParts` parts written out and tried on every ordered
// choice of values, so nothing is shared with the search it checks. The best |deviation|.
double exhaustiveBest(const std::vector<Decimal> &decimals, double target, int maxParts) {
    // Converted to double once, up front, because the innermost loop below runs n^4 times for n
    // values.
    std::vector<double> v;
    for (const Decimal &d : decimals)
        v.push_back(d.toDouble());
    // Two resistors in parallel, product over sum: 300 and 560 give 168000 / 860 = 195.35. The
    // values have to be positive, as two zeros would divide zero by zero.
    auto par = [](double a, double b) { return a * b / (a + b); };
    double best = std::numeric_limits<double>::infinity();
    // The deviation is kept as a fraction of the target, not in percent, so callers divide
    // deviationPercent by 100 before comparing. The target must be above zero.
    auto seen = [&](double x) { best = std::min(best, std::abs(x - target) / target); };
    for (double a : v) {
        seen(a);
        // maxParts is an upper limit, not an exact count: single parts have been scored by now,
        // and the deeper loops add to the same best rather than start afresh.
        if (maxParts < 2)
            continue;
        // Each inner loop starts again from the first value, so the same value may be used twice
        // and both orders of a pair occur. That is why each arrangement below needs writing with
        // one assignment of letters only.
        for (double b : v) {
            seen(a + b);
            seen(par(a, b));
            if (maxParts < 3)
                continue;
            for (double c : v) {
                // The four ways to join three parts: all in series, all in parallel, one in series
                // with a parallel pair, and one in parallel with a series pair.
                seen(a + b + c);
                seen(par(par(a, b), c));
                seen(a + par(b, c));
                seen(par(a, b + c));
                if (maxParts < 4)
                    continue;
                for (double d : v) {
                    // The ten series and parallel arrangements of four parts. The first five are
                    // series at the outermost level, the last five parallel. Dropping one could
                    // leave the oracle with a worse best than the search finds, and the comparison
                    // would then fail on a correct answer.
                    seen(a + b + c + d);
                    seen(par(a, b) + c + d);
                    seen(par(a, b) + par(c, d));
                    seen(par(par(a, b), c) + d);
                    seen(par(a, b + c) + d);
                    seen(par(par(par(a, b), c), d));
                    seen(par(par(a + b, c), d));
                    seen(par(a + b, c + d));
                    seen(par(a + b + c, d));
                    seen(par(a + par(b, c), d));
                }
            }
        }
    }
    // With no values at all this is still infinity, since nothing was scored.
    return best;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once per row, fetching the columns by
// name and type. The class has no fields, so the tests share no state and can be run singly or in
// another order. Expected numbers are mostly compared as text made by jsonNumber, which writes a
// decimal point, while inputs often use the Turkish decimal comma.
class DesignerTools : public QObject {
    Q_OBJECT
private slots:
    // ---- Combinations ----

    void combinationReferences_data() {
        // Column names and types have to match the QFETCH lines of combinationReferences, because
        // Qt Test looks them up by name at run time and not when compiling.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("reference"); // an answer the references give
        // The resistance of the reference answer, worked out here rather than read from its text,
        // so that the search is measured against a number it had no part in.
        QTest::addColumn<double>("referenceOhms");
        // 2200 + 6800 is 9000 exactly, so the deviation is zero and this row also has its
        // expression compared.
        QTest::newRow("9 kΩ from E6: 2k2 + 6k8 exactly") << "E6"
                                                         << "9k" << 2 << "2k2 + 6k8" << 9000.0;
        // 300 x 560 / 860 = 195.349, about 0.042 % below the target. The search has to come at
        // least this near.
        QTest::newRow("195,43 Ω from two E24 parts")
            << "E24"
            << "195,43" << 2 << "300 ‖ 560" << 300.0 * 560 / 860;
        // The reciprocals add up to 0.0154894, which gives 64.560 Ω, about 0.25 % above the
        // target.
        QTest::newRow("64,4 Ω from three E12 parts")
            << "E12"
            << "64,4" << 3 << "100 ‖ 270 ‖ 560" << 1 / (1 / 100.0 + 1 / 270.0 + 1 / 560.0);
    }
    void combinationReferences() {
        QFETCH(QString, series);
        QFETCH(QString, target);
        QFETCH(int, parts);
        QFETCH(QString, reference);
        QFETCH(double, referenceOhms);
        const Decimal t = value(target.toUtf8().constData());
        // The braces fill the request in field order: target, values to choose from, most parts
        // allowed, and how many answers to return.
        const auto best = bestCombinations(
            {t, valuesAcrossDecades(*seriesNamed(series.toStdString())), parts, 3});
        QVERIFY(!best.empty());
        // Multiplied by 100 to be in percent, the unit of deviationPercent.
        const double referenceDeviation =
            std::abs(referenceOhms - t.toDouble()) / t.toDouble() * 100;
        // A bound rather than an equality, because the search may find something nearer than the
        // published answer. The 1e-9 absorbs rounding in the two separate calculations.
        QVERIFY2(std::abs(best.front().deviationPercent) <= referenceDeviation + 1e-9,
                 qPrintable(qs(best.front().expression)));
        QVERIFY(best.front().parts.size() <= static_cast<std::size_t>(parts));
        // The expression is compared just where the reference hits the target exactly. In the
        // other rows a nearer arrangement may rightly take the first place.
        if (referenceDeviation == 0) {
            QCOMPARE(qs(best.front().expression), reference);
            QVERIFY(best.front().exact);
        }
    }

    // The search must find what trying every arrangement finds, in every decade and past the
    // ends of the range: E3 over its whole range, E6 from 10 Ω to 10 kΩ (the whole of E6 in four
    // parts is 57 million tries a target).
    void combinationsMatchExhaustiveSearch_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("parts");
        QTest::addColumn<double>("target");
        // Fourteen targets from 0.05 Ω to 25 MΩ. For E6, cut to 10 Ω to 10 kΩ, four parts reach
        // from 10 / 4 = 2.5 Ω to 4 x 10k = 40 kΩ, so 0.05 or 271828 checks what is returned when
        // no arrangement comes near.
        const double targets[] = {0.05,   0.37, 3.3,   12.345, 47.1,  137,    999,
                                  1234.5, 8765, 33333, 271828, 1.5e6, 9.99e6, 2.5e7};
        // Two series, three part limits and fourteen targets make 84 rows, each named after its
        // own numbers so that a failure shows which case it was.
        for (const QString &series : {QStringLiteral("E3"), QStringLiteral("E6")})
            for (int parts : {2, 3, 4})
                for (double t : targets)
                    QTest::addRow("%s, %d parts, %g Ω", qPrintable(series), parts, t)
                        << series << parts << t;
    }
    void combinationsMatchExhaustiveSearch() {
        QFETCH(QString, series);
        QFETCH(int, parts);
        QFETCH(double, target);
        auto values = valuesAcrossDecades(*seriesNamed(series.toStdString()));
        if (series == QLatin1String("E6"))
            std::erase_if(values, [](const Decimal &v) {
                // A Decimal is written here as digits and a power of ten, so the bounds are 10 and
                // 10000, and both ends stay in. That leaves 6 values in each of 3 decades plus
                // 10k, 19 in all, and 19^4 = 130321 ordered choices for four parts.
                return v < Decimal{1, 1} || v > Decimal{1, 4};
            });
        // The search takes a Decimal and the oracle a double. The double is taken back from this
        // rounded Decimal below, so both measure from the same target.
        const Decimal t = roundedDecimal(target, 6);
        const auto best = bestCombinations({t, values, parts, 1});
        QCOMPARE(best.size(), std::size_t{1});
        const double expected = exhaustiveBest(values, t.toDouble(), parts);
        // The size of the deviation is compared and not the arrangement, since different
        // arrangements can be equally near, on the same side of the target or on opposite sides.
        QVERIFY2(std::abs(std::abs(best.front().deviationPercent) / 100 - expected) < 1e-12,
                 qPrintable(qs(best.front().expression)));
    }

    void combinationsRankedWithoutRepeats() {
        const auto best =
            bestCombinations({value("12345"), valuesAcrossDecades(*seriesNamed("E24")), 4, 30});
        // Thirty were asked for, and with four E24 parts there are far more arrangements than
        // that, so a shorter list would mean answers were lost.
        QCOMPARE(best.size(), std::size_t{30});
        for (std::size_t i = 1; i < best.size(); ++i) {
            const double a = std::abs(best[i - 1].deviationPercent),
                         b = std::abs(best[i].deviationPercent);
            // Neighbours may be out of order by up to 1e-10, because equal deviations computed
            // along different paths can differ in their last digits.
            QVERIFY(a < b + 1e-10);
            // Within that same margin two answers count as tied, and then the one with fewer parts
            // has to come first.
            if (std::abs(a - b) < 1e-10)
                QVERIFY(best[i - 1].parts.size() <= best[i].parts.size());
            // Compared with all earlier answers and not just the previous one, since a repeat need
            // not stand next to its twin.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(best[j].expression != best[i].expression);
        }
        // 12345 Ω is exactly 15 + 330 + 12k: found, and nothing of four parts before it.
        QVERIFY(best.front().exact);
        // Four parts were allowed, so three here shows that a tie at zero deviation goes to the
        // shorter answer.
        QCOMPARE(best.front().parts.size(), std::size_t{3});
    }

    // A long search tells how far it is, rising, and stops when told to.
    void combinationSearchStops() {
        std::vector<double> told;
        // Four parts from the whole of E24 make a search long enough to report more than three
        // times, which the second half of this test checks.
        CombinationRequest request{value("12345"), valuesAcrossDecades(*seriesNamed("E24")), 4, 5};
        // keepGoing gets the share of work done, from 0 to 1, and its return value decides whether
        // the search goes on. The lambda refers to told, so told has to outlive the search.
        request.keepGoing = [&](double done) {
            told.push_back(done);
            // The size is taken after the push: the calls see 1, 2 and 3, and the third returns
            // false.
            return told.size() < 3;
        };
        (void)bestCombinations(request);
        // Exactly three, so the search made no further call once it had been told to stop.
        QCOMPARE(told.size(), std::size_t{3});
        // Strictly rising here, while the full run below accepts equal neighbours as well.
        QVERIFY(told[0] >= 0 && told[0] < told[1] && told[1] < told[2] && told[2] <= 1);

        // Emptied before the second run, whose reports begin low again and would otherwise break
        // the check that they are sorted.
        told.clear();
        request.keepGoing = [&](double done) {
            told.push_back(done);
            return true;
        };
        const auto whole = bestCombinations(request);
        QVERIFY(std::ranges::is_sorted(told));
        // More than three reports in a full run prove that the first run was cut short and did not
        // simply end after its third call.
        QVERIFY(told.size() > 3 && told.back() <= 1);
        QVERIFY(whole.front().exact);
    }

    // Stock lists, one value a line, and lists of values to leave out.
    void valueLists() {
        // One input covers a remark line, a CRLF ending, a blank line, leading blanks and the R
        // suffix. The values come back in the order of the file.
        const ValueList stock =
            readValueLines("# drawer 3\n4k7\r\n\n  330R \n1M\n", PartKind::Resistor);
        QVERIFY(stock.error.empty());
        QCOMPARE(stock.values, (std::vector<Decimal>{value("4k7"), value("330"), value("1M")}));
        QCOMPARE(qs(readValueLines("4k7\n\nfoo\n", PartKind::Resistor).error),
                 QString::fromUtf8("3. satır \"foo\" bir direnç değeri değil"));
        // A zero-ohm part is refused here as no resistor value. The stock reader tested further
        // down accepts such a line instead and leaves it out of the drawer.
        QCOMPARE(qs(readValueLines("0R\n", PartKind::Resistor).error),
                 QString::fromUtf8("1. satır \"0R\" bir direnç değeri değil"));
        // Semicolons, blanks and line ends separate the words. A comma does not, as it is the
        // decimal mark: "2,2k" is one value, 2k2.
        const ValueList words = readValueWords(" 4k7;10k\n2,2k ", PartKind::Resistor);
        QCOMPARE(words.values, (std::vector<Decimal>{value("4k7"), value("10k"), value("2k2")}));
        // Words are not tied to lines, so this message quotes the unreadable word and gives no
        // line number.
        QCOMPARE(qs(readValueWords("4k7 x", PartKind::Resistor).error),
                 QString::fromUtf8("\"x\": okunamayan değer"));
    }

    void combinationsOfNothing() {
        const auto e6 = valuesAcrossDecades(*seriesNamed("E6"));
        // Having nothing to aim at, or nothing to build from, is answered with an empty list.
        // Callers have to check for that before they take the first answer.
        QVERIFY(bestCombinations({Decimal{}, e6, 4, 5}).empty());
        QVERIFY(bestCombinations({value("1k"), {}, 4, 5}).empty());
        // One part asked for: one part given, the value itself when the series has it.
        const auto one = bestCombinations({value("4k7"), e6, 1, 5});
        QCOMPARE(qs(one.front().expression), QStringLiteral("4k7"));
        for (const Combination &c : one)
            QCOMPARE(c.parts.size(), std::size_t{1});
    }

    // An arrangement with a part its tolerance swamps is left out for the one without it: 0,1 Ω
    // beside 9,1 kΩ, or 1 Ω and 33 Ω beside 1,2 kΩ at ±5 %.
    void combinationsWithinTolerance_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("parts");
        QTest::addColumn<double>("tolerance");
        // An empty list compares nothing, which suits a row that is about leftOut alone.
        QTest::addColumn<QStringList>("first"); // the best answers, in order
        QTest::addColumn<QString>("leftOut");   // never among the answers
        // At ±5 % the 9k1 may itself be 455 Ω off, so 0,1 Ω more means nothing. The others rank by
        // nearness: 1600 + 7500 is exact, 10k ‖ 100k is 9090.9 (0.100 % low) and 910 + 8200 is
        // 9110 (0.110 % high).
        QTest::newRow("9,1 kΩ from two E24 parts at ±5 %")
            << "9k1" << 2 << 5.0 << QStringList{"9k1", "1k6 + 7k5", "10k ‖ 100k", "910 + 8k2"}
            << "0R1 + 9k1";
        // ±1 % of 9k1 is still 91 Ω, against which 0,1 Ω disappears.
        QTest::newRow("0,1 Ω beside 9,1 kΩ is swamped at ±1 % too")
            << "9k1" << 2 << 1.0 << QStringList{"9k1", "1k6 + 7k5"} << "0R1 + 9k1";
        // 9100.1 Ω is about 0.001 % off, so with ideal parts it comes third, right behind the two
        // exact answers and ahead of 10k ‖ 100k.
        QTest::newRow("without a tolerance the 0,1 Ω stays")
            << "9k1" << 2 << 0.0 << QStringList{"9k1", "1k6 + 7k5", "0R1 + 9k1"} << "";
        // At ±5 % the 1k2 may be 60 Ω off, more than the other two parts add together.
        QTest::newRow("1 + 33 + 1k2 is exact, but not at ±5 %")
            << "1234" << 3 << 5.0 << QStringList{} << "1 + 33 + 1k2";
        QTest::newRow("1 + 33 + 1k2 exact with ideal parts")
            << "1234" << 3 << 0.0 << QStringList{"1 + 33 + 1k2"} << "";
    }
    void combinationsWithinTolerance() {
        QFETCH(QString, target);
        QFETCH(int, parts);
        QFETCH(double, tolerance);
        QFETCH(QStringList, first);
        QFETCH(QString, leftOut);
        CombinationRequest request{value(target.toUtf8().constData()),
                                   valuesAcrossDecades(*seriesNamed("E24")), parts, 20};
        // Set by name after the braces, which fill just the first four fields.
        request.tolerancePercent = tolerance;
        QStringList got;
        for (const Combination &c : bestCombinations(request))
            got << qs(c.expression);
        // Only as many answers as the row lists are compared, so later ones may change without
        // failing this. If fewer came back, mid() returns a shorter list and the comparison fails.
        QCOMPARE(got.mid(0, first.size()), first);
        if (!leftOut.isEmpty())
            QVERIFY2(!got.contains(leftOut), qPrintable(got.join(QStringLiteral("; "))));
    }

    // Four parts at ±5 %: no part below 1 Ω next to 9,1 kΩ, and each answer's range is its value
    // with every part at an end of its tolerance.
    void combinationRanges() {
        CombinationRequest request{value("9k1"), valuesAcrossDecades(*seriesNamed("E24")), 4, 30};
        request.tolerancePercent = 5;
        const auto best = bestCombinations(request);
        QCOMPARE(best.size(), std::size_t{30});
        // Digits 1 and exponent 0, that is 1 Ω. A part of exactly 1 Ω would still be accepted.
        const Decimal oneOhm{1, 0};
        for (const Combination &c : best)
            for (const Decimal &part : c.parts)
                QVERIFY2(oneOhm <= part, qPrintable(qs(c.expression)));
        // Index 1 because 9k1 alone is just as exact with fewer parts and so stands first.
        QCOMPARE(qs(best[1].expression), QStringLiteral("1k6 + 7k5"));
        // Both parts at their low end: 1600 x 0.95 + 7500 x 0.95 = 1520 + 7125 = 8645. The high
        // end is 1680 + 7875 = 9555.
        QCOMPARE(best[1].lowOhms, 8645.0);
        QCOMPARE(best[1].highOhms, 9555.0);
    }

    // Equally near the target with as many parts: the lower value first, its range the narrower.
    void combinationTiesByRange() {
        // Both values are 10 Ω away from 100 and each is a single part, so neither nearness nor
        // the number of parts can order them.
        const auto best = bestCombinations({value("100"), {value("90"), value("110")}, 1, 2});
        QCOMPARE(best.size(), std::size_t{2});
        QCOMPARE(qs(best[0].expression), QStringLiteral("90"));
    }

    // ---- Dividers ----

    void dividers() {
        // 5 V to 1,2 V: R1 / R2 = 3,8 / 1,2 = 19 / 6, which no two E24 values give.
        const auto ratio = dividerRatio(value("5"), value("1,2"));
        // The result is optional. When present it holds R1 : R2 as two Decimals, first over
        // second, so 19 / 6 need not be rounded to a decimal fraction.
        QVERIFY(ratio);
        const auto e24 = valuesAcrossDecades(*seriesNamed("E24"));
        // In field order: the ratio's two halves, whether to rank by output voltage, the values,
        // the wanted total resistance (empty for no wish) and the number of answers.
        const auto best = bestDividers({ratio->first, ratio->second, false, e24, {}, 5});
        QVERIFY(!best.empty());
        QVERIFY(!best.front().exact);
        // Found independently by trying each E24 value over each other, itself included, and
        // keeping the smallest relative error against 19 / 6.
        double bestPossible = std::numeric_limits<double>::infinity();
        for (const Decimal &r1 : e24)
            for (const Decimal &r2 : e24)
                bestPossible = std::min(bestPossible,
                                        std::abs(r1.toDouble() / r2.toDouble() / (19.0 / 6) - 1));
        QVERIFY(std::abs(std::abs(best.front().deviationPercent) / 100 - bestPossible) < 1e-12);
        // Many pairs share one ratio, 1k over 1k and 10k over 10k for instance. Neighbours must
        // differ, so that one ratio doesn't fill the list.
        for (std::size_t i = 1; i < best.size(); ++i)
            QVERIFY(best[i].ratio != best[i - 1].ratio);

        // R1 / R2 = 47 in E3: 47 k over 1 k; with the total held near 4,8 kΩ, 4k7 over 100.
        const auto e3 = valuesAcrossDecades(*seriesNamed("E3"));
        // Many E3 pairs make 47 exactly, 4k7 over 100 and 470k over 10k among them. The next lines
        // fix which of them is given when no total is asked for.
        const auto fortySeven = bestDividers({value("47"), value("1"), false, e3, {}, 3});
        QVERIFY(fortySeven.front().exact);
        QCOMPARE(fortySeven.front().upper, value("47k"));
        QCOMPARE(fortySeven.front().lower, value("1k"));
        // 4700 + 100 is 4800 exactly, so the wanted total moves the choice to this pair while the
        // ratio stays exact.
        const auto small = bestDividers({value("47"), value("1"), false, e3, 4800.0, 3});
        QCOMPARE(small.front().upper, value("4k7"));
        QCOMPARE(small.front().lower, value("100"));

        // Ranked by the output: Vout of the best pair is the closest to 1,2 V.
        const auto byOutput = bestDividers({ratio->first, ratio->second, true, e24, {}, 5});
        // None of the answers may be nearer to 1,2 V than the first, within 1e-12 for rounding.
        for (const Divider &d : byOutput) {
            // Vout = Vin / (1 + R1 / R2). The exact ratio gives 5 / (1 + 19 / 6) = 5 x 6 / 25 =
            // 1.2.
            const double vout = 5 / (1 + d.ratio);
            QVERIFY(std::abs(vout / 1.2 - 1) >=
                    std::abs(5 / (1 + byOutput.front().ratio) / 1.2 - 1) - 1e-12);
        }
    }

    // Worked by hand: 12 V to 3,3 V from E24 is 24 kΩ over 9,1 kΩ; at ±5 % R1 high and R2 low
    // give 12 x 8645 / 33845 = 3,065 V, the reverse 12 x 9555 / 32355 = 3,544 V.
    void dividerTolerances_data() {
        QTest::addColumn<QString>("vin");
        QTest::addColumn<QString>("vout");
        QTest::addColumn<QString>("values"); // a series, or the values themselves
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("12 V to 3,3 V, E24 at ±5 %") << "12"
                                                    << "3,3"
                                                    << "E24" << 5.0 << "24k"
                                                    << "9k1" << 3.065 << 3.544;
        // R1 high and R2 low: 12 x 9009 / 33249 = 3.2515. The reverse: 12 x 9191 / 32951 = 3.3471.
        QTest::newRow("12 V to 3,3 V, E24 at ±1 %") << "12"
                                                    << "3,3"
                                                    << "E24" << 1.0 << "24k"
                                                    << "9k1" << 3.252 << 3.347;
        // Two values given outright. Nominal output is 5 x 6200 / 17200 = 1.802 V, the ends are 5
        // x 5890 / 17440 = 1.689 and 5 x 6510 / 16960 = 1.919.
        QTest::newRow("5 V to 1,8 V, 11k over 6k2 at ±5 %") << "5"
                                                            << "1,8"
                                                            << "11k 6k2" << 5.0 << "11k"
                                                            << "6k2" << 1.689 << 1.919;
        // With no tolerance both ends meet at the nominal 12 x 9100 / 33100 = 3.299 V.
        QTest::newRow("ideal parts: no range") << "12"
                                               << "3,3"
                                               << "E24" << 0.0 << "24k"
                                               << "9k1" << 3.299 << 3.299;
    }
    void dividerTolerances() {
        QFETCH(QString, vin);
        QFETCH(QString, vout);
        QFETCH(QString, values);
        QFETCH(double, tolerance);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(double, low);
        QFETCH(double, high);
        const auto ratio =
            dividerRatio(value(vin.toUtf8().constData()), value(vout.toUtf8().constData()));
        // The column holds either a series name or a list of values. A null pointer means no
        // series has that name, and the text is then read as values, as for "11k 6k2".
        const ESeries *series = seriesNamed(values.toStdString());
        DividerRequest request{
            ratio->first,
            ratio->second,
            true,
            series ? valuesAcrossDecades(*series)
                   : readValueWords(values.toStdString(), PartKind::Resistor).values,
            {},
            5};
        request.tolerancePercent = tolerance;
        const auto best = bestDividers(request);
        QVERIFY(!best.empty());
        const Divider &d = best.front();
        QCOMPARE(d.upper, value(upper.toUtf8().constData()));
        QCOMPARE(d.lower, value(lower.toUtf8().constData()));
        // The divider carries its tolerance range over from the request, so the input voltage is
        // all that has to be added here.
        const DividerLoad load = dividerLoad(value(vin.toUtf8().constData()).toDouble(), d);
        // To the last digit of the hand-worked figures.
        QVERIFY2(std::abs(load.voutLow - low) < 1e-3, qPrintable(QString::number(load.voutLow)));
        QVERIFY2(std::abs(load.voutHigh - high) < 1e-3, qPrintable(QString::number(load.voutHigh)));
        // Not strictly less, because in the row with ideal parts all three are the same voltage.
        QVERIFY(load.voutLow <= load.vout && load.vout <= load.voutHigh);
    }

    // 12 V across 24k + 9k1: 0,3625 mA, 3,15 mW in R1 and 1,20 mW in R2, 6,6 kΩ seen at the output.
    void dividerCurrentAndPower() {
        const auto ratio = dividerRatio(value("12"), value("3,3"));
        DividerRequest request{
            ratio->first, ratio->second, true, valuesAcrossDecades(*seriesNamed("E24")), {}, 5};
        const Divider d = bestDividers(request).front();
        // R1 + R2 = 24000 + 9100, the load the divider puts on its supply with nothing connected
        // to the output.
        QCOMPARE(d.totalOhms, 33100.0);
        // R1 and R2 in parallel, as seen looking back into the output: 24000 x 9100 / 33100 =
        // 6598.2 Ω.
        QVERIFY(std::abs(d.outputOhms - 6598.2) < 0.1);
        const DividerLoad load = dividerLoad(12, d);
        // 12 / 33100 = 0.36254 mA. The same current flows through both parts, so each power below
        // is its square times the resistance.
        QVERIFY(std::abs(load.amperes - 0.36254e-3) < 1e-8);
        QVERIFY(std::abs(load.upperWatts - 3.1545e-3) < 1e-7);
        QVERIFY(std::abs(load.lowerWatts - 1.1961e-3) < 1e-7);
    }

    void tolerances_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("percent"); // empty: refused
        QTest::newRow("a bare number") << "5"
                                       << "5";
        QTest::newRow("decimal comma") << "0,5"
                                       << "0.5";
        // The percent sign may stand before the number, as Turkish writes it, or behind it, as in
        // a later row.
        QTest::newRow("Turkish percent sign in front") << "%1"
                                                       << "1";
        QTest::newRow("plus-minus and blanks") << "± %2"
                                               << "2";
        QTest::newRow("percent sign behind") << "10 %"
                                             << "10";
        // Letters are the tolerance codes printed on parts, J for 5 % and F for 1 %.
        QTest::newRow("the letter J") << "J"
                                      << "5";
        QTest::newRow("the letter F") << "F"
                                      << "1";
        // Zero is a valid answer and has to stay distinct from a refusal. The optional result
        // allows that.
        QTest::newRow("zero: ideal parts") << "0"
                                           << "0";
        QTest::newRow("a multiplier is no percentage") << "5k"
                                                       << "";
        // Refused although it is a plain number: the reader puts an upper limit on what it takes
        // as a tolerance.
        QTest::newRow("more than half") << "60"
                                        << "";
        QTest::newRow("a letter that is no tolerance") << "X"
                                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void tolerances() {
        QFETCH(QString, text);
        QFETCH(QString, percent);
        const auto read = readTolerancePercent(text.toStdString());
        // Tests whether a value is present and not whether it is non-zero, so "0" gives "0" and a
        // refused text gives an empty string.
        QCOMPARE(read ? qs(jsonNumber(*read)) : QString(), percent);
    }

    // What parts of each series are sold at, and a stock list's default.
    void seriesTolerances() {
        // Percentages are kept as text, so 0.5 is compared digit by digit and not as a rounded
        // double.
        const std::pair<const char *, const char *> rows[] = {
            {"E3", "20"}, {"E6", "20"}, {"E12", "10"},  {"E24", "5"},
            {"E48", "2"}, {"E96", "1"}, {"E192", "0.5"}};
        for (const auto &[series, percent] : rows)
            QCOMPARE(qs(jsonNumber(seriesTolerance(*seriesNamed(series)))),
                     QString::fromLatin1(percent));
        QCOMPARE(qs(jsonNumber(kStockTolerancePercent)), QStringLiteral("5"));
    }

    void ranges() {
        // Both ends are rounded to four digits, and as they share a unit it is written once, at
        // the end.
        QCOMPARE(qs(rangeText(3.06507, 3.54381, "V")), QString::fromUtf8("3,065–3,544 V"));
        // The ends fall on either side of 1000, so each gets its own prefix and unit.
        QCOMPARE(qs(rangeText(950, 1050, "Ω")), QString::fromUtf8("950 Ω–1,05 kΩ"));
        QCOMPARE(qs(rangeText(8645, 9555, "Ω")), QString::fromUtf8("8,645–9,555 kΩ"));
    }

    void dividerRejects() {
        // The output has to lie strictly between zero and the input. Equal voltages would need R1
        // = 0, a higher output is impossible with resistors, and a zero output would need an
        // infinite ratio.
        QVERIFY(!dividerRatio(value("5"), value("5")));
        QVERIFY(!dividerRatio(value("5"), value("6")));
        QVERIFY(!dividerRatio(value("5"), value("0")));
        // A default ratio gives an empty list, even though there is a value to choose from.
        QVERIFY(bestDividers({Decimal{}, value("1"), false, {value("1k")}, {}, 5}).empty());
    }

    // ---- Values as designers write them ----

    void designerValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected"); // empty: not a value
        // The kinds travel through the table as int, and designerValues casts them back, so
        // numbers in that column have to come from PartKind.
        const int r = int(PartKind::Resistor), c = int(PartKind::Capacitor),
                  l = int(PartKind::Inductor);
        QTest::newRow("4K7") << "4K7" << r << "4700";
        QTest::newRow("330R") << "330R" << r << "330";
        QTest::newRow("0R5") << "0R5" << r << "0.5";
        QTest::newRow("4R7 is 4,7 Ω") << "4R7" << r << "4.7";
        QTest::newRow("1k5") << "1k5" << r << "1500";
        QTest::newRow("1meg") << "1meg" << r << "1000000";
        QTest::newRow("10kOhm") << "10kOhm" << r << "10000";
        QTest::newRow("4,7kΩ") << "4,7kΩ" << r << "4700";
        QTest::newRow("100 on a resistor is ohms") << "100" << r << "100";
        // Expected values are in the base unit, here farads, and written out in full: 100 nF is
        // 0.0000001.
        QTest::newRow("100nF") << "100nF" << c << "0.0000001";
        QTest::newRow("2u2") << "2u2" << c << "0.0000022";
        QTest::newRow("4n7") << "4n7" << c << "0.0000000047";
        QTest::newRow("4,7µF") << "4,7µF" << c << "0.0000047";
        QTest::newRow("10uH") << "10uH" << l << "0.00001";
        // On a capacitor, 100 is the printed code: 10 x 10^0 = 10 pF, or 1e-11 F. The same text on
        // a resistor means 100 Ω, as a row above checks.
        QTest::newRow("a bare number on a capacitor is its code") << "100" << c << "0.00000000001";
        QTest::newRow("R is the point in pF on a capacitor") << "4R7" << c << "0.0000000000047";
        // The letter stands for the decimal point, so a second one leaves no single reading and
        // the text is refused.
        QTest::newRow("two letters") << "4k7k" << r << "";
        QTest::newRow("two points") << "4,7.1" << r << "";
        QTest::newRow("empty") << "" << r << "";
    }
    void designerValues() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const auto v = readDesignerValue(text.toStdString(), static_cast<PartKind>(kind));
        QCOMPARE(v ? qs(jsonNumber(*v)) : QString(), expected);
    }

    void shortOhms_data() {
        QTest::addColumn<QString>("ohms");
        QTest::addColumn<QString>("text");
        QTest::newRow("2k2") << "2200"
                             << "2k2";
        QTest::newRow("300") << "300"
                             << "300";
        QTest::newRow("4R7") << "4,7"
                             << "4R7";
        // The leading zero is kept because R47 on its own would look like the name of a part.
        QTest::newRow("0R47, not a reference's R47") << "0,47"
                                                     << "0R47";
        QTest::newRow("0R1") << "0,1"
                             << "0R1";
        QTest::newRow("10M") << "10000000"
                             << "10M";
        QTest::newRow("1k") << "1000"
                            << "1k";
    }
    void shortOhms() {
        QFETCH(QString, ohms);
        QFETCH(QString, text);
        // The short form is built from the value alone. The input text is in plain ohms, so none
        // of the letters can have been copied from it.
        QCOMPARE(qs(shortOhmsText(value(ohms.toUtf8().constData()))), text);
    }

    // ---- Parts lists ----

    void valueFields_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("size");
        QTest::newRow("10 kOhm 1%") << "R1"
                                    << "10 kOhm 1%"
                                    << "10000"
                                    << "1"
                                    << ""
                                    << "";
        // The bare 0603 has to be taken as a size before it can pass for a number, and the voltage
        // is kept as written. X7R belongs to none of the columns.
        QTest::newRow("100nF 0603 X7R 10% 25V") << "C1"
                                                << "100nF 0603 X7R 10% 25V"
                                                << "0.0000001"
                                                << "10"
                                                << "25V"
                                                << "0603";
        QTest::newRow("10uF/16V") << "C2"
                                  << "10uF/16V"
                                  << "0.00001"
                                  << ""
                                  << "16V"
                                  << "";
        // With the size taken out no value remains, so the result has an error, yet the size is
        // still reported.
        QTest::newRow("capacitor 0603 is not 603 F") << "C3"
                                                     << "capacitor 0603"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "0603";
        QTest::newRow("4R7 is 4,7 Ω") << "R2"
                                      << "4R7"
                                      << "4.7"
                                      << ""
                                      << ""
                                      << "";
        QTest::newRow("100 on an R line") << "R3"
                                          << "100"
                                          << "100"
                                          << ""
                                          << ""
                                          << "";
        // A fraction in watts is passed over: it must neither replace the value nor be reported as
        // a voltage.
        QTest::newRow("Turkish %5, 1/4W") << "R4"
                                          << "1k5 %5 1/4W"
                                          << "1500"
                                          << "5"
                                          << ""
                                          << "";
        // 6V3 uses the letter as the decimal point, as 4R7 does, and is kept as text and not
        // converted.
        QTest::newRow("±1% and 6V3") << "C4"
                                     << "2u2 ±1% 6V3"
                                     << "0.0000022"
                                     << "1"
                                     << "6V3"
                                     << "";
        QTest::newRow("4,7k with a comma") << "R5"
                                           << "4,7k"
                                           << "4700"
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("inductor 4u7") << "L1"
                                      << "4u7 20%"
                                      << "0.0000047"
                                      << "20"
                                      << ""
                                      << "";
    }
    void valueFields() {
        QFETCH(QString, reference);
        QFETCH(QString, field);
        // This local hides the helper value() for the rest of the method, so the helper can't be
        // called here.
        QFETCH(QString, value);
        QFETCH(QString, tolerance);
        QFETCH(QString, voltage);
        QFETCH(QString, size);
        // The letters of the reference settle the kind of part, and the kind settles how a bare
        // number reads: "100" beside R3 is 100 Ω.
        const PartLine p =
            readValueField(field.toStdString(), kindOfReference(reference.toStdString()));
        QCOMPARE(p.value ? qs(jsonNumber(*p.value)) : QString(), value);
        QCOMPARE(p.tolerancePercent ? qs(jsonNumber(*p.tolerancePercent)) : QString(), tolerance);
        QCOMPARE(qs(p.voltage), voltage);
        QCOMPARE(qs(p.size), size);
        // A line has an error exactly when no value was found. Tolerance, voltage and size may be
        // absent without one.
        QCOMPARE(p.error.empty(), !value.isEmpty());
    }

    void kicadCsv() {
        // Columns in another order, a title above the header, references grouped two ways.
        const auto list = readPartsList("\xEF\xBB\xBF\"Vakro test board\"\n"
                                        "\"Qty\",\"Value\",\"Footprint\",\"Reference\"\n"
                                        "\"3\",\"10k\",\"R_0603\",\"R1,R2,R5\"\n"
                                        "\"2\",\"10k\",\"R_0603\",\"R3 R4\"\n"
                                        "\"1\",\"5K\",\"R_0603\",\"R6\"\n"
                                        "\"1\",\"NE555\",\"SOIC-8\",\"U1\"\n");
        QVERIFY(list.error.empty());
        // Four part lines. The title and the header add none.
        QCOMPARE(list.lines.size(), std::size_t{4});
        const auto groups = checkParts(list.lines);
        // The two 10k lines become one group, which leaves 10k, 5K and the U1 line.
        QCOMPARE(groups.size(), std::size_t{3});
        QCOMPARE(groups[0].count, std::size_t{5});
        // References keep the order of the file across merged lines, whether commas or blanks
        // separate them.
        QCOMPARE(groups[0].part.references,
                 (std::vector<std::string>{"R1", "R2", "R5", "R3", "R4"}));
        QVERIFY(groups[0].standard);
        QCOMPARE(groups[0].part.lineNumber, std::size_t{3});
        // 5K: not standard; 5,1 k in E24 and 4,99 k in E96.
        QVERIFY(!groups[1].standard);
        // One suggestion per series, E24 first and then E96. From 5000, 5k1 is 100 away where 4k7
        // is 300, and 4k99 is just 10 away.
        QCOMPARE(groups[1].nearest.size(), std::size_t{2});
        QCOMPARE(groups[1].nearest[0].nearest, value("5k1"));
        QCOMPARE(groups[1].nearest[1].nearest, value("4k99"));
        QVERIFY(!groups[2].part.kind); // U1 is not checked
    }

    // How many parts a line stands for: its references, comma lists and ranges alike, unless a
    // quantity column says it.
    void groupedReferences_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("error");
        QTest::newRow("comma list") << "Reference,Value\n\"R1,R2,R3\",10k\n" << 3 << false;
        QTest::newRow("comma and blank") << "Reference,Value\n\"R1, R2\",10k\n" << 2 << false;
        // Both ends count: R1-R4 is R1, R2, R3 and R4. The next row leaves the letter off the
        // second end.
        QTest::newRow("range") << "Reference,Value\nR1-R4,10k\n" << 4 << false;
        QTest::newRow("range, letters once") << "Reference,Value\nR1-4,10k\n" << 4 << false;
        QTest::newRow("range and list") << "Reference,Value\n\"R1-R3,R7\",10k\n" << 4 << false;
        QTest::newRow("range on a plain line") << "R10-R12 10k\n" << 3 << false;
        QTest::newRow("Qty agrees with a range") << "Reference,Value,Qty\nR1-R25,10k,25\n"
                                                 << 25 << false;
        QTest::newRow("Quantity, first column") << "Quantity;Reference;Value\n2;R1,R2;10k\n"
                                                << 2 << false;
        QTest::newRow("Adet") << "Referans;Değer;Adet\nR1-R3;10k;3\n" << 3 << false;
        // The references win over the quantity, but the line keeps an error, so the mismatch is
        // not passed over.
        QTest::newRow("Qty that disagrees: an error, the references counted")
            << "Reference,Value,Qty\n\"R1,R2\",10k,3\n"
            << 2 << true;
        QTest::newRow("empty Qty: the references") << "Reference,Value,Qty\n\"R1,R2\",10k,\n"
                                                   << 2 << false;
        // The part after the dash has no number, so J1-A is one name and not a range, and it is no
        // error.
        QTest::newRow("a dash in a name") << "Reference,Value\nJ1-A,Conn\nR1,10k\n" << 1 << false;
        // A range that can't be expanded counts as one part and is marked with an error. The same
        // goes for ends with different letters.
        QTest::newRow("range backwards") << "Reference,Value\nR4-R1,10k\n" << 1 << true;
        QTest::newRow("range across letters") << "Reference,Value\nR1-C4,10k\n" << 1 << true;
    }
    void groupedReferences() {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(bool, error);
        const auto groups = checkParts(readPartsList(list.toStdString()).lines);
        QVERIFY(!groups.empty());
        // Only the first group is looked at, so the line a row is about has to be the first part
        // line of its list.
        QCOMPARE(groups[0].count, std::size_t(count));
        QCOMPARE(!groups[0].part.error.empty(), error);
    }

    // A DNP or Fitted column marks parts takılmayacak: grouped apart from the fitted ones with the
    // same value, never checked, never standard.
    void notFittedColumn_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("notFitted"); // the references of the not-fitted group
        QTest::newRow("KiCad DNP column")
            << "\"Reference\",\"Value\",\"Qty\",\"DNP\"\n\"R1\",\"10k\",\"1\",\"\"\n"
               "\"R2,R3\",\"10k\",\"2\",\"DNP\"\n"
            << QStringList{"R2", "R3"};
        QTest::newRow("Do not populate, yes and no")
            << "Reference;Value;Do not populate\nR1;10k;No\nR2;10k;Yes\n"
            << QStringList{"R2"};
        // The meaning turns round here: a no marks the part as not fitted. The empty cell of R3
        // counts as fitted, so R1 and R3 form the first group.
        QTest::newRow("Fitted column, a no is the mark")
            << "Reference,Value,Fitted\nR1,4k7,Fitted\nR2,4k7,Not fitted\nR3,4k7,\n"
            << QStringList{"R2"};
        // 5k is in no series, yet being left off the board takes precedence: no suggestions are
        // made and the group isn't reported as non-standard.
        QTest::newRow("a value no series holds, not fitted")
            << "Reference,Value,DNP\nR1,10k,\nR2,5k,x\n"
            << QStringList{"R2"};
    }
    void notFittedColumn() {
        QFETCH(QString, list);
        QFETCH(QStringList, notFitted);
        const auto groups = checkParts(readPartsList(list.toStdString()).lines);
        // Two groups although the first two lists hold one value throughout: whether a part is
        // fitted separates groups just as a different value does.
        QCOMPARE(groups.size(), std::size_t{2});
        QCOMPARE(groupState(groups[0]), GroupState::Standard);
        QCOMPARE(groupState(groups[1]), GroupState::NotFitted);
        QVERIFY(!groups[1].standard);
        QVERIFY(groups[1].nearest.empty());
        QCOMPARE(qs(groupVerdict(groups[1])), QStringLiteral("takılmayacak"));
        QStringList refs;
        for (const std::string &r : groups[1].part.references)
            refs << qs(r);
        QCOMPARE(refs, notFitted);
        // Parts that are not fitted are still counted in their own group.
        QCOMPARE(groups[1].count, std::size_t(notFitted.size()));
    }

    // File bytes to lines, whatever the encoding and line ends, and the same lines whether the
    // bytes arrive whole or a few at a time (a pipe, a terminal).
    void textDecoder_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("problems"); // numbers of the lines with a problem
        // Writes UTF-16 with its byte order mark, low byte first when little is set. It works on
        // 16-bit units, so a surrogate pair goes through as two units and a lone half can be
        // written as well.
        const auto utf16 = [](std::u16string_view text, bool little) {
            QByteArray b = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (char16_t c : text) {
                const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
                b.append(little ? low : high).append(little ? high : low);
            }
            return b;
        };
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << QList<int>{};
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << QList<int>{};
        QTest::newRow("CR only, no end at the end")
            << QByteArray("R1 10k\rR2 4k7\rR3 1k") << QStringList{"R1 10k", "R2 4k7", "R3 1k"}
            << QList<int>{};
        QTest::newRow("CR, CRLF and LF mixed")
            << QByteArray("a\rb\r\nc\nd") << QStringList{"a", "b", "c", "d"} << QList<int>{};
        // After a come three empty lines, ended by LF, CR and CRLF in turn. CRLF is one line end,
        // and reading it as two would give a fourth.
        QTest::newRow("blank lines count")
            << QByteArray("a\n\n\r\r\nb") << QStringList{"a", "", "", "", "b"} << QList<int>{};
        // The literal is split because a hex escape takes in all hex digits that follow: without
        // the break, the a would become part of \xBF.
        QTest::newRow("mark at the start") << QByteArray("\xEF\xBB\xBF"
                                                         "a\nb")
                                           << QStringList{"a", "b"} << QList<int>{};
        // The mark is also dropped at the start of a later line, as happens when files are joined
        // end to end. Otherwise it would stick to the reference R2.
        QTest::newRow("mark where a second file joins")
            << QByteArray("R1 10k\n\xEF\xBB\xBFR2 4k7\n") << QStringList{"R1 10k", "R2 4k7"}
            << QList<int>{};
        QTest::newRow("UTF-16 LE, CRLF") << utf16(u"R1 10k\r\nC1 100n\r\n", true)
                                         << QStringList{"R1 10k", "C1 100n"} << QList<int>{};
        QTest::newRow("UTF-16 BE, µ and Ω") << utf16(u"C1 1µF\nR1 4,7kΩ", false)
                                            << QStringList{"C1 1µF", "R1 4,7kΩ"} << QList<int>{};
        // A proper pair becomes one character. A half without its partner becomes the replacement
        // character, and the line isn't flagged for it.
        QTest::newRow("UTF-16 pair, lone half")
            << utf16(u"\xD83D\xDE00\n\xDC00x", true) << QStringList{"😀", "\uFFFDx"} << QList<int>{};
        // The length 5 is given because the text holds a zero byte, where a plain literal would
        // end. After the mark come one whole unit and half of another, which turns into the
        // replacement character.
        QTest::newRow("UTF-16 cut in a unit") << QByteArray("\xFF\xFE"
                                                            "a\0b",
                                                            5)
                                              << QStringList{"a\uFFFD"} << QList<int>{};
        QTest::newRow("UTF-16 NUL") << utf16(std::u16string_view(u"ok\na\0b", 6), true)
                                    << QStringList{"ok", "a"} << QList<int>{2};
        QTest::newRow("NUL") << QByteArray("a\0b\nc", 5) << QStringList{"a", "c"} << QList<int>{1};
        QTest::newRow("one byte too long")
            << QByteArray(int(kMaxLineBytes) + 1, 'x') + "\nok"
            << QStringList{QString(int(kMaxLineBytes), 'x'), "ok"} << QList<int>{1};
        QTest::newRow("at the limit")
            << QByteArray(int(kMaxLineBytes), 'x') << QStringList{QString(int(kMaxLineBytes), 'x')}
            << QList<int>{};
        // The decoder lets the stray byte through without flagging the line. The replacement
        // character appears in the conversion to QString below.
        QTest::newRow("no UTF-8: passed on") << QByteArray("4\xB5"
                                                           "F")
                                             << QStringList{"4\uFFFDF"} << QList<int>{};
        QTest::newRow("nothing") << QByteArray() << QStringList{} << QList<int>{};
        // A line end alone makes one empty line, whereas no bytes at all make none.
        QTest::newRow("one byte") << QByteArray("\n") << QStringList{""} << QList<int>{};
    }
    void textDecoder() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, problems);
        // One byte at a time splits CRLF, byte order marks and UTF-16 units at each possible
        // place. Sizes 2 and 7 move the cuts, and the last size is larger than the input, so it
        // all arrives at once.
        for (int piece : {1, 2, 7, int(bytes.size()) + 1}) {
            TextDecoder decoder;
            QStringList read;
            QList<int> flagged;
            TextLine line;
            const auto take = [&] {
                while (decoder.next(line)) {
                    // Numbers have to run from 1 without gaps, with blank and flagged lines
                    // counted too.
                    QCOMPARE(line.number, std::size_t(read.size() + 1));
                    // NUL is shown as the end of the text: what stands before it is compared.
                    read << QString::fromUtf8(
                        line.text.data(), qsizetype(line.text.find('\0') == std::string_view::npos
                                                        ? line.text.size()
                                                        : line.text.find('\0')));
                    // A flagged line is still delivered with its number, so it appears both in
                    // read and in flagged.
                    if (!line.problem.empty())
                        flagged << int(line.number);
                }
            };
            for (qsizetype at = 0; at < bytes.size(); at += piece) {
                // The last piece is shortened to what is left, so the view never reaches past the
                // end of the bytes.
                decoder.feed(std::string_view(bytes.constData() + at,
                                              std::min<qsizetype>(piece, bytes.size() - at)));
                take();
            }
            // A last line without a line end is held back until the decoder hears that nothing
            // follows. Without this call and the take() after it, the CR-only row would lose "R3
            // 1k".
            decoder.end();
            take();
            QCOMPARE(read, lines);
            QCOMPARE(flagged, problems);
        }
    }

    // Each layout real tools write, as written by hand in tests/parts_lists: every part answered
    // once, and the answers add up to the parts the file names.
    void fixtures_data() {
        QTest::addColumn<QString>("file");
        // An empty list stands for a file that is refused as a whole, as in the last row.
        QTest::addColumn<QList<int>>("summary"); // read, refused, not fitted, not checked
        QTest::newRow("KiCad 6-8 CSV") << "kicad_csv.csv" << QList<int>{9, 0, 0, 1};
        QTest::newRow("KiCad 5.1 grouped by value, both sections counted once")
            << "kicad5_grouped.csv" << QList<int>{5, 0, 0, 1};
        QTest::newRow("KiCad 5 Ref and Qnty") << "kicad5_ref_qnty.csv" << QList<int>{5, 0, 0, 0};
        QTest::newRow("KiBoM, its closing figures no parts")
            << "kibom.csv" << QList<int>{6, 0, 0, 1};
        QTest::newRow("Comment, Designator, LCSC") << "lcsc_comment.csv" << QList<int>{7, 0, 0, 0};
        QTest::newRow("Designator and Designation") << "designation.csv" << QList<int>{4, 0, 0, 0};
        QTest::newRow("EasyEDA: the value under Name")
            << "easyeda_name.tsv" << QList<int>{4, 0, 0, 2};
        QTest::newRow("CR-only line ends") << "cr_only.csv" << QList<int>{3, 0, 0, 0};
        QTest::newRow("two files joined, a mark between") << "joined.csv" << QList<int>{3, 0, 0, 0};
        QTest::newRow("UTF-16") << "utf16.csv" << QList<int>{3, 0, 0, 0};
        QTest::newRow("DNP column") << "dnp_column.csv" << QList<int>{3, 0, 2, 0};
        // The disagreeing line is refused for both of its references, so the numbers count parts
        // and not lines.
        QTest::newRow("Qty that disagrees") << "wrong_qty.csv" << QList<int>{1, 2, 0, 0};
        // One value can't suit a resistor, a capacitor and an inductor at once, so the parts it
        // doesn't fit are refused one by one while the line's others are read.
        QTest::newRow("R1,C1,L1 under one value") << "mixed_group.csv" << QList<int>{2, 2, 0, 0};
        QTest::newRow("header not known: nothing checked") << "no_header.csv" << QList<int>{};
    }
    void fixtures() {
        QFETCH(QString, file);
        QFETCH(QList<int>, summary);
        // VAKRO_PARTS_LISTS is a string literal supplied by the build. The compiler joins it with
        // the slash, so it must not end in one itself.
        QFile f(QStringLiteral(VAKRO_PARTS_LISTS "/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const CheckedPartsList list =
            checkPartsList(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        // The refused file has no groups to sum up, so its message is checked and the method
        // returns early. The message has to be the same whether the list is only read or read and
        // checked.
        if (summary.isEmpty()) {
            QVERIFY(qs(list.error).startsWith(QStringLiteral("hiçbir parça denetlenemedi")));
            QVERIFY(readPartsList(std::string_view(bytes.constData(), std::size_t(bytes.size())))
                        .error == list.error);
            return;
        }
        QVERIFY2(list.error.empty(), list.error.c_str());
        const PartsSummary s = summaryOf(list.groups);
        QCOMPARE((QList<int>{int(s.read), int(s.refused), int(s.notFitted), int(s.notChecked)}),
                 summary);
    }

    // A stock file's lines sorted into drawers by what each reads as, or refused naming the line.
    void stockDrawers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("drawers"); // resistors, capacitors, inductors
        QTest::addColumn<QString>("error");
        // Three resistors remain, because 4k7 and 4K7 are one value. A bare 100 goes to the
        // resistors and 4u7 without a unit to the capacitors. The H in 10uH and 4,7 µH makes them
        // inductors.
        QTest::newRow("each kind to its drawer, the same value once")
            << QByteArray("# rafta\n4k7\n4K7\n330R\n100\n\n100n\n4u7\n22pF\n10uH\n4,7 µH\n")
            << QList<int>{3, 3, 2} << "";
        // The link is accepted without an error but not stored, so the resistor drawer holds just
        // 1k.
        QTest::newRow("a drawer of 0 Ω links checks nothing")
            << QByteArray("0R\n1k\n") << QList<int>{1, 0, 0} << "";
        // After the mark FF FE the units spell 1k, CR, 10n, CR: one resistor and one capacitor.
        QTest::newRow("UTF-16 with its mark, CR-only line ends")
            << QByteArray::fromHex("fffe31006b000d00310030006e000d00") << QList<int>{1, 1, 0} << "";
        QTest::newRow("a line that is no value")
            << QByteArray("1k\n10 pieces\n") << QList<int>{}
            << "2. satır \"10 pieces\" bir direnç, kondansatör ya da bobin değeri değil";
        // The length 8 is given because of the zero byte inside the text. One bad line refuses the
        // whole file, though the line before it reads well.
        QTest::newRow("a NUL in a line") << QByteArray("1k\n4\0k7\n", 8) << QList<int>{}
                                         << "2. satır okunmadı: satırda NUL baytı var; metin değil";
        // A stock with no values is an error, not an empty success.
        QTest::newRow("nothing but remarks")
            << QByteArray("# boş\n\n") << QList<int>{} << "stok dosyasında değer yok";
    }
    void stockDrawers() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, drawers);
        QFETCH(QString, error);
        const Stock stock =
            readStock(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        // Compared in each row, so a row with no expected error also fails if an unexpected one
        // turns up.
        QCOMPARE(qs(stock.error), error);
        if (error.isEmpty())
            QCOMPARE((QList<int>{int(stock.drawers[0].size()), int(stock.drawers[1].size()),
                                 int(stock.drawers[2].size())}),
                     drawers);
    }

    void semicolonsAndReferas() {
        const auto list = readPartsList("Referans;Değer\nR1;80k\nC1;100n\n");
        QVERIFY(list.error.empty());
        const auto groups = checkParts(list.lines);
        QCOMPARE(groups.size(), std::size_t{2});
        // 80k: 82 k in E24, 80,6 k in E96.
        QVERIFY(!groups[0].standard);
        // Index 1 is the E96 suggestion: 80k6 is 600 Ω away, where the 82k of E24 is 2 kΩ away.
        QCOMPARE(groups[0].nearest[1].nearest, value("80k6"));
        QVERIFY(groups[1].standard);
    }

    void csvWithoutValueColumn() {
        const auto list = readPartsList("Reference,Footprint\nR1,R_0603\n");
        QVERIFY(!list.error.empty());
        // Without a value column the list as a whole has the error and no lines are returned, so
        // there is nothing to check part by part.
        QVERIFY(list.lines.empty());
    }

    void plainLinesAndTolerances() {
        const auto list = readPartsList("# power stage\n"
                                        "R1 4K7 5%\n"
                                        "R2 4K7 1%\n"
                                        "R3 4K99 5%\n"
                                        "R4 220 1%\n"
                                        "R7 0R\n"
                                        "C1 capacitor 0603\n"
                                        "D1 1N4148\n");
        const auto groups = checkParts(list.lines);
        // One group per part: R1 and R2 have the same value, but their tolerances differ and keep
        // them apart.
        QCOMPARE(groups.size(), std::size_t{7});
        QVERIFY(groups[0].standard); // E24 at 5 %
        QVERIFY(groups[1].standard); // an E24 value sold at 1 % too
        // The tolerance picks the series a part is measured by: 1 % calls for E96, and 4k7 passes
        // there although E96 itself has 4k64 and 4k75 instead.
        QCOMPARE(qs(groups[1].calledFor->name), QStringLiteral("E96"));
        QVERIFY(!groups[2].standard); // an E96 value at 5 %
        // At 5 % the suggestion comes from E24, where 5k1 is 110 Ω away and 4k7 is 290.
        QCOMPARE(groups[2].nearest.front().nearest, value("5k1"));
        QVERIFY(groups[3].standard);
        QVERIFY(groups[4].standard);            // a zero-ohm link
        QVERIFY(!groups[5].part.error.empty()); // no value
        QCOMPARE(qs(groups[5].part.size), QStringLiteral("0603"));
        QVERIFY(!groups[6].part.kind);
        QCOMPARE(groups[6].part.lineNumber, std::size_t{8});
    }

    // ---- Both readings of a band sequence ----

    void bothReadings_data() {
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QStringList>("readings"); // ohms and tolerance, forward first
        // Forward, 2 2 0 x 10^0 with brown for 1 % gives 220. From the other end, 1 0 0 x 10^2
        // with red for 2 % gives 10000.
        QTest::newRow("red red black black brown: 220 Ω and 10 kΩ")
            << "kırmızı kırmızı siyah siyah kahverengi" << QStringList{"220 1", "10000 2"};
        QTest::newRow("gold cannot stand first: one reading")
            << "sarı mor kırmızı altın" << QStringList{"4700 5"};
        // 1 0 x 10^1 = 100, and three bands without a tolerance band mean ±20 %. Both ends give
        // the same reading, so it is listed once.
        QTest::newRow("a palindrome reads once")
            << "kahverengi siyah kahverengi" << QStringList{"100 20"};
        // The bands of the gold row above in reverse order. Gold can't be a first digit, so the
        // sole reading is the one from the far end.
        QTest::newRow("read only from the other end")
            << "altın kırmızı mor sarı" << QStringList{"4700 5"};
    }
    void bothReadings() {
        QFETCH(QString, bands);
        QFETCH(QStringList, readings);
        const BothWays both = readBothWays(coloursOf(bands));
        QStringList got;
        for (const BandReading &r : both.readings)
            got << qs(jsonNumber(r.ohms) + " " + jsonNumber(r.tolerancePercent));
        QCOMPARE(got, readings);
        // Both readings of the public example are standard values at their tolerance.
        for (const BandReading &r : both.readings)
            QVERIFY(standardAtTolerance(r.ohms, r.tolerancePercent));
    }

    // ---- Codes from values ----

    void smdCodes_data() {
        QTest::addColumn<QString>("ohms");
        // three-digit, four-digit, EIA-96; "~" the nearest, empty: none
        QTest::addColumn<QStringList>("codes");
        // 47 x 10^2 and 470 x 10^1 are exact. EIA-96 has no 470: its code 66 is 475, and with B
        // for x 10 that is 4750, the nearest.
        QTest::newRow("4k7") << "4k7" << QStringList{"472", "4701", "~66B"};
        QTest::newRow("10k") << "10k" << QStringList{"103", "1002", "01C"};
        QTest::newRow("12k4") << "12k4" << QStringList{"~123", "1242", "10C"};
        QTest::newRow("4R7") << "4R7" << QStringList{"4R7", "4R70", "~66Y"};
        QTest::newRow("47R5") << "47R5" << QStringList{"~470", "47R5", "66X"};
        // The lowest EIA-96 code is 01Z, 100 x 0.001 = 0.1 Ω. 0,05 is too far below it for even a
        // nearest code to be offered.
        QTest::newRow("R05: below every EIA-96 code") << "0,05" << QStringList{"R05", "R050", ""};
        QTest::newRow("R10") << "0,1" << QStringList{"R10", "R100", "01Z"};
        QTest::newRow("97 mΩ: 01Z just above") << "0,097" << QStringList{"~R10", "R097", "~01Z"};
        // 96F is 976 x 10^5 = 97.6 MΩ, the highest EIA-96 code, and near enough to be offered.
        // Three digits round to 99 x 10^6, four digits hit 989 x 10^5 exactly.
        QTest::newRow("98,9 MΩ: 96F just below")
            << "98900000" << QStringList{"~996", "9895", "~96F"};
        QTest::newRow("150 MΩ: above every EIA-96 code")
            << "150000000" << QStringList{"157", "1506", ""};
        // Two decimals after R would round 0.0047 down to zero, which would mark a link, so no
        // three-digit code is offered. Four digits reach R005.
        QTest::newRow("4,7 mΩ shunt: never the zero-ohm link")
            << "0,0047" << QStringList{"", "~R005", ""};
        QTest::newRow("1 mΩ") << "0,001" << QStringList{"", "R001", ""};
        QTest::newRow("zero ohms") << "0" << QStringList{"000", "0000", ""};
    }
    void smdCodes() {
        QFETCH(QString, ohms);
        QFETCH(QStringList, codes);
        const SmdCodes c = smdCodesFor(value(ohms.toUtf8().constData()));
        QStringList got;
        // An exact code is taken first, then the nearest one with "~" in front, and an empty
        // string when there is neither.
        for (const CodeFor *f : {&c.threeDigit, &c.fourDigit, &c.eia96})
            got << (!f->code.empty() ? qs(f->code)
                    : f->nearest     ? QStringLiteral("~") + qs(f->nearestCode)
                                     : QString());
        QCOMPARE(got, codes);
    }

    void capacitorCodes_data() {
        QTest::addColumn<QString>("picofarads");
        QTest::addColumn<QString>("code"); // "~" the nearest
        QTest::newRow("100 nF") << "100000"
                                << "104";
        QTest::newRow("47 pF") << "47"
                               << "470";
        QTest::newRow("4,7 nF") << "4700"
                                << "472";
        QTest::newRow("2,2 µF") << "2200000"
                                << "225";
        // A last digit of 9 means x 0.1, so 479 is 47 x 0.1 = 4.7 pF. In the next row 8 means x
        // 0.01: 47 x 0.01 = 0.47 pF.
        QTest::newRow("4,7 pF") << "4,7"
                                << "479";
        QTest::newRow("0,47 pF") << "0,47"
                                 << "478";
        // Two digits can give 1200 or 1300, each 50 away from 1250, and the tie goes to the lower
        // code.
        QTest::newRow("1,25 nF: nearest") << "1250"
                                          << "~122";
    }
    void capacitorCodes() {
        QFETCH(QString, picofarads);
        QFETCH(QString, code);
        const CodeFor c = capacitorCodeFor(value(picofarads.toUtf8().constData()));
        QCOMPARE(c.code.empty() ? QStringLiteral("~") + qs(c.nearestCode) : qs(c.code), code);
    }

    void inductorBands_data() {
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QString>("microhenries"); // empty: refused
        QTest::addColumn<QString>("tolerance");
        // 4 7 x 10^0 = 47, with silver for ±10 %.
        QTest::newRow("yellow violet black silver: 47 µH") << "sarı mor siyah gümüş"
                                                           << "47"
                                                           << "10";
        // Gold in third place multiplies by 0.1: 10 x 0.1 = 1. As the last band the same colour
        // means ±5 %.
        QTest::newRow("brown black gold gold: 1 µH") << "kahverengi siyah altın altın"
                                                     << "1"
                                                     << "5";
        // Silver multiplies by 0.01 here: 22 x 0.01 = 0.22. With no fourth band the tolerance is
        // ±20 %.
        QTest::newRow("red red silver: 0,22 µH ±20 %") << "kırmızı kırmızı gümüş"
                                                       << "0.22"
                                                       << "20";
        QTest::newRow("five bands are no inductor code")
            << "kahverengi siyah siyah siyah kahverengi"
            << ""
            << "";
    }
    void inductorBands() {
        QFETCH(QString, bands);
        QFETCH(QString, microhenries);
        QFETCH(QString, tolerance);
        const BandResult r = readInductorBands(coloursOf(bands));
        // The reading type is shared with resistors, so for an inductor the field named ohms holds
        // microhenries.
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->ohms)) : QString(), microhenries);
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->tolerancePercent)) : QString(), tolerance);
        // Either a reading or an error, never both and never neither.
        QCOMPARE(r.error.empty(), r.reading.has_value());
    }
};

// Generates a main() that runs the slots without creating an application object, so nothing in
// these tests may depend on one. The class is defined in a source file, so its moc output has to
// be included after it.
QTEST_APPLESS_MAIN(DesignerTools)
#include "test_designer_tools.moc"
