// SPDX-License-Identifier: GPL-3.0-or-later
// The capacitor rules on their own: what a polyester band colour writes, the capacitance texts,
// and the trimmer look-up. Expected values are the worked readings of the polyester and trimmer
// pages.
#include "codes/capacitor_codes.h"

#include "unit_text.h"

#include <QTest>

using namespace codes;

// Runs the capacitor functions against fixed tables and direct checks under Qt Test. A slot ending
// in _data fills rows, and the slot with the same name without that ending then runs once per row,
// fetching the columns by name. Texts are compared exactly, so spacing, decimal commas and letter
// case all count. The slots share no state, so they can run alone or in any order.
class CapacitorCodes : public QObject {
    Q_OBJECT
private slots:
    // Bands count from 1: two digit bands, then multiplier, tolerance and voltage. A colour with
    // no meaning in its band, or a band past the fifth, is expected to give an empty text. Column
    // names and types must match the QFETCH calls in polyesterBandTexts().
    void polyesterBandTexts_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit band: yellow") << 1 << int(Sari) << "4";
        QTest::newRow("second digit: black") << 2 << int(Siyah) << "0";
        QTest::newRow("digit band has no gold") << 1 << int(Altin) << "";
        // The multiplier is written out as a plain factor, the same form that capacitanceTexts()
        // takes as its second argument.
        QTest::newRow("multiplier: orange in pF") << 3 << int(Turuncu) << "1000";
        QTest::newRow("multiplier: green") << 3 << int(Yesil) << "100000";
        QTest::newRow("multiplier has no red") << 3 << int(Kirmizi) << "";
        QTest::newRow("tolerance: white is 10 %") << 4 << int(Beyaz) << "± % 10 Tolerans";
        QTest::newRow("tolerance: green is 5 %") << 4 << int(Yesil) << "± % 5 Tolerans";
        QTest::newRow("voltage: yellow") << 5 << int(Sari) << "400 V";
        QTest::newRow("no sixth band") << 6 << int(Sari) << "";
    }
    void polyesterBandTexts() {
        QFETCH(int, band);
        QFETCH(int, colour);
        QFETCH(QString, text);
        // The colour is stored in the table as an int and turned back into the enum only here, so
        // the table needs no column of the enum type.
        QCOMPARE(qs(polyesterBandText(band, static_cast<Colour>(colour))), text);
    }

    void capacitance_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QStringList>("picoNanoMicro");
        // Zero stays a bare "0" in all three units, with no decimals.
        QTest::newRow("black black orange") << "00"
                                            << "1000" << QStringList{"0", "0", "0"};
        // The leading zero carries no weight: 04 x 1000 = 4000 pF, which is 4 nF or 0,004 µF.
        // Fractions use a decimal comma.
        QTest::newRow("black yellow orange") << "04"
                                             << "1000" << QStringList{"4000", "4", "0,004"};
        QTest::newRow("yellow violet orange") << "47"
                                              << "1000" << QStringList{"47000", "47", "0,047"};
        QTest::newRow("brown black yellow") << "10"
                                            << "10000" << QStringList{"100000", "100", "0,1"};
        // 99 x 100000 = 9900000 pF must appear in full digits, not in exponent form.
        QTest::newRow("white white green") << "99"
                                           << "100000" << QStringList{"9900000", "9900", "9,9"};
    }
    void capacitance() {
        QFETCH(QString, digits);
        QFETCH(QString, multiplier);
        QFETCH(QStringList, picoNanoMicro);
        const Capacitance c = capacitanceTexts(digits.toStdString(), multiplier.toStdString());
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{QString::fromStdString(c.pico), QString::fromStdString(c.nano),
                              QString::fromStdString(c.micro)}),
                 picoNanoMicro);
    }

    void trimmerTypes() {
        QCOMPARE(qs(trimmerType("Yüzey Temaslı Seramik Kondansatör (4mm)")->picture),
                 QStringLiteral("TK2"));
        // The name must match in full: this one lacks the size suffix that the look-up rows use in
        // "Minyatür Trimer (5mm)".
        QVERIFY(!trimmerType("Minyatür Trimer"));
        // First and last entries are checked as well as the count, so the order of the colours is
        // fixed too.
        const auto colours = trimmerColours("Yüzey Temaslı Seramik Kondansatör (4mm)");
        QCOMPARE(colours.size(), 8u);
        QCOMPARE(qs(colours.front().colour), QStringLiteral("Kahverengi"));
        QCOMPARE(qs(colours.back().colour), QStringLiteral("Siyah(2)"));
        // An empty or unknown type gives an empty list.
        QVERIFY(trimmerColours("").empty());
        QVERIFY(trimmerColours("bilinmeyen").empty());
    }

    void trimmerLookUp_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("capacitance"); // empty: no match
        QTest::addColumn<QString>("voltage");
        // This row and the next two share one colour but expect different values, so type and
        // colour together select the row.
        QTest::newRow("red, CV type") << "Minyatür CV Seramik Trimer"
                                      << "Kırmızı"
                                      << "1,5..6 pf"
                                      << "200 Vdc";
        QTest::newRow("red, ceramic") << "Minyatür Seramik Trimer"
                                      << "Kırmızı"
                                      << "4,2..20 pf"
                                      << "100 Vdc";
        QTest::newRow("red, 3 mm") << "Yüzey Temaslı Seramik Kondansatör (3mm)"
                                   << "Kırmızı"
                                   << "5..20 pf"
                                   << "100 Vdc";
        QTest::newRow("second variant") << "Yüzey Temaslı Seramik Kondansatör (4mm)"
                                        << "Siyah(2)"
                                        << "7..50 pf"
                                        << "50 Vdc";
        QTest::newRow("colour of another type only") << "Minyatür Trimer (5mm)"
                                                     << "Mavi"
                                                     << ""
                                                     << "";
        // Neither letter case nor surrounding blanks are normalised: "kırmızı" and "Mavi " find
        // nothing.
        QTest::newRow("letter case differs") << "Minyatür CV Seramik Trimer"
                                             << "kırmızı"
                                             << ""
                                             << "";
        QTest::newRow("trailing blank") << "Minyatür CV Seramik Trimer"
                                        << "Mavi "
                                        << ""
                                        << "";
        QTest::newRow("unknown type") << "Trimer"
                                      << "Mavi"
                                      << ""
                                      << "";
    }
    void trimmerLookUp() {
        QFETCH(QString, type);
        QFETCH(QString, colour);
        QFETCH(QString, capacitance);
        QFETCH(QString, voltage);
        const TrimmerRow *row = findTrimmer(type.toStdString(), colour.toStdString());
        // A null row means no match. It becomes a null QString, which compares equal to the empty
        // text in the table.
        QCOMPARE(row ? qs(row->capacitance) : QString(), capacitance);
        QCOMPARE(row ? qs(row->voltage) : QString(), voltage);
    }
};

// No application object is created, as these tests need no event loop. The moc include has to
// follow the class because Q_OBJECT is used in a source file here.
QTEST_APPLESS_MAIN(CapacitorCodes)
#include "test_capacitor_codes.moc"
