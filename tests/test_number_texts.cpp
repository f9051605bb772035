// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: the eight resistance texts from band texts, both number forms, and the
// stripping of trailing zeros.
#include "codes/number_text.h"
#include "codes/resistance.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace codes;

class NumberTexts : public QObject {
    Q_OBJECT
private slots:
    void resistanceTexts_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QStringList>("texts"); // giga, mega, kilo, ohm, pico, nano, micro, milli
        QTest::newRow("47 x 100: kilo stripped to 4,7")
            << "47"
            << "100" << QStringList{"0,0000047",        "0,0047",        "4,7",        "4700",
                                    "4700000000000000", "4700000000000", "4700000000", "4700000"};
        QTest::newRow("10 x 0,1: gold reads with the decimal comma")
            << "10"
            << "0,1" << QStringList{"0,000000001",   "0,000001",   "0,001",   "1",
                                    "1000000000000", "1000000000", "1000000", "1000"};
        QTest::newRow("47 x 0,01: giga rounded at the tenth decimal")
            << "47"
            << "0,01" << QStringList{"0,0000000005", "0,00000047", "0,00047", "0,47",
                                     "470000000000", "470000000",  "470000",  "470"};
        QTest::newRow("01 x 0,01: giga rounds to a bare zero")
            << "01"
            << "0,01" << QStringList{"0",           "0,00000001", "0,00001", "0,01",
                                     "10000000000", "10000000",   "10000",   "10"};
        QTest::newRow("99 x 1000000: thousands point")
            << "99"
            << "1000000" << QStringList{"0,099",
                                        "99",
                                        "99.000",
                                        "99000000",
                                        "99000000000000000000",
                                        "99000000000000000",
                                        "99000000000000",
                                        "99000000000"};
        QTest::newRow("00 x 1: zero, with zeros appended below milli")
            << "00"
            << "1" << QStringList{"0", "0", "0", "0", "0000000000", "0000000", "0000", "0"};
        QTest::newRow("999 x 1000000: largest five-band value")
            << "999"
            << "1000000"
            << QStringList{"0,999",
                           "999",
                           "999.000",
                           "999000000",
                           "999000000000000000000",
                           "999000000000000000",
                           "999000000000000",
                           "999000000000"};
        QTest::newRow("100 x 10: three digits")
            << "100"
            << "10" << QStringList{"0,000001",         "0,001",         "1",          "1000",
                                   "1000000000000000", "1000000000000", "1000000000", "1000000"};
    }
    void resistanceTexts() {
        QFETCH(QString, digits);
        QFETCH(QString, multiplier);
        QFETCH(QStringList, texts);
        const auto got = codes::resistanceTexts(digits.toStdString(), multiplier.toStdString());
        QStringList shown;
        for (const auto &t : got)
            shown << QString::fromStdString(t);
        QCOMPARE(shown, texts);
    }

    void stripTrailingZeros_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("fraction zeros") << "4,7000000000"
                                        << "4,7";
        QTest::newRow("grouping point stays") << "99.000,0000000000"
                                              << "99.000";
        QTest::newRow("all zeros") << "0,0000000000"
                                   << "0";
        QTest::newRow("nothing to strip") << "0,0000000047"
                                          << "0,0000000047";
        QTest::newRow("trailing comma") << "5,"
                                        << "5";
        QTest::newRow("no comma") << "4700"
                                  << "4700";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma alone") << ","
                                     << "";
        QTest::newRow("zeros before the comma stay") << "100"
                                                     << "100";
        QTest::newRow("only the first comma counts") << "1,0,00"
                                                     << "1,0,";
        QTest::newRow("non-ASCII text") << "Ω,50"
                                        << "Ω,5";
    }
    void stripTrailingZeros() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(QString::fromStdString(StripTrailingZeros(in.toStdString())), out);
    }

    void generalNumberText_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 4700.0 << "4700";
        QTest::newRow("fraction") << 0.47 << "0,47";
        QTest::newRow("nearest double to 3,3") << 3.3 << "3,3";
        QTest::newRow("large, no exponent") << 999000000000.0 << "999000000000";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("smallest shown") << 0.001 << "0,001";
        QTest::newRow("negative") << -0.047 << "-0,047";
        QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << "0,3";
        QTest::newRow("huge stays positional") << 1e20 << "100000000000000000000";
        QTest::newRow("tiny stays positional") << 1.5e-7 << "0,00000015";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    }
    void generalNumberText() {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(codes::generalNumberText(x)), text);
    }

    void groupedNumberText_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("ten decimals") << 4.7 << "4,7000000000";
        QTest::newRow("grouped integer") << 99000.0 << "99.000,0000000000";
        QTest::newRow("small") << 0.0000047 << "0,0000047000";
        QTest::newRow("rounded at the tenth decimal") << 4.7e-10 << "0,0000000005";
        QTest::newRow("below the last decimal") << 1e-11 << "0,0000000000";
        QTest::newRow("largest kilo value") << 999000.0 << "999.000,0000000000";
        QTest::newRow("ten significant digits, tie away from zero")
            << 1234567890.5 << "1.234.567.891,0000000000";
        QTest::newRow("negative tie away from zero")
            << -1234567890.5 << "-1.234.567.891,0000000000";
        QTest::newRow("carry into a new digit") << 999999.99999999 << "1.000.000,0000000000";
        QTest::newRow("negative zero") << -0.0 << "0,0000000000";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "∞";
    }
    void groupedNumberText() {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(codes::groupedNumberText(x)), text);
    }

    void readCommaNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("gold") << "0,1" << 0.1;
        QTest::newRow("silver") << "0,01" << 0.01;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("comma alone") << "," << 0.0;
        QTest::newRow("letters") << "4x" << 0.0;
        QTest::newRow("point is not the separator") << "0.1" << 0.0;
        QTest::newRow("large multiplier") << "1000000" << 1e6;
        QTest::newRow("exponent") << "1e3" << 0.0;
        QTest::newRow("comma and exponent") << "4,7e2" << 0.0;
        QTest::newRow("minus sign") << "-4" << 0.0;
        QTest::newRow("plus sign") << "+4" << 0.0;
        QTest::newRow("trailing comma") << "47," << 0.0;
        QTest::newRow("two commas") << "0,1,2" << 0.0;
        QTest::newRow("blank") << " 47" << 0.0;
        QTest::newRow("infinity spelled out") << "inf" << 0.0;
    }
    void readCommaNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(codes::readCommaNumber(text.toStdString()), value);
    }
};

QTEST_GUILESS_MAIN(NumberTexts)
#include "test_number_texts.moc"
