// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a reading. Expected values are the usual worked examples of the
// colour codes: yellow violet red gold is 4,7 kΩ ± 5 %; brown black gold 1 Ω; a film capacitor
// marked brown black yellow (104) holds 100 nF.
#include "codes/spoken_reading.h"

#include "unit_text.h"

#include <QTest>
#include <vector>

using namespace codes;

// The functions tested take and return plain text, with a decimal comma, and use empty text for
// "nothing to say". The tests go from the single parts, value and tolerance, to the joined
// reading, and then to the sentence for a value that was typed and found.
class SpokenReading : public QObject {
    Q_OBJECT
private slots:
    // The value is digits times multiplier, in ohms or, for a capacitor, in picofarads, said with
    // the prefix that suits its size. So 47 x 0,01 = 0,47 Ω is said as 470 mΩ, and 15 x 100000 =
    // 1500000 pF as 1,5 µF.
    void values_data() {
        QTest::addColumn<bool>("capacitor");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("yellow violet red: kilo") << false << "47"
                                                 << "100"
                                                 << "4,7 kΩ";
        QTest::newRow("brown black gold: one ohm") << false << "10"
                                                   << "0,1"
                                                   << "1 Ω";
        QTest::newRow("silver multiplier: milliohm") << false << "47"
                                                     << "0,01"
                                                     << "470 mΩ";
        QTest::newRow("five bands, blue: mega") << false << "475"
                                                << "1000000"
                                                << "475 MΩ";
        QTest::newRow("white white white blue: highest") << false << "999"
                                                         << "1000000"
                                                         << "999 MΩ";
        // Zero has no size to pick a prefix by and is said in plain ohms, whatever the multiplier.
        QTest::newRow("zero digits") << false << "00"
                                     << "100"
                                     << "0 Ω";
        QTest::newRow("104: 100 nF") << true << "10"
                                     << "10000"
                                     << "100 nF";
        QTest::newRow("473: 47 nF") << true << "47"
                                    << "1000"
                                    << "47 nF";
        QTest::newRow("155: 1,5 µF") << true << "15"
                                     << "100000"
                                     << "1,5 µF";
        // With either half missing the result is empty, so a half-entered code is never said as a
        // value.
        QTest::newRow("no multiplier yet") << false << "47"
                                           << ""
                                           << "";
        QTest::newRow("no digits yet") << true << ""
                                       << "1000"
                                       << "";
    }
    void values() {
        QFETCH(bool, capacitor);
        QFETCH(QString, digits);
        QFETCH(QString, multiplier);
        QFETCH(QString, spoken);
        const std::string d = digits.toStdString(), m = multiplier.toStdString();
        QCOMPARE(qs(capacitor ? spokenCapacitance(d, m) : spokenResistance(d, m)), spoken);
    }

    // Only the sign and the percentage are kept: the letter in front, the word behind and the
    // space after the percent sign all go, while a decimal comma stays.
    void tolerances_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("gold, lettered") << "J = ± % 5  Tolerans"
                                        << "± %5";
        QTest::newRow("blue, decimal comma") << "C = ± % 0,25 Tolerans"
                                             << "± %0,25";
        QTest::newRow("film capacitor white") << "± % 10 Tolerans"
                                              << "± %10";
        QTest::newRow("nothing chosen") << ""
                                        << "";
        // Words without a percentage count as no tolerance, just as empty text does.
        QTest::newRow("no percentage") << "Tolerans"
                                       << "";
    }
    void tolerances() {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(qs(spokenTolerance(shown.toStdString())), spoken);
    }

    void partsJoined() {
        // Empty parts are skipped together with their comma, so a reading without a value does not
        // begin with one.
        QCOMPARE(qs(spokenReading({"100 nF", "± %10", "250 V"})), QString("100 nF, ± %10, 250 V"));
        QCOMPARE(qs(spokenReading({"", "± %5"})), QString("± %5"));
        QCOMPARE(qs(spokenReading({"", ""})), QString());
    }

    // A found value: yellow violet green brown, brown tolerance is 4,75 kΩ ± 1 %.
    void foundColoursBeforeTheReading() {
        // Brown comes twice, as multiplier and as tolerance (475 x 10 = 4750 Ω, 1 %), and both
        // must be said: repeated colours are not merged.
        const std::vector<std::string> found{"Sarı", "Mor", "Yeşil", "Kahverengi", "Kahverengi"};
        QCOMPARE(qs(spokenWithColours(found, "4,75 kΩ, ± %1")),
                 QString("Sarı, Mor, Yeşil, Kahverengi, Kahverengi: 4,75 kΩ, ± %1"));
        // The colon stands only between colours and a reading. With one of them missing the other
        // is said alone.
        QCOMPARE(qs(spokenWithColours({}, "4,7 kΩ")), QString("4,7 kΩ"));
        QCOMPARE(qs(spokenWithColours(found, "")),
                 QString("Sarı, Mor, Yeşil, Kahverengi, Kahverengi"));
    }

    // The value typed is said first only when the bands show another one.
    void typedValueSaidWhenNotShown() {
        // The arguments are the value typed, the value the bands show, the number of bands, their
        // colours and the reading. Four bands carry two digits, so 4750 can only be shown as 47 x
        // 100 = 4700, and the listener is told of the difference.
        const std::vector<std::string> found{"Sarı", "Mor", "Kırmızı"};
        QCOMPARE(qs(spokenFoundReading("4750", "4700", 4, found, "4,7 kΩ")),
                 QString("4750: 4 bantla Sarı, Mor, Kırmızı: 4,7 kΩ"));
        QCOMPARE(qs(spokenFoundReading("4700", "4700", 4, found, "4,7 kΩ")),
                 QString("Sarı, Mor, Kırmızı: 4,7 kΩ"));
        // The two are compared as numbers, not as text: leading zeros do not make 004700 another
        // value than 4700.
        QCOMPARE(qs(spokenFoundReading("004700", "4700", 5, found, "4,7 kΩ")),
                 QString("Sarı, Mor, Kırmızı: 4,7 kΩ"));
        QCOMPARE(qs(spokenFoundReading("0", "0", 4, {}, "0 Ω")), QString("0 Ω"));
        // Nothing typed, nothing read, or no value shown yet: no claim about the typed value.
        QCOMPARE(qs(spokenFoundReading("", "4700", 4, found, "4,7 kΩ")), QString("4,7 kΩ"));
        // An empty reading silences the colours too, unlike in spokenWithColours. With only the
        // shown value missing, as in the next check, colours and reading are still said.
        QCOMPARE(qs(spokenFoundReading("4750", "4700", 4, found, "")), QString());
        QCOMPARE(qs(spokenFoundReading("4750", "", 4, found, "± %5")),
                 QString("Sarı, Mor, Kırmızı: ± %5"));
    }
};

// These tests only turn text into text, so no application object is made. A test that needs
// widgets or an event loop cannot go here without changing this line.
QTEST_APPLESS_MAIN(SpokenReading)
#include "test_spoken_reading.moc"
