// SPDX-License-Identifier: GPL-3.0-or-later
// KiCad schematics read as parts lists: the hierarchy walked with each placement's own
// references, units once, power symbols and parts outside the bill of materials left out, do
// not populate honoured; the answers those of the same parts written "REF VALUE"; and files
// that cannot be followed refused with a reason, never walked forever.
#include "run_tool.h" // first: moc cannot read <compare> when decimal.h brings it in alone
#include "unit_text.h"

#include "codes/schematic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace codes;

namespace {

QByteArray fixture(const QString &name) {
    QFile f(QStringLiteral(":/schematics/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return f.readAll();
}

// Sheets from the fixtures, each path asked for remembered.
struct FixtureSheets {
    QStringList asked;
    SheetLoader loader() {
        return [this](const std::string &path) {
            asked << qs(path);
            QFile f(QStringLiteral(":/schematics/") + qs(path));
            if (!f.open(QIODevice::ReadOnly))
                return SheetText{{}, "böyle bir dosya yok"};
            return SheetText{f.readAll().toStdString(), {}};
        };
    }
};

// Sheets held in memory: a name, then its text, in turn.
SheetLoader memorySheets(const QStringList &namesAndTexts) {
    std::map<std::string, std::string> sheets;
    for (qsizetype i = 0; i + 1 < namesAndTexts.size(); i += 2)
        sheets[namesAndTexts[i].toStdString()] = namesAndTexts[i + 1].toStdString();
    return [sheets](const std::string &path) {
        const auto it = sheets.find(path);
        return it == sheets.end() ? SheetText{{}, "böyle bir dosya yok"}
                                  : SheetText{it->second, {}};
    };
}

Schematic readFixture(const QString &top) {
    FixtureSheets sheets;
    return readSchematic(top.toStdString(), fixture(top).toStdString(), sheets.loader());
}

// "R1=4k7 R2=10k(dnp)": the parts as read, in order.
QString described(const Schematic &s) {
    QStringList parts;
    for (const SchematicPart &p : s.parts)
        parts << qs(p.reference) + QLatin1Char('=') + qs(p.value) +
                     (p.fitted ? QString() : QStringLiteral("(dnp)"));
    return parts.join(QLatin1Char(' '));
}

// Each reference's reading, verdict and state, as the checker answers them.
std::map<QString, QString> answersByReference(const CheckedPartsList &list) {
    std::map<QString, QString> answers;
    for (const PartGroup &g : list.groups)
        for (const std::string &r : g.part.references)
            answers[qs(r)] = qs(groupReading(g)) + QStringLiteral(" | ") + qs(groupVerdict(g)) +
                             QStringLiteral(" | ") + QString::number(int(groupState(g)));
    return answers;
}

// A KiCad 7 or 8 sheet holding only what the hierarchy needs: sheets placing `files`.
QString sheetPlacing(const QStringList &files) {
    QString text = QStringLiteral("(kicad_sch (version 20231120) (generator \"eeschema\")\n"
                                  "  (uuid \"00000000-0000-4000-8000-000000000001\")\n");
    for (qsizetype i = 0; i < files.size(); ++i)
        text += QStringLiteral("  (sheet (at 10 10) (size 20 10)\n"
                               "    (uuid \"00000000-0000-4000-8000-00000000010%1\")\n"
                               "    (property \"Sheetname\" \"S%1\" (at 10 9 0))\n"
                               "    (property \"Sheetfile\" \"%2\" (at 10 21 0))\n"
                               "  )\n")
                    .arg(i)
                    .arg(QString(files[i]).replace("\\", "\\\\")); // KiCad escapes a backslash
    return text + QStringLiteral("  (symbol (lib_id \"Device:R\") (at 5 5 0) (unit 1)\n"
                                 "    (in_bom yes) (on_board yes) (dnp no)\n"
                                 "    (uuid \"00000000-0000-4000-8000-000000000201\")\n"
                                 "    (property \"Reference\" \"R1\" (at 5 5 0))\n"
                                 "    (property \"Value\" \"1k\" (at 5 5 0))\n"
                                 "  )\n"
                                 ")\n");
}

} // namespace

class SchematicTest : public QObject {
    Q_OBJECT

private slots:
    void hierarchy_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("parts");
        QTest::newRow("KiCad 8: a sheet placed twice, two units, a power symbol, DNP, in_bom no")
            << "board.kicad_sch"
            << "C1=100n C101=4u7 C201=4u7 R1=4k7 R2=10k(dnp) R101=10k R102=47k 1% R201=10k "
               "R202=47k 1% U1=TL072";
        QTest::newRow("KiCad 8: the placed sheet opened alone, by its own project's instances")
            << "amp.kicad_sch"
            << "C101=4u7 R101=10k R102=47k 1%";
        QTest::newRow("KiCad 6: references from the top sheet's symbol_instances")
            << "kicad6_board.kicad_sch"
            << "C11=10n C21=10n R1=1k R11=2k2 R21=2k2";
        QTest::newRow("KiCad 5: AR lines of a sheet placed twice, #PWR and #FLG left out")
            << "kicad5_board.sch"
            << "C1=22p C101=100n C201=100n R1=330 R101=1k R201=1k U1=LM358";
    }
    void hierarchy() {
        QFETCH(QString, top);
        QFETCH(QString, parts);
        const Schematic s = readFixture(top);
        QCOMPARE(qs(s.error), QString());
        QCOMPARE(described(s), parts);
    }

    // A part given a reference another part has is kept, to be seen, not taken for a unit: a
    // sheet placed twice whose symbols lack their instances gives its own reference twice.
    void sameReferenceTwice() {
        const Schematic s = readSchematic(
            "top.kicad_sch", sheetPlacing({"a.kicad_sch", "a.kicad_sch"}).toStdString(),
            memorySheets({"a.kicad_sch", sheetPlacing({})}));
        QCOMPARE(qs(s.error), QString());
        QCOMPARE(described(s), "R1=1k R1=1k R1=1k");
    }

    // A sheet placed twice is read from its file once.
    void sheetReadOnce() {
        FixtureSheets sheets;
        readSchematic("board.kicad_sch", fixture("board.kicad_sch").toStdString(), sheets.loader());
        QCOMPARE(sheets.asked, QStringList{"amp.kicad_sch"});
    }

    // The fitted parts answer as the same references given one a line, in the order of their
    // references; a part marked do not populate is takılmayacak, not checked.
    void sameAsReferenceLines_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("notFitted");
        QTest::newRow("KiCad 8") << "board.kicad_sch"
                                 << "C1 100n\nC101 4u7\nC201 4u7\nR1 4k7\nR101 10k\n"
                                    "R102 47k 1%\nR201 10k\nR202 47k 1%\nU1 TL072\n"
                                 << "R2";
        QTest::newRow("KiCad 6") << "kicad6_board.kicad_sch"
                                 << "C11 10n\nC21 10n\nR1 1k\nR11 2k2\nR21 2k2\n"
                                 << "";
        QTest::newRow("KiCad 5") << "kicad5_board.sch"
                                 << "C1 22p\nC101 100n\nC201 100n\nR1 330\nR101 1k\n"
                                    "R201 1k\nU1 LM358\n"
                                 << "";
        // As real boards draw them: "NA" for the value of a part left out, a ferrite bead on an
        // L, and a part not yet annotated, which is still a resistor.
        QTest::newRow("KiCad 5: NA values, a ferrite bead, R?")
            << "kicad5_options.sch"
            << "C2 100n\nL1 FB0805/600R/2A\nR2 10k\nR? 1k\n"
            << "C1 R1";
    }
    void sameAsReferenceLines() {
        QFETCH(QString, top);
        QFETCH(QString, lines);
        QFETCH(QString, notFitted);
        const CheckedPartsList fromSchematic = checkSchematic(readFixture(top));
        const CheckedPartsList fromLines = checkPartsList(lines.toStdString());
        QCOMPARE(qs(fromSchematic.error), QString());
        auto answers = answersByReference(fromSchematic);
        QStringList leftOut;
        for (const PartGroup &g : fromSchematic.groups)
            if (groupState(g) == GroupState::NotFitted)
                for (const std::string &r : g.part.references) {
                    leftOut << qs(r);
                    answers.erase(qs(r));
                }
        QCOMPARE(leftOut.join(QLatin1Char(' ')), notFitted);
        const auto expected = answersByReference(fromLines);
        QCOMPARE(answers, expected);
        std::size_t counted = 0;
        for (const PartGroup &g : fromSchematic.groups)
            counted += g.count;
        QCOMPARE(counted, expected.size() + std::size_t(leftOut.size()));
    }

