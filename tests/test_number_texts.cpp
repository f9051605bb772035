// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: the eight resistance texts from band texts, both number forms, and the
// stripping of trailing zeros; the portable double conversions (the web build's) against the
// standard library's.
#include "codes/double_chars.h"
#include "codes/number_text.h"
#include "codes/resistance.h"

#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using namespace codes;

// Qt Test runs each slot here as a test and, where a slot has a partner ending in _data, calls it
// once per row that partner adds, with QFETCH pulling the columns by name and type. The slots
// share no state, so order does not matter. Tests of the number texts compare against literals
// written with a decimal comma and grouping points. The two portable tests hold no expected
// results: they run the standard to_chars or from_chars on the same input and demand the same
// outcome.
class NumberTexts : public QObject {
    Q_OBJECT
private slots:
    void resistanceTexts_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QStringList>("texts"); // giga, mega, kilo, ohm, pico, nano, micro, milli
        // 47 x 100 is 4700 ohm. Giga to ohm divide that value, and the other four multiply it:
        // pico is 4700 followed by twelve zeros.
        QTest::newRow("47 x 100: kilo stripped to 4,7")
            << "47"
            << "100" << QStringList{"0,0000047",        "0,0047",        "4,7",        "4700",
                                    "4700000000000000", "4700000000000", "4700000000", "4700000"};
        QTest::newRow("10 x 0,1: gold reads with the decimal comma")
            << "10"
            << "0,1" << QStringList{"0,000000001",   "0,000001",   "0,001",   "1",
                                    "1000000000000", "1000000000", "1000000", "1000"};
        // 0,47 ohm is 0,00000000047 giga; rounding at the tenth decimal turns the 47 into a single
        // 5. Mega still has room for both digits.
        QTest::newRow("47 x 0,01: giga rounded at the tenth decimal")
            << "47"
            << "0,01" << QStringList{"0,0000000005", "0,00000047", "0,00047", "0,47",
                                     "470000000000", "470000000",  "470000",  "470"};
        // 0,01 ohm is 1e-11 giga, which rounds to 0,0000000000, and stripping then removes the
        // zeros and the comma.
        QTest::newRow("01 x 0,01: giga rounds to a bare zero")
            << "01"
            << "0,01" << QStringList{"0",           "0,00000001", "0,00001", "0,01",
                                     "10000000000", "10000000",   "10000",   "10"};
        // Only the kilo text carries a grouping point; the ohm text and the smaller units stay
        // ungrouped. The pico text, 99 followed by eighteen zeros, exceeds the largest 64-bit
        // unsigned integer.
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
        // The milli text is "0", and micro, nano and pico are that text with three, six and nine
        // zeros appended, giving 4, 7 and 10 characters. The zeros are kept rather than collapsed
        // to one.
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
        // Bands are passed as text, so leading zeros as in "01" and "00" reach the function
        // intact.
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
        // Zeros are removed from the end back to the comma, then the comma goes too. The zeros of
        // 99.000 survive because they stand before it; stripping further would change the value to
        // 99.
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
        // The two final zeros go, but the comma they expose is not the first one, so it stays.
        QTest::newRow("only the first comma counts") << "1,0,00"
                                                     << "1,0,";
        // toStdString yields UTF-8, in which the ohm sign takes two bytes; stripping must leave
        // both untouched.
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
        // 3.3 has no exact double, so the text must come from rounding and not from the full
        // binary expansion.
        QTest::newRow("nearest double to 3,3") << 3.3 << "3,3";
        QTest::newRow("large, no exponent") << 999000000000.0 << "999000000000";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("smallest shown") << 0.001 << "0,001";
        QTest::newRow("negative") << -0.047 << "-0,047";
        // The sum is the double 0.30000000000000004; its stray 4 is the 17th significant digit and
        // disappears at 15.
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
        // Ten decimals is one limit on this form: 4.7e-10 keeps only its first digit, rounded up
        // to 5.
        QTest::newRow("rounded at the tenth decimal") << 4.7e-10 << "0,0000000005";
        QTest::newRow("below the last decimal") << 1e-11 << "0,0000000000";
        QTest::newRow("largest kilo value") << 999000.0 << "999.000,0000000000";
        // Ten significant digits is the second limit. All ten are used up by the integer part, so
        // the .5 is rounded away, upwards to 891 where rounding to even would give 890. The
        // decimals are then filled with zeros.
        QTest::newRow("ten significant digits, tie away from zero")
            << 1234567890.5 << "1.234.567.891,0000000000";
        QTest::newRow("negative tie away from zero")
            << -1234567890.5 << "-1.234.567.891,0000000000";
        // Ten decimals alone would keep this value as it is; it is the limit of ten significant
        // digits that rounds it up to 1000000, and grouping must follow the added digit.
        QTest::newRow("carry into a new digit") << 999999.99999999 << "1.000.000,0000000000";
        // The sign of a negative zero is dropped.
        QTest::newRow("negative zero") << -0.0 << "0,0000000000";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "∞";
    }
    void groupedNumberText() {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(codes::groupedNumberText(x)), text);
    }

    // Accepted text is digits with at most one comma, which needs digits after it. Anything else
    // reads as 0.0, so the result alone cannot tell a refused text from a real zero.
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
        // QCOMPARE allows doubles a small relative difference, but against 0.0 it accepts only
        // zero, so the refused rows are checked exactly.
        QCOMPARE(codes::readCommaNumber(text.toStdString()), value);
    }

    // The web build prints doubles through snprintf: every precision the number texts use must
    // give the standard library's text, digit for digit.
    void portableDoubleToText() {
        // Picked for rounding and range: 0.5, 2.5 and 0.125 are exact ties at 0 or 2 decimals,
        // 1e22 is exact as a double while 1e23 is not, 5e-324 is the smallest subnormal, and -0.0
        // must keep its sign.
        std::vector<double> values{0.0,
                                   -0.0,
                                   0.5,
                                   1.5,
                                   2.5,
                                   0.125,
                                   1e-7,
                                   4.7e-9,
                                   0.1,
                                   0.01,
                                   1e22,
                                   1e23,
                                   9.995,
                                   0.0049999,
                                   1e300,
                                   5e-324,
                                   123456789012345678.0,
                                   999999.9999995};
        // Values spread over every exponent, from a fixed seed.
        std::uint64_t state = 0x9e3779b97f4a7c15u;
        for (int i = 0; i < 2000; ++i) {
            // A linear congruential step; unsigned overflow wraps, which supplies the modulus of
            // 2^64.
            state = state * 6364136223846793005u + 1442695040888963407u;
            double v;
            // The mask clears the sign bit and the lowest exponent bit, so the exponent field can
            // never be all ones and v is never infinite or NaN.
            std::uint64_t bits = (state >> 1) & 0x7fefffffffffffffu;
            std::memcpy(&v, &bits, sizeof v);
            // Dividing by the power of two from ilogb leaves a mantissa from 1 up to 2, and ldexp
            // scales it by 2^-60 to 2^59 as i advances. Odd i gives negative values.
            const double spread = std::ldexp(v / std::pow(2.0, std::ilogb(v)), (i % 120) - 60);
            values.push_back(i % 2 ? -spread : spread);
        }
        for (double v : values)
            for (int decimals : {0, 1, 2, 3, 6, 12, 14, 100}) {
                // The longest text is 1e300 in fixed form with 100 decimals: 301 digits, a point
                // and 100 more, 402 characters.
                char a[600], b[600];
                const auto mine = portable::fixedChars(a, a + sizeof a, v, decimals);
                const auto theirs =
                    std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, decimals);
                // Neither function writes a terminating null, so the strings are built from the
                // returned end pointers.
                QCOMPARE(std::string(a, mine.ptr), std::string(b, theirs.ptr));
                const auto mineE = portable::scientificChars(a, a + sizeof a, v, decimals);
                const auto theirsE =
                    std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, decimals);
                QCOMPARE(std::string(a, mineE.ptr), std::string(b, theirsE.ptr));
            }
        // Too small a buffer is refused, as by to_chars; a text that fills it exactly fits.
        char four[4];
        // 12.50 needs five characters.
        QVERIFY(portable::fixedChars(four, four + 4, 12.5, 2).ec == std::errc::value_too_large);
        // 2.25 fills all four bytes, leaving no room for the null that snprintf appends.
        const auto exact = portable::fixedChars(four, four + 4, 2.25, 2);
        QVERIFY(exact.ec == std::errc());
        QCOMPARE(std::string(four, exact.ptr), std::string("2.25"));
    }

    void portableTextToDouble_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << "47";
        QTest::newRow("fraction") << "0.1";
        QTest::newRow("negative") << "-4.7";
        QTest::newRow("exponent") << "4.7e-9";
        QTest::newRow("capital exponent with plus") << "1E+3";
        QTest::newRow("exponent without digits stops before e") << "1e";
        QTest::newRow("exponent sign without digits") << "1e+";
        QTest::newRow("point first") << ".5";
        QTest::newRow("point last") << "5.";
        QTest::newRow("trailing text") << "12ab";
        // Just below the midpoint between two neighbouring doubles, so the lower one, 0.3, is
        // nearest. Rounding first to 17 digits gives 0.30000000000000002, which lies above the
        // midpoint and would yield the upper one.
        QTest::newRow("many digits, rounded once") << "0.30000000000000001665334536";
        QTest::newRow("overflow") << "1e400";
        QTest::newRow("underflow to zero") << "1e-400";
        QTest::newRow("subnormal") << "4e-320";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("infinity spelled out") << "-Infinity";
        QTest::newRow("not a number") << "nan";
        QTest::newRow("empty") << "";
        QTest::newRow("minus alone") << "-";
        QTest::newRow("point alone") << ".";
        // strtod would skip the blank and accept a plus sign; from_chars does neither.
        QTest::newRow("leading blank refused") << " 1";
        QTest::newRow("plus sign refused") << "+1";
        // The default format has no hexadecimal, so reading stops at the x with value 0, where
        // strtod would return 16.
        QTest::newRow("hexadecimal read as its zero") << "0x10";
    }
    void portableTextToDouble() {
        QFETCH(QString, text);
        const std::string s = text.toStdString();
        // from_chars leaves its output alone when nothing can be parsed, so starting both at -1
        // also checks that the portable version does not write on failure.
        double mine = -1, theirs = -1;
        const auto a = portable::doubleFromChars(s.data(), s.data() + s.size(), mine);
        const auto b = std::from_chars(s.data(), s.data() + s.size(), theirs);
        // The offsets show how much text was consumed: "12ab" must stop after 2 characters in
        // both.
        QCOMPARE(a.ptr - s.data(), b.ptr - s.data());
        QVERIFY(a.ec == b.ec);
        // NaN is the one case not compared by bytes, since its bit patterns may differ. For the
        // rest, memcmp demands identical bits, stricter than the tolerance of QCOMPARE.
        if (std::isnan(theirs))
            QVERIFY(std::isnan(mine));
        else
            QCOMPARE(std::memcmp(&mine, &theirs, sizeof mine), 0);
    }
};

// Supplies a main that needs no display. The moc output is included below because the Q_OBJECT
// class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(NumberTexts)
#include "test_number_texts.moc"
