// SPDX-License-Identifier: GPL-3.0-or-later
// The colour table's texts where a blank or a letter is easy to get wrong, and the finders'
// value-to-bands rule on its own.
#include "codes/colour_finder.h"
#include "codes/colour_table.h"

#include "unit_text.h"

#include <QTest>
#include <algorithm>
#include <iterator>

using namespace codes;

// Compares the colour table's tolerance, caption, label and multiplier texts with literal copies,
// and checks how a typed value is turned into four bands. Two tests are table-driven: a _data slot
// fills the rows and QTest runs the slot of the same name once per row, so the column names must
// agree between the two. The tests share no state of their own and do not depend on their order.
// Bands are compared as one joined string, their colours named through the same table.
class ColourTableTest : public QObject {
    Q_OBJECT
private slots:
    void toleranceTexts_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("fourBand");
        QTest::addColumn<QString>("fiveBand");
        QTest::newRow("blue: one blank on four bands, two on five") << "Mavi"
                                                                    << "C = ± % 0,25 Tolerans"
                                                                    << "C = ± % 0,25  Tolerans";
        QTest::newRow("violet: one blank on four bands, two on five") << "Mor"
                                                                      << "B = ± % 0,1 Tolerans"
                                                                      << "B = ± % 0,1  Tolerans";
        QTest::newRow("green: two blanks on both") << "Yeşil"
                                                   << "D = ± % 0,5  Tolerans"
                                                   << "D = ± % 0,5  Tolerans";
        QTest::newRow("grey: one blank on both") << "Gri"
                                                 << "A = ± % 0,05 Tolerans"
                                                 << "A = ± % 0,05 Tolerans";
        QTest::newRow("gold") << "Altın"
                              << "J = ± % 5  Tolerans"
                              << "J = ± % 5  Tolerans";
        QTest::newRow("silver") << "Gümüş"
                                << "K = ± % 10 Tolerans"
                                << "K = ± % 10 Tolerans";
        QTest::newRow("colourless") << "Renksiz"
                                    << "M = ± % 20 Tolerans"
                                    << "M = ± % 20 Tolerans";
        QTest::newRow("no tolerance for black") << "Siyah"
                                                << ""
                                                << "";
    }
    void toleranceTexts() {
        QFETCH(QString, colour);
        QFETCH(QString, fourBand);
        QFETCH(QString, fiveBand);
        // Found by name rather than by index, so a row moved within the table still meets its own
        // texts.
        const auto row = std::find_if(std::begin(ColourTable), std::end(ColourTable),
                                      [&](const BandColour &c) { return qs(c.name) == colour; });
        // Leaves the slot when the name is missing; the lines below dereference row, which must
        // not be the end iterator.
        QVERIFY(row != std::end(ColourTable));
        QCOMPARE(qs(row->toleranceFourBand), fourBand);
        QCOMPARE(qs(row->toleranceFiveBand), fiveBand);
    }

    void captionColoursAndFixedTexts() {
        // A colour not named here must have a white caption, so one added to the table needs a
        // decision in this list too.
        const QStringList blackCaptions{"Sarı", "Gri", "Beyaz", "Gümüş", "Renksiz"};
        for (const BandColour &c : ColourTable) {
            QCOMPARE(c.captionRgb, blackCaptions.contains(qs(c.name)) ? kBlack : kWhite);
        }
        // Here named constants index the table directly, so its order has to agree with them.
        QCOMPARE(qs(ColourTable[Renksiz].labelText), QStringLiteral("-"));
        QCOMPARE(ColourTable[Renksiz].fillRgb, 0xE7E3EAu);
        QCOMPARE(ColourTable[Turuncu].fillRgb, 0xFF8000u);
        QCOMPARE(qs(ColourTable[Gumus].multiplierText), QStringLiteral("0,01"));
        QCOMPARE(qs(ColourTable[Altin].multiplierText), QStringLiteral("0,1"));
    }

    void toleranceChoices() {
        QCOMPARE(qs(ToleranceChoices[0].text), QStringLiteral("Seçiniz..."));
        QCOMPARE(qs(toleranceChoice("M = ± % 20 Tolerans")->label), QStringLiteral("- (Renksiz)"));
        QCOMPARE(toleranceChoice("K = ± % 10 Tolerans")->fillRgb, 0xDDDDDDu);
        // A second blank finds nothing: the lookup takes blanks literally, and the one-blank form
        // above is the key for silver.
        QVERIFY(!toleranceChoice("K = ± % 10  Tolerans"));
    }

    // Text to bands, bands written as "colour:text", "-" for a band left as it was.
    void findBands_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digitBands");
        QTest::addColumn<QString>("bands");
        // 50 x 0,1 = 5: a black band fills the missing second digit and the multiplier makes up
        // for it.
        QTest::newRow("4: one digit reads as d0 x 0,1")
            << "5" << 2 << "Yeşil:5 Siyah:0 Altın:0,1 -";
        QTest::newRow("4: two digits") << "47" << 2 << "Sarı:4 Mor:7 Siyah:1 -";
        // 47 x 100 = 4700; rounding would give 48 x 100. The exponent is four characters less two
        // digit bands.
        QTest::newRow("4: truncated, not rounded") << "4799" << 2 << "Sarı:4 Mor:7 Kırmızı:100 -";
        QTest::newRow("4: leading zero is a black band")
            << "047" << 2 << "Siyah:0 Sarı:4 Kahverengi:10 -";
        // Nine characters less two digit bands would ask for ten to the seventh; the multiplier
        // stops at 1000000.
        QTest::newRow("4: nine characters keep the top multiplier")
            << "999999999" << 2 << "Beyaz:9 Beyaz:9 Mavi:1000000 -";
        QTest::newRow("4: a lone non-digit writes nothing") << "x" << 2 << "- - - -";
        // An unreadable second of two characters leaves the multiplier unset as well. With three
        // characters, as in the next row, the multiplier follows from the count alone.
        QTest::newRow("4: second character not a digit") << "4x" << 2 << "Sarı:4 - - -";
        QTest::newRow("4: first character not a digit") << "x70" << 2 << "- Mor:7 Kahverengi:10 -";
        QTest::newRow("5: one digit reads as d00 x 0,01")
            << "8" << 3 << "Gri:8 Siyah:0 Siyah:0 Gümüş:0,01";
        QTest::newRow("5: two digits") << "98" << 3 << "Beyaz:9 Gri:8 Siyah:0 Altın:0,1";
        QTest::newRow("5: truncated") << "4789" << 3 << "Sarı:4 Mor:7 Gri:8 Kahverengi:10";
        // Nine less three is six, so 1000000 is reached here without the cap.
        QTest::newRow("5: nine characters")
            << "123456789" << 3 << "Kahverengi:1 Kırmızı:2 Turuncu:3 Mavi:1000000";
        QTest::newRow("5: second of two not a digit") << "4x" << 3 << "Sarı:4 - - -";
        QTest::newRow("other scripts' digits are not digits") << "٤٧" << 2 << "- - - -";
        // The dotless i takes two bytes in UTF-8. Three characters give x 10; counting four bytes
        // would give x 100 and push the 7 off the second band.
        QTest::newRow("characters are counted, not bytes")
            << "ı70" << 2 << "- Mor:7 Kahverengi:10 -";
        QTest::newRow("empty") << "" << 3 << "- - - -";
    }
    void findBands() {
        QFETCH(QString, text);
        QFETCH(int, digitBands);
        QFETCH(QString, bands);
        QStringList got;
        // An empty optional becomes a dash, so that the four positions survive the joining.
        for (const auto &b : codes::findBands(text.toStdString(), digitBands))
            got << (b ? qs(ColourTable[b->colour].name) + ':' + qs(b->bandText)
                      : QStringLiteral("-"));
        QCOMPARE(got.join(' '), bands);
    }

    void findBandsTakesAnyBytes() {
        // Malformed UTF-8: every byte is a character of its own, and none selects a colour.
        const std::string junk("\xff\xfe\xc3", 3);
        const auto bands = codes::findBands(junk, 2);
        QVERIFY(!bands[0] && !bands[1]);
        // Three one-byte characters less two digit bands give x 10, which is brown, although no
        // digit could be read.
        QCOMPARE(qs(ColourTable[bands[2]->colour].name), QStringLiteral("Kahverengi"));
    }
};

QTEST_GUILESS_MAIN(ColourTableTest)
#include "test_colour_table.moc"