    // vakro-kod liste answers a schematic, from a file or the standard input, as it answers
    // the same references written "REF VALUE".
    void commandLine_data() { sameAsReferenceLines_data(); }
    void commandLine() {
        QFETCH(QString, top);
        QFETCH(QString, lines);
        QFETCH(QString, notFitted);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &name : QDir(QStringLiteral(":/schematics")).entryList())
            QVERIFY(QFile::copy(QStringLiteral(":/schematics/") + name, dir.filePath(name)));
        const Run asLines = run({"liste"}, lines);
        const Run asFile = run({"liste", dir.filePath(top)});
        // The parts not fitted are answered apart, as such.
        // The summaries differ by the parts not fitted, which the lines leave out.
        const QString summary = QString::fromUtf8("özet: ");
        QStringList fitted;
        for (const QString &answer : asFile.out.split(QLatin1Char('\n'))) {
            if (answer.startsWith(summary))
                continue;
            const QString reference = answer.section(QLatin1Char(':'), 0, 0);
            if (!notFitted.isEmpty() && notFitted.split(QLatin1Char(' ')).contains(reference))
                QVERIFY2(answer.endsWith(QString::fromUtf8("— takılmayacak")), qPrintable(answer));
            else
                fitted << answer;
        }
        QCOMPARE(asFile.err, asLines.err);
        QStringList lineAnswers = asLines.out.split(QLatin1Char('\n'));
        lineAnswers.removeIf([&](const QString &a) { return a.startsWith(summary); });
        QCOMPARE(fitted.join(QLatin1Char('\n')), lineAnswers.join(QLatin1Char('\n')));
        QCOMPARE(asFile.status, asLines.status);
        // On the standard input the sheets are looked for in the current folder.
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const Run asInput = run({"liste"}, QString::fromUtf8(fixture(top)));
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(asInput.out, asFile.out);
        QCOMPARE(asInput.status, asLines.status);
    }

    // A file named as a schematic is never read as lines of a parts list; a sheet that cannot
    // be read fails the whole schematic, in one line.
    void commandLineRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("a .kicad_sch that is no schematic")
            << "notes.kicad_sch" << QByteArray("R1 10k\nR2 22k\n")
            << "vakro-kod: notes.kicad_sch: KiCad şeması değil\n";
        QTest::newRow("a missing sheet")
            << "top.kicad_sch" << sheetPlacing({"gone.kicad_sch"}).toUtf8()
            << "vakro-kod: gone.kicad_sch: okunamadı: böyle bir dosya yok\n";
        QTest::newRow("a KiCad 5 schematic cut short")
            << "cut.sch" << QByteArray("EESchema Schematic File Version 4\n$Comp\nL Device:R R1\n")
            << "vakro-kod: cut.sch: 2. satır: $Comp kapanmamış (yok $EndComp)\n";
    }
    void commandLineRefusals() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const Run r = run({"liste", name});
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, error);
        QCOMPARE(r.status, int(cli::SomeNotRead));
    }

    // Where a sheet's file is looked for, from a sheet in "sub/": relative to the sheet placing
    // it, never outside the top sheet's folder.
    void sheetPaths_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("asked"); // empty: refused
        QTest::newRow("beside it") << "b.kicad_sch"
                                   << "sub/b.kicad_sch";
        QTest::newRow("up, still inside") << "../c.kicad_sch"
                                          << "c.kicad_sch";
        QTest::newRow("Windows separators") << "deep\\d.kicad_sch"
                                            << "sub/deep/d.kicad_sch";
        QTest::newRow("the project folder by name") << "${KIPRJMOD}/e.kicad_sch"
                                                    << "e.kicad_sch";
        QTest::newRow("above the top folder") << "../../f.kicad_sch"
                                              << "";
        QTest::newRow("absolute") << "/etc/g.kicad_sch"
                                  << "";
        QTest::newRow("a Windows drive") << "C:\\h.kicad_sch"
                                         << "";
        QTest::newRow("another variable") << "${HOME}/i.kicad_sch"
                                          << "";
        QTest::newRow("no file named") << ""
                                       << "";
    }
    void sheetPaths() {
        QFETCH(QString, file);
        QFETCH(QString, asked);
        QStringList seen;
        const SheetLoader inner =
            memorySheets({"sub/a.kicad_sch", sheetPlacing({file}), asked, sheetPlacing({})});
        const Schematic s =
            readSchematic("top.kicad_sch", sheetPlacing({"sub/a.kicad_sch"}).toStdString(),
                          [&](const std::string &path) {
                              seen << qs(path);
                              return inner(path);
                          });
        if (asked.isEmpty()) {
            QCOMPARE(seen, QStringList{"sub/a.kicad_sch"});
            QVERIFY2(qs(s.error).startsWith("sub/a.kicad_sch: alt sayfa \"" + file + "\""),
                     qPrintable(qs(s.error)));
        } else {
            QCOMPARE(seen, (QStringList{"sub/a.kicad_sch", asked}));
            QCOMPARE(qs(s.error), QString());
        }
    }

    // Nothing is kept of a schematic that cannot be read whole, and the reason names the file.
    void refused_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<QString>("error");
        QTest::newRow("a sheet placing itself")
            << sheetPlacing({"top.kicad_sch"}) << QStringList()
            << "top.kicad_sch: alt sayfa \"top.kicad_sch\" kendini içeriyor";
        QTest::newRow("two sheets placing each other")
            << sheetPlacing({"a.kicad_sch"})
            << QStringList{"a.kicad_sch", sheetPlacing({"b.kicad_sch"}), "b.kicad_sch",
                           sheetPlacing({"a.kicad_sch"})}
            << "b.kicad_sch: alt sayfa \"a.kicad_sch\" kendini içeriyor";
        QTest::newRow("a missing sheet") << sheetPlacing({"gone.kicad_sch"}) << QStringList()
                                         << "gone.kicad_sch: okunamadı: böyle bir dosya yok";
        QTest::newRow("a sheet that is no schematic")
            << sheetPlacing({"a.kicad_sch"}) << QStringList{"a.kicad_sch", "R1 10k"}
            << "a.kicad_sch: KiCad şeması değil";
        QTest::newRow("an unclosed list") << "(kicad_sch (version 20231120)\n  (uuid \"x\")\n"
                                          << QStringList()
                                          << "top.kicad_sch: 1. satır: açılan "
                                             "parantez kapanmamış";
        QTest::newRow("a list closed early, the rest after it")
            << "(kicad_sch (version 20231120))\n  (symbol (lib_id \"Device:R\"))\n)"
            << QStringList() << "top.kicad_sch: 2. satır: şema kapandıktan sonra metin var";
        QTest::newRow("an unclosed string")
            << "(kicad_sch\n  (symbol (property \"Value\" \"10k))\n)" << QStringList()
            << "top.kicad_sch: 2. satır: kapanmamış tırnak";
        QTest::newRow("another S-expression file")
            << "(kicad_pcb (version 20240108))" << QStringList()
            << "top.kicad_sch: KiCad şeması değil";
        QTest::newRow("a KiCad 5 sheet never closed")
            << "EESchema Schematic File Version 4\n$Sheet\nU 5E1A3C00\nF1 \"a.sch\" 50\n"
            << QStringList() << "top.kicad_sch: 2. satır: $Sheet kapanmamış (yok $EndSheet)";
    }
    void refused() {
        QFETCH(QString, top);
        QFETCH(QStringList, sheets);
        QFETCH(QString, error);
        const Schematic s = readSchematic("top.kicad_sch", top.toStdString(), memorySheets(sheets));
        QCOMPARE(qs(s.error), error);
        if (!error.isEmpty())
            QVERIFY(s.parts.empty());
    }

    // A sheet placing two copies of the next, thirty deep, is refused, not walked 2^30 times.
    void hierarchyTooLarge() {
        QStringList sheets;
        for (int i = 0; i < 30; ++i)
            sheets << QStringLiteral("s%1.kicad_sch").arg(i)
                   << sheetPlacing({QStringLiteral("s%1.kicad_sch").arg(i + 1),
                                    QStringLiteral("s%1.kicad_sch").arg(i + 1)});
        sheets << "s30.kicad_sch" << sheetPlacing({});
        const Schematic s = readSchematic(
            "top.kicad_sch", sheetPlacing({"s0.kicad_sch"}).toStdString(), memorySheets(sheets));
        QVERIFY2(qs(s.error).contains("sayfa düzeni çok derin ya da çok geniş"),
                 qPrintable(qs(s.error)));
    }

    void noParts() {
        const CheckedPartsList list = checkSchematic(
            readSchematic("top.kicad_sch", "(kicad_sch (version 20231120))", memorySheets({})));
        QCOMPARE(qs(list.error), "şemada parça yok");
        // Parts, but none to check: never a clean schematic, as a list of them is not.
        QString noRcl = sheetPlacing({});
        noRcl.replace("Device:R", "Amplifier_Operational:TL072").replace("\"R1\"", "\"U1\"");
        const CheckedPartsList onlyOthers =
            checkSchematic(readSchematic("top.kicad_sch", noRcl.toStdString(), memorySheets({})));
        QCOMPARE(qs(onlyOthers.error), "hiçbir parça denetlenemedi: şemada R, C ya da L yok");
        QVERIFY(onlyOthers.groups.empty());
    }

    void recognised_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("format");
        const int none = int(SchematicFormat::None), kicad = int(SchematicFormat::KiCad),
                  kicad5 = int(SchematicFormat::KiCad5);
        QTest::newRow("KiCad 8") << QByteArray("(kicad_sch\n\t(version 20231120)") << kicad;
        QTest::newRow("KiCad 6") << QByteArray("(kicad_sch (version 20211123)") << kicad;
        QTest::newRow("with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF(kicad_sch (version 1)") << kicad;
        QTest::newRow("KiCad 5") << QByteArray("EESchema Schematic File Version 4\n") << kicad5;
        QTest::newRow("KiCad 4") << QByteArray("EESchema Schematic File Version 2\n") << kicad5;
        QTest::newRow("a symbol library") << QByteArray("(kicad_symbol_lib (version 1)") << none;
        QTest::newRow("a board") << QByteArray("(kicad_pcb (version 1)") << none;
        QTest::newRow("a parts list") << QByteArray("R1 10k") << none;
    }
    void recognised() {
        QFETCH(QByteArray, start);
        QFETCH(int, format);
        QCOMPARE(int(schematicFormat(start.toStdString())), format);
    }

    // Each byte of a sample changed to each of a few that matter to the reader: it returns, and
    // says either parts or why not.
    void everyByteChanged_data() {
        QTest::addColumn<QString>("top");
        QTest::newRow("KiCad 8") << "board.kicad_sch";
        QTest::newRow("KiCad 6") << "kicad6_board.kicad_sch";
        QTest::newRow("KiCad 5") << "kicad5_board.sch";
    }
    void everyByteChanged() {
        QFETCH(QString, top);
        const std::string sample = fixture(top).toStdString();
        QStringList sheets; // the placed sheets unchanged, read once
        for (const QString &name : QDir(QStringLiteral(":/schematics")).entryList())
            sheets << name << QString::fromUtf8(fixture(name));
        const SheetLoader load = memorySheets(sheets);
        std::string changed = sample;
        for (std::size_t i = 0; i < sample.size(); ++i) {
            for (char c : {'(', ')', '"', '\n'}) {
                changed[i] = c;
                const CheckedPartsList list =
                    checkSchematic(readSchematic(top.toStdString(), changed, load));
                if (list.error.empty() == list.groups.empty())
                    QFAIL(qPrintable(QStringLiteral("byte %1 as %2: no parts and no reason")
                                         .arg(i)
                                         .arg(int(c))));
            }
            changed[i] = sample[i];
        }
    }
};

QTEST_GUILESS_MAIN(SchematicTest)
#include "test_schematic.moc"
