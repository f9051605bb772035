// SPDX-License-Identifier: GPL-3.0-or-later
// The other markings on the bench, in codes/: the two-character code of SMD ceramic capacitors,
// the codes of tantalum and electrolytic capacitors, ceramic dielectric codes, the military
// inductor colour code and the printed code of SMD inductors. Each table's expected values are
// the worked examples and tables of public references, named beside the rows:
//   [marsport]   marsport.org.uk/smd/chipcap.htm (SMD ceramic and electrolytic codes)
//   [gfa]        gfaelectronics.com/electronics/smtcapacitormarks.htm
//   [nic]        NIC Components' marking guide, as tabulated on edaboard.co.uk (EIA-198-D)
//   [ok1rr]      ok1rr.com, SMD chip capacitor marking system
//   [pl]         elektronika24.pl, SMD electrolytic capacitor codes
//   [teh]        a TEH series tantalum chip datasheet's marking table (4 to 35 V)
//   [kemet-se]   electronics.stackexchange question 29848 (Kemet tantalum "107")
//   [aac]        forum.allaboutcircuits.com thread 153236 ("33 6V", "G106")
//   [smekni]     smekni.com, capacitor code and colour markings (two-line "15 / 35V")
//   [holystone]  Holy Stone MLCC general introduction (dielectric tables)
//   [ti]         TI application report SLAA701 (class 2 code table)
//   [wiki]       Wikipedia's ceramic capacitor tables, as quoted on element14 community
//   [rian]       riansanderson.blogspot.com, EIA temperature coefficients (class 2)
//   [learnabout] learnabout-electronics.org, inductor colour codes (military code)
//   [alvistec]   alvistec.com, inductor colour code guide
//   [rfcafe]     rfcafe.com, inductor colour codes
//   [tdk]        TDK's inductor marking FAQ on forum.digikey.com
//   [ctc]        ctccoils.com, inductance value representations
//   [imd]        industrialmonitordirect.com, SMD inductor identification
//   [eia-v]      the EIA voltage code table as published on oriedza.blogspot.com (0G to 3A),
//                and jestineyong.com's "about capacitor coding" (2A102K, 1H, 2D, 2T)
// Qt Test first: moc fails on the standard library's concepts when <compare> (through
// decimal.h) is the first header it meets.
#include <QTest>

#include "codes/capacitor_markings.h"
#include "codes/colour_names.h"
#include "codes/e_series.h"
#include "codes/inductor_markings.h"
#include "codes/number_scan.h"
#include "codes/part_value.h"

#include "run_tool.h"
#include "unit_text.h"

using namespace codes;

namespace {

// Builds significand x 10^exponent exactly, so dec(47, 7) is 470 000 000 and dec(472, -1) is 47.2.
// The optional from Decimal::of is dereferenced without a check, so a call must pass arguments
// that of() accepts.
Decimal dec(std::uint64_t significand, int exponent) { return *Decimal::of(significand, exponent); }

// JSON written with ' for ", so that the expected lines stay readable.
QString json(const char *single) {
    // The replacement covers every apostrophe, so an expected line cannot hold a real one. The
    // text is decoded as UTF-8 first because the lines carry Turkish colour names such as 'Altın'.
    return QString::fromUtf8(single).replace(QLatin1Char('\''), QLatin1Char('"'));
}

// An absent value becomes the empty string while a value of zero still prints as "0". That lets an
// empty column in a data table mean "the reader gave nothing" and be compared with QCOMPARE like
// any other text.
QString number(const std::optional<Decimal> &v) { return v ? qs(jsonNumber(*v)) : QString(); }

// The order of the names is the order of the bands, which decides what each band means to the
// reader. Names are separated by blanks, so a colour has to be a single word.
std::vector<Colour> coloursOf(const QString &names) {
    std::vector<Colour> out;
    // colourNamed's result is dereferenced unchecked, so each name in a row must be one it knows.
    // A misspelt colour in the table would not show up as a refused reading; it would be undefined
    // behaviour here.
    for (const QString &n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(*colourNamed(n.toStdString()));
    return out;
}

// Every E24 value times 10^power for the powers given, in the unit the caller scales to.
template <typename Check> void forEveryE24(int lowestPower, int highestPower, Check check) {
    // Both bounds are included, so a call makes (highest - lowest + 1) x 24 checks. The table
    // holds its values as hundreds, hence power - 2: 470 at power 0 gives 470 x 10^-2 = 4.7, and
    // at power 3 gives 4700. A check macro that fails inside the lambda returns from the lambda
    // alone; the loop goes on to the next value and the test is still recorded as failed.
    for (int power = lowestPower; power <= highestPower; ++power)
        for (std::uint16_t v : kE24)
            check(dec(v, power - 2));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot named like a test with _data added fills the table for that test, which then runs once per
// row, so the two names must stay in step. The class keeps no members: each test builds what it
// needs, and the rows are the only input. Most tests pair a reader with rows of accepted and
// refused markings; the round trips feed a code writer's output back to the reader.
class BenchMarkings : public QObject {
    Q_OBJECT
private slots:
    // The whole letter table as [marsport] and [gfa] print it (they agree), one letter with
    // multiplier 1 each: the letter's figure x 10 pF.
    void twoCharacterLetterTable() {
        // One letter and its figure per entry. Case matters: A is 1.0 and a is 2.5. The 24
        // upper-case letters carry the 24 E24 values, which is why twoCharacterRoundTrip can
        // expect an exact code for each of them.
        const char *table = "A1.0 B1.1 C1.2 D1.3 E1.5 F1.6 G1.8 H2.0 J2.2 K2.4 L2.7 M3.0 N3.3 "
                            "P3.6 Q3.9 R4.3 S4.7 T5.1 U5.6 V6.2 W6.8 X7.5 Y8.2 Z9.1 "
                            "a2.5 b3.5 d4.0 e4.5 f5.0 m6.0 n7.0 t8.0 y9.0";
        for (const QString &entry : QString::fromLatin1(table).split(QLatin1Char(' '))) {
            // The digit 1 stands for x10, so "S1" has to read as 4.7 x 10 = 47 pF.
            const std::string code = entry.left(1).toStdString() + "1";
            const TwoCharacterResult r = readTwoCharacterCode(code);
            // This has to come before the comparison below, which dereferences the reading. The
            // code is passed as the message because the table is walked in a plain loop, with no
            // row name to show which letter failed.
            QVERIFY2(r.reading, code.c_str());
            // The expected figure goes through a double, where 1.1 x 10 is not exactly 11.
            // QString::number rounds to six significant digits by default, so it still prints "11"
            // and matches the decimal text of the reading.
            QCOMPARE(qs(jsonNumber(r.reading->picofarads)),
                     QString::number(entry.mid(1).toDouble() * 10));
        }
    }

    void twoCharacterCodes_data() {
        // The literals in the rows below are plain char pointers; Qt Test turns them into QString,
        // so the columns must be declared as QString for the types to agree.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picofarads"); // empty: refused
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("other");
        // The digit is the power of ten: S is 4.7 and 3 is 10^3, so 4700 pF.
        QTest::newRow("S3 4,7 nF [marsport][gfa]") << "S3"
                                                   << "4700"
                                                   << ""
                                                   << "";
        QTest::newRow("A1 10 pF [gfa]") << "A1"
                                        << "10"
                                        << ""
                                        << "";
        QTest::newRow("J5 0,22 µF [gfa]") << "J5"
                                          << "220000"
                                          << ""
                                          << "";
        QTest::newRow("A5 100 nF [ok1rr]") << "A5"
                                           << "100000"
                                           << ""
                                           << "";
        QTest::newRow("T6 5,1 µF [nic]") << "T6"
                                         << "5100000"
                                         << ""
                                         << "";
        // Digit 9 breaks the pattern of the powers: it means 10^-1, not 10^9. So Z9 is 9.1 x 0.1 =
        // 0.91 pF.
        QTest::newRow("9 is x0,1 [gfa]") << "Z9"
                                         << "0.91"
                                         << ""
                                         << "";
        // Digit 8 is still an ordinary power: 1.0 x 10^8 pF, which is 100 µF. It is the highest
        // multiplier, as 9 is taken for x0.1.
        QTest::newRow("8 is x10^8 [gfa]") << "A8"
                                          << "100000000"
                                          << ""
                                          << "";
        // With three characters the first is the maker and the last two are the code: A2 is 1.0 x
        // 10^2 = 100 pF.
        QTest::newRow("maker K: KA2 100 pF Kemet [marsport]") << "KA2"
                                                              << "100"
                                                              << "Kemet"
                                                              << "";
        QTest::newRow("maker N: NA5 Novacap [ok1rr]") << "NA5"
                                                      << "100000"
                                                      << "Novacap"
                                                      << "";
        // A maker letter without a known name does not spoil the reading. The value is still given
        // and makerName stays empty, so a caller must be ready for an empty name.
        QTest::newRow("unknown maker letter") << "QA2"
                                              << "100"
                                              << ""
                                              << "";
        QTest::newRow("lower case a 2,5 [marsport][gfa][nic]") << "a3"
                                                               << "2500"
                                                               << ""
                                                               << "";
        // The references disagree on b, so the reading carries both: 3.5 x 100 = 350 as the main
        // value and 3.0 x 100 = 300 in otherPicofarads.
        QTest::newRow("b: 3,5, or 3,0 by [nic]") << "b2"
                                                 << "350"
                                                 << ""
                                                 << "300";
        // c shares its figure with b but has a single reading, so otherPicofarads must stay empty
        // here. The same goes for g and y, which both stand for 9.0.
        QTest::newRow("c 3,5 [nic]") << "c2"
                                     << "350"
                                     << ""
                                     << "";
        QTest::newRow("y 9,0 [marsport][gfa]") << "y1"
                                               << "90"
                                               << ""
                                               << "";
        QTest::newRow("g 9,0 [nic]") << "g1"
                                     << "90"
                                     << ""
                                     << "";
        // Blanks at either end are ignored, so the length rules apply to the code itself and not
        // to the text as typed.
        QTest::newRow("blanks around") << " S3 "
                                       << "4700"
                                       << ""
                                       << "";
        QTest::newRow("no I [gfa]") << "I5"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("no O [gfa]") << "O5"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("letter not in the table") << "h5"
                                                 << ""
                                                 << ""
                                                 << "";
        // The order is fixed as letter, then digit. A digit followed by a letter is the shape of a
        // capacitor voltage code, which voltageCoded reads.
        QTest::newRow("digit first") << "5A"
                                     << ""
                                     << ""
                                     << "";
        // The last two characters, A5, would read as 100 nF on their own. The whole is refused
        // because the character in front is not a letter.
        QTest::newRow("maker must be a letter") << "1A5"
                                                << ""
                                                << ""
                                                << "";
        QTest::newRow("no digit") << "AA"
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("too long") << "KAA5"
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("one character") << "A"
                                       << ""
                                       << ""
                                       << "";
        // Ä takes two bytes in UTF-8, so this text is three bytes long, the length of a code with
        // a maker letter. The row makes sure that a reader working on bytes does not take the
        // first of them for a maker.
        QTest::newRow("UTF-8 letter") << "Ä5"
                                      << ""
                                      << ""
                                      << "";
    }
    void twoCharacterCodes() {
        QFETCH(QString, code);
        QFETCH(QString, picofarads);
        QFETCH(QString, maker);
        QFETCH(QString, other);
        const TwoCharacterResult r = readTwoCharacterCode(code.toStdString());
        // A refused code gives an empty string, which matches the empty picofarads column, so
        // accepted and refused rows share this one comparison.
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->picofarads)) : QString(), picofarads);
        // A result holds either a reading or an error text: the error must be empty exactly when
        // there is a reading.
        QCOMPARE(r.error.empty(), r.reading.has_value());
        // Refused rows end here, since makerName and otherPicofarads below exist on a reading
        // alone.
        if (!r.reading)
            return;
        QCOMPARE(qs(r.reading->makerName), maker);
        QCOMPARE(number(r.reading->otherPicofarads), other);
    }

    void twoCharacterEncoding_data() {
        QTest::addColumn<QString>("picofarads");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nearest"); // empty when the code is exact
        QTest::newRow("4,7 nF S3 [marsport]") << "4700"
                                              << "S3"
                                              << "";
        QTest::newRow("0,22 µF J5 [gfa]") << "220000"
                                          << "J5"
                                          << "";
        // 3.5 is not an E24 value, so no upper-case letter fits and a lower-case one is used. Both
        // b and c read as 3.5; the writer has to settle on b.
        QTest::newRow("3,5 pF: lower case b [marsport][gfa]") << "3.5"
                                                              << "b0"
                                                              << "";
        QTest::newRow("9 pF: y rather than g") << "9"
                                               << "y0"
                                               << "";
        // b can also mean 3.0, but M means just that, so the writer must choose M. Written as b0,
        // the value would read back as 3.5.
        QTest::newRow("3 pF: upper-case M, not b") << "3"
                                                   << "M0"
                                                   << "";
        // For values under 1 pF the writer uses digit 9: 1.0 x 10^-1 is A9. There is no other way
        // to write a power below zero.
        QTest::newRow("0,1 pF: 9 for x0,1") << "0.1"
                                            << "A9"
                                            << "";
        // 4750 has three figures and no letter for them. The neighbours are e3 with 4500 and S3
        // with 4700; S3 is 50 away against 250, so it is offered as the nearest.
        QTest::newRow("three figures: nearest") << "4750"
                                                << "S3"
                                                << "4700";
        // The nearest code can lie in the next decade: Z3 is 9100, 800 away, while A4 is 10 000,
        // just 100 away. A search kept to one multiplier digit would miss it.
        QTest::newRow("past Z to the next A") << "9900"
                                              << "A4"
                                              << "10000";
        // The smallest value the table can write is 1.0 x 0.1 pF. Anything below is answered with
        // that end of the table as the nearest code, not with a failure.
        QTest::newRow("below the table") << "0.05"
                                         << "A9"
                                         << "0.1";
        // The largest value is 9.1 x 10^8 pF, so 10^9 pF gets Z8 as its nearest code.
        QTest::newRow("above the table") << "1000000000"
                                         << "Z8"
                                         << "910000000";
    }
    void twoCharacterEncoding() {
        QFETCH(QString, picofarads);
        QFETCH(QString, code);
        QFETCH(QString, nearest);
        const CodeFor c = twoCharacterCodeFor(*scanNumber(picofarads.toStdString()));
        // The writer fills code for an exact match and nearestCode otherwise. The row's empty
        // nearest column tells which of the two to compare.
        QCOMPARE(qs(nearest.isEmpty() ? c.code : c.nearestCode), code);
        // Also run for the exact rows, where both sides must be empty: an exact code may not bring
        // a nearest value with it.
        QCOMPARE(number(c.nearest), nearest);
    }

    // Every E24 value from 0,1 pF to 910 µF has a code, which reads back as the value.
    void twoCharacterRoundTrip() {
        int count = 0;
        // Powers -1 to 8 are the ten multiplier digits, with 9 standing for -1, so the loop uses
        // every digit the code has.
        forEveryE24(-1, 8, [&](const Decimal &pf) {
            const CodeFor c = twoCharacterCodeFor(pf);
            QVERIFY2(!c.code.empty(), qPrintable(qs(commaText(pf))));
            const TwoCharacterResult r = readTwoCharacterCode(c.code);
            // The reading is tested before it is used; && stops at a missing one. The values are
            // compared as Decimal and not as text, so no rounding can hide a difference.
            QVERIFY2(r.reading && r.reading->picofarads == pf, c.code.c_str());
            ++count;
        });
        // Ten powers of 24 values each. A value whose check fails returns before the count is
        // raised, so the count also shows that the loop really ran over the full range.
        QCOMPARE(count, 240);
    }

    void electrolyticCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picofarads"); // empty: refused
        QTest::addColumn<QString>("volts");
        QTest::addColumn<bool>("seven");
        // The digits count in picofarads: 47 x 10^5 = 4 700 000 pF, or 4.7 µF. The letter gives
        // the voltage, A for 10 V.
        QTest::newRow("A475 4,7 µF 10 V [marsport][pl]") << "A475"
                                                         << "4700000"
                                                         << "10" << false;
        QTest::newRow("letter after: 475A") << "475A"
                                            << "4700000"
                                            << "10" << false;
        QTest::newRow("G106 10 µF 4 V [aac]") << "G106"
                                              << "10000000"
                                              << "4" << false;
        // Lower-case e is 2.5 V and upper-case E, further down, is 25 V. Folding the case before
        // the lookup would make the voltage wrong by a factor of ten.
        QTest::newRow("e 2,5 V [pl]") << "e105"
                                      << "1000000"
                                      << "2.5" << false;
        QTest::newRow("J 6,3 V [pl][teh]") << "J226"
                                           << "22000000"
                                           << "6.3" << false;
        QTest::newRow("C 16 V [pl][teh]") << "C106"
                                          << "10000000"
                                          << "16" << false;
        QTest::newRow("D 20 V [pl][teh]") << "D335"
                                          << "3300000"
                                          << "20" << false;
        QTest::newRow("E 25 V, not e [pl][teh]") << "E105"
                                                 << "1000000"
                                                 << "25" << false;
        QTest::newRow("V 35 V [pl][teh]") << "V225"
                                          << "2200000"
                                          << "35" << false;
        QTest::newRow("H 50 V [pl]") << "H104"
                                     << "100000"
                                     << "50" << false;
        // Three digits without a voltage letter are still a code: 47 x 10^4 = 470 000 pF. The
        // value is given and volts stays absent.
        QTest::newRow("474 alone [teh]") << "474"
                                         << "470000"
                                         << "" << false;
        // 10 x 10^7 pF = 100 µF. A last digit of 7 is accepted, but sevenAsMultiplier is set so
        // that a caller can tell the user how it was taken.
        QTest::newRow("107: 7 as multiplier, 100 µF [kemet-se]") << "107"
                                                                 << "100000000"
                                                                 << "" << true;
        QTest::newRow("A107 100 µF 10 V [aac]") << "A107"
                                                << "100000000"
                                                << "10" << true;
        // Beside a voltage a plain number counts in microfarads, not picofarads: 47 µF is 47 000
        // 000 pF.
        QTest::newRow("47 16V") << "47 16V"
                                << "47000000"
                                << "16" << false;
        // The printed 6 is reported as 6 V. It is not raised to 6.3 V, which is what the letter J
        // and the code 0J give.
        QTest::newRow("33 6V [aac]") << "33 6V"
                                     << "33000000"
                                     << "6" << false;
        QTest::newRow("10 6V [marsport]") << "10 6V"
                                          << "10000000"
                                          << "6" << false;
        QTest::newRow("15 35V [smekni]") << "15 35V"
                                         << "15000000"
                                         << "35" << false;
        // Two digits behind the µ are a voltage, so this is 47 µF at 16 V. One digit there is a
        // decimal instead, as the row for 4µ7 shows.
        QTest::newRow("47µ16") << "47µ16"
                               << "47000000"
                               << "16" << false;
        // The Greek letter mu and the micro sign look alike but are different characters in
        // Unicode, and both must be understood.
        QTest::newRow("Greek mu, V behind") << "47μ16V"
                                            << "47000000"
                                            << "16" << false;
        QTest::newRow("u and F") << "47uF16"
                                 << "47000000"
                                 << "16" << false;
        QTest::newRow("4,7µF 35V") << "4,7µF 35V"
                                   << "4700000"
                                   << "35" << false;
        // The voltage may also be a two-character code: 1C is 10^1 x 1.6 = 16 V. It goes by the
        // table that voltageCodes_data lists.
        QTest::newRow("two-character voltage code [eia-v]") << "47 1C"
                                                            << "47000000"
                                                            << "16" << false;
        QTest::newRow("voltage code 0J, with a unit") << "220µ 0J"
                                                      << "220000000"
                                                      << "6.3" << false;
        // Three digits next to a voltage are microfarads too. Taken as a code, 100 would be 10 x
        // 10^0 = 10 pF; here it has to be 100 µF. In 6V3 the V takes the place of the decimal
        // point.
        QTest::newRow("6V3: V for the point") << "100 6V3"
                                              << "100000000"
                                              << "6.3" << false;
        // With a single digit behind the µ the letter is the decimal point: 4.7 µF, and no voltage
        // is claimed.
        QTest::newRow("4µ7: one digit is the point") << "4µ7"
                                                     << "4700000"
                                                     << "" << false;
        QTest::newRow("2µ2 50V") << "2µ2 50V"
                                 << "2200000"
                                 << "50" << false;
        QTest::newRow("B is no voltage letter") << "B475"
                                                << ""
                                                << "" << false;
        // The multiplier digit ends at 7. An 8 would mean 47 x 10^8 pF = 4700 µF and is refused.
        QTest::newRow("third digit 8") << "A478"
                                       << ""
                                       << "" << false;
        // A code with the value zero is refused even though its letter is known, so a reading
        // always has a capacitance above zero in these rows.
        QTest::newRow("zero") << "A000"
                              << ""
                              << "" << false;
        // Without a voltage beside it a two-digit number could be anything, so it is not assumed
        // to be microfarads as in "47 16V".
        QTest::newRow("bare number without voltage") << "47"
                                                     << ""
                                                     << "" << false;
        QTest::newRow("not a voltage") << "47 16X"
                                       << ""
                                       << "" << false;
        // The value can be read but 0 V is no rating, and the marking is refused as a whole
        // instead of being returned without its voltage.
        QTest::newRow("voltage zero") << "47 0V"
                                      << ""
                                      << "" << false;
        QTest::newRow("four digits") << "A4750"
                                     << ""
                                     << "" << false;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << false;
    }
    void electrolyticCodes() {
        QFETCH(QString, code);
        QFETCH(QString, picofarads);
        QFETCH(QString, volts);
        QFETCH(bool, seven);
        const ElectrolyticResult r = readElectrolyticCode(code.toStdString());
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->picofarads)) : QString(), picofarads);
        // As with the ceramic codes, the error text and the reading exclude each other, and one of
        // the two must be there.
        QCOMPARE(r.error.empty(), r.reading.has_value());
        if (!r.reading)
            return;
        // volts is optional on a reading that succeeded. An empty column therefore checks that no
        // voltage was made up for codes such as 474 and 4µ7.
        QCOMPARE(number(r.reading->volts), volts);
        QCOMPARE(r.reading->sevenAsMultiplier, seven);
    }

    // Every E24 value from 10 pF to 990 µF at every voltage of the letter table: the chip code
    // reads back as the value and voltage.
    void electrolyticRoundTrip() {
        // These are the nine voltage letters. The message for an unknown letter lists the same
        // ones, as forPeople checks, so a new letter has to be added in both places.
        const char letters[] = {'e', 'G', 'J', 'A', 'C', 'D', 'E', 'V', 'H'};
        for (char letter : letters) {
            const Decimal volts = *voltageLettered(letter);
            // Powers 1 to 8 run from 10 pF, written 100, to 910 µF, written 917. These are the
            // multiplier digits 0 to 7, which is the range the reader accepts.
            forEveryE24(1, 8, [&](const Decimal &pf) {
                const ElectrolyticCode c = electrolyticCodeFor(pf, volts);
                QCOMPARE(c.voltageLetter, letter);
                // The letter is put in front here. The reader also takes it behind the digits,
                // which the row for 475A covers.
                const std::string code = std::string(1, c.voltageLetter) + c.digits.code;
                const ElectrolyticResult r = readElectrolyticCode(code);
                QVERIFY2(r.reading && r.reading->picofarads == pf && r.reading->volts == volts,
                         code.c_str());
            });
        }
        // 47 x 10^7 pF is 470 µF, so the two figures and the power become the three digits
        // directly: 477.
        QCOMPARE(electrolyticCodeFor(dec(47, 7), dec(16, 0)).digits.code, std::string("477"));
        // Both halves fail on purpose: 63 V has no letter, and 4 pF lies below the smallest code,
        // 100, which is 10 pF. The two are reported apart, as '\0' for the letter and a nearest
        // value for the digits, so a caller has to test both.
        const ElectrolyticCode none = electrolyticCodeFor(dec(4, 0), dec(63, 0));
        QCOMPARE(none.voltageLetter, '\0');
        QCOMPARE(number(none.digits.nearest), QStringLiteral("10"));
    }

    // The two-character voltage codes of film and electrolytic capacitors [eia-v].
    void voltageCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("volts"); // empty: no code
        // The digit is a power of ten and the letter a figure: 2A is 10^2 x 1.0 = 100 V, 1J is
        // 10^1 x 6.3 = 63 V, 3A is 10^3 x 1.0 = 1000 V. One letter keeps its figure under each
        // digit: J gives 6.3, 63 and 630 V.
        const char *const rows[][2] = {
            {"0G", "4"},   {"0L", "5.5"}, {"0J", "6.3"}, {"1A", "10"},  {"1C", "16"},
            {"1E", "25"},  {"1H", "50"},  {"1J", "63"},  {"1K", "80"},  {"2A", "100"},
            {"2Q", "110"}, {"2B", "125"}, {"2T", "150"}, {"2C", "160"}, {"2Z", "180"},
            {"2D", "200"}, {"2P", "220"}, {"2E", "250"}, {"2F", "315"}, {"2V", "350"},
            {"2G", "400"}, {"2W", "450"}, {"2H", "500"}, {"2J", "630"}, {"3A", "1000"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << row[0] << row[1];
        // Unlike the voltage letters of tantalum chips, where e and E differ, these codes exist in
        // upper case alone.
        QTest::newRow("lower case is no code") << "2a"
                                               << "";
        // The digits go from 0 to 3. A 4 would make this 10 000 V, and it is refused.
        QTest::newRow("no fifth power of ten") << "4A"
                                               << "";
        QTest::newRow("I is no figure") << "2I"
                                        << "";
        // The same two kinds of character the other way round mean a capacitance: A2 is 100 pF to
        // readTwoCharacterCode. The order is what keeps the two codes apart.
        QTest::newRow("letter first is the SMD ceramic code") << "A2"
                                                              << "";
        QTest::newRow("three characters") << "2AA"
                                          << "";
    }
    void voltageCodes() {
        QFETCH(QString, code);
        QFETCH(QString, volts);
        // voltageCoded gives no error text, just an absent value, which number() turns into the
        // empty string of the refused rows.
        QCOMPARE(number(voltageCoded(code.toStdString())), volts);
    }

    // A film capacitor's code with its rated voltage, in every order it is printed.
    void voltageMarkings_data() {
        QTest::addColumn<QString>("marking");
        QTest::addColumn<QString>("picofarads"); // empty: refused
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("code");
        // Three parts without a separator: 2A is 100 V, 104 is 10 x 10^4 = 100 000 pF and J is ±5
        // %. The voltage code must be split off first, or the digits would run together.
        QTest::newRow("code in front [eia-v]") << "2A104J"
                                               << "100000"
                                               << "5"
                                               << "100"
                                               << "2A";
        QTest::newRow("code in front, a blank") << "2A 104J"
                                                << "100000"
                                                << "5"
                                                << "100"
                                                << "2A";
        QTest::newRow("code behind, a blank") << "104J 2A"
                                              << "100000"
                                              << "5"
                                              << "100"
                                              << "2A";
        // Directly behind the tolerance letter, 2A has to be recognised as a voltage code. The J
        // before it marks where the value ends.
        QTest::newRow("code behind the letter") << "104J2A"
                                                << "100000"
                                                << "5"
                                                << "100"
                                                << "2A";
        // When the volts are written out the voltageCode stays empty, so a caller can tell a
        // printed 100V from a decoded 2A although both give 100 V.
        QTest::newRow("volts written out, no blank") << "104J100V"
                                                     << "100000"
                                                     << "5"
                                                     << "100"
                                                     << "";
        QTest::newRow("volts written out, a blank") << "104K 63V"
                                                    << "100000"
                                                    << "10"
                                                    << "63"
                                                    << "";
        QTest::newRow("50 V [eia-v]") << "1H474K"
                                      << "470000"
                                      << "10"
                                      << "50"
                                      << "1H";
        QTest::newRow("1 nF 100 V [eia-v]") << "2A102K"
                                            << "1000"
                                            << "10"
                                            << "100"
                                            << "2A";
        QTest::newRow("kilovolts") << "474K 1kV"
                                   << "470000"
                                   << "10"
                                   << "1000"
                                   << "";
        // The tolerance letter may be missing. The reading still succeeds with tolerance absent,
        // not with some usual figure filled in.
        QTest::newRow("no tolerance letter") << "2E 473"
                                             << "47000"
                                             << ""
                                             << "250"
                                             << "2E";
        // The value need not be a three-digit code: n is the decimal point here, so 4n7 is 4700
        // pF, and J still gives the tolerance.
        QTest::newRow("a value with its unit") << "4n7J 400V"
                                               << "4700"
                                               << "5"
                                               << "400"
                                               << "";
        // In front of the value, 2V is the voltage code 10^2 x 3.5 = 350 V.
        QTest::newRow("a V code in front: 350 V") << "2V104J"
                                                  << "100000"
                                                  << "5"
                                                  << "350"
                                                  << "2V";
        // Behind the value the same shape means plain volts. 1V is one volt here, not the code
        // 10^1 x 3.5 = 35 V, so the side on which a digit and V stand decides the reading.
        QTest::newRow("a V behind: volts written out") << "104J 1V"
                                                       << "100000"
                                                       << "5"
                                                       << "1"
                                                       << "";
        // 1A is a valid voltage code for 10 V, but 47 is neither a three-digit code nor a value
        // with a unit, so the whole marking is refused.
        QTest::newRow("two digits beside a code are no code") << "1A 47"
                                                              << ""
                                                              << ""
                                                              << ""
                                                              << "";
        QTest::newRow("volts without V are no volts") << "104K 63"
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "";
        // 104J is a good capacitor code, but this reader wants a voltage with it. It has to refuse
        // it so that a plain code is not reported as a marking with a voltage.
        QTest::newRow("code alone is no marking") << "104J"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "";
        QTest::newRow("not a voltage code") << "2I104J"
                                            << ""
                                            << ""
                                            << ""
                                            << "";
    }
    void voltageMarkings() {
        QFETCH(QString, marking);
        QFETCH(QString, picofarads);
        QFETCH(QString, tolerance);
        QFETCH(QString, volts);
        QFETCH(QString, code);
        const VoltageMarkingResult r = readVoltageMarking(marking.toStdString());
        QCOMPARE(r.reading ? number(r.reading->capacitor.picofarads) : QString(), picofarads);
        QCOMPARE(r.error.empty(), r.reading.has_value());
        if (!r.reading)
            return;
        // The tolerance is optional within a reading that succeeded, so it is tested before its
        // percent is read.
        const auto &t = r.reading->capacitor.tolerance;
        QCOMPARE(t ? number(t->percent) : QString(), tolerance);
        QCOMPARE(number(r.reading->volts), volts);
        QCOMPARE(qs(r.reading->voltageCode), code);
    }

    void dielectrics_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("code"); // empty: refused
        QTest::addColumn<int>("dielectricClass");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // Changing a row means knowing its class first, as plus and minus change their meaning
        // with it: for class 2 they are the two limits of the capacitance change in percent, for
        // class 1 the coefficient with its sign and the tolerance around it.
        QTest::addColumn<QString>("plus");  // class 2 change, or class 1 coefficient
        QTest::addColumn<QString>("minus"); // class 2 change, or class 1 tolerance in ppm/K
        // For class 2 each character has its own meaning: X is -55 °C, 7 is +125 °C and R is ±15
        // %. The following rows change one or two of them at a time, so a wrong entry can be
        // traced to its character.
        QTest::newRow("X7R [holystone][ti][wiki]") << "X7R"
                                                   << "X7R" << 2 << -55 << 125 << "15"
                                                   << "15";
        QTest::newRow("X5R [holystone]") << "X5R"
                                         << "X5R" << 2 << -55 << 85 << "15"
                                         << "15";
        QTest::newRow("X7E 4,7 % [holystone]") << "X7E"
                                               << "X7E" << 2 << -55 << 125 << "4.7"
                                               << "4.7";
        // The change need not be the same both ways, which is why it is kept as two figures. The
        // downward limit is written without a sign: 82 means -82 %.
        QTest::newRow("Y5V +22/-82 [holystone][ti]") << "Y5V"
                                                     << "Y5V" << 2 << -30 << 85 << "22"
                                                     << "82";
        QTest::newRow("Z5U +22/-56 [holystone][ti]") << "Z5U"
                                                     << "Z5U" << 2 << 10 << 85 << "22"
                                                     << "56";
        QTest::newRow("X8R 150 °C [ti][wiki]") << "X8R"
                                               << "X8R" << 2 << -55 << 150 << "15"
                                               << "15";
        QTest::newRow("X6S 105 °C ±22 [ti]") << "X6S"
                                             << "X6S" << 2 << -55 << 105 << "22"
                                             << "22";
        QTest::newRow("Y5P ±10 [wiki]") << "Y5P"
                                        << "Y5P" << 2 << -30 << 85 << "10"
                                        << "10";
        QTest::newRow("Z2D 45 °C ±3,3 [wiki][rian]") << "Z2D"
                                                     << "Z2D" << 2 << 10 << 45 << "3.3"
                                                     << "3.3";
        QTest::newRow("Y9T 200 °C +22/-33 [holystone][ti]") << "Y9T"
                                                            << "Y9T" << 2 << -30 << 200 << "22"
                                                            << "33";
        // The reading gives the code in its usual upper case, whatever was typed.
        QTest::newRow("lower case") << "x7r"
                                    << "X7R" << 2 << -55 << 125 << "15"
                                    << "15";
        // Class 1 has no temperature range, so lowest and highest are fillers here and are not
        // compared. The coefficient must print as "0" and not "-0", so tempcoNegative has to be
        // false for a zero.
        QTest::newRow("C0G 0 ±30 [holystone][wiki]") << "C0G"
                                                     << "C0G" << 1 << 0 << 0 << "0"
                                                     << "30";
        // NP0 is another name for the same ceramic, and the reading reports C0G. A caller that
        // wants to show what was typed must keep the input itself.
        QTest::newRow("NP0 is C0G [holystone]") << "NP0"
                                                << "C0G" << 1 << 0 << 0 << "0"
                                                << "30";
        QTest::newRow("COG typed with O") << "COG"
                                          << "C0G" << 1 << 0 << 0 << "0"
                                          << "30";
        // For class 1 the figure and the multiplier are apart: U is 7.5 and 2 is -100, so -750
        // ppm/K, with J for ±120. In the S3K row 3 is -1000, so 3.3 becomes -3300.
        QTest::newRow("U2J -750 ±120 [holystone]") << "U2J"
                                                   << "U2J" << 1 << 0 << 0 << "-750"
                                                   << "120";
        QTest::newRow("P2H -150 ±60 [wiki]") << "P2H"
                                             << "P2H" << 1 << 0 << 0 << "-150"
                                             << "60";
        QTest::newRow("S3K -3300 ±250 [wiki][holystone]") << "S3K"
                                                          << "S3K" << 1 << 0 << 0 << "-3300"
                                                          << "250";
        // The multiplier digit carries the sign: 7 is +100, so M7G is +100 ppm/K where a 2 would
        // give -100.
        QTest::newRow("M7G +100 ±30 [holystone]") << "M7G"
                                                  << "M7G" << 1 << 0 << 0 << "100"
                                                  << "30";
        QTest::newRow("B5G +0,3: a letter only in [wiki]") << "B5G"
                                                           << "B5G" << 1 << 0 << 0 << "0.3"
                                                           << "30";
        // N and P followed by a number give the coefficient directly, N for negative and P for
        // positive. No tolerance is stated, so tempcoTolerancePpm must be absent and not zero.
        QTest::newRow("N750: coefficient alone") << "N750"
                                                 << "N750" << 1 << 0 << 0 << "-750"
                                                 << "";
        QTest::newRow("P100") << "P100"
                              << "P100" << 1 << 0 << 0 << "100"
                              << "";
        // The sources give +45 °C to different digits. The reader refuses 3 instead of choosing,
        // while 2 is accepted in the Z2D row.
        QTest::newRow("3: +45 °C only in [holystone]; 2 in [wiki][rian]") << "X3R"
                                                                          << "" << 0 << 0 << 0 << ""
                                                                          << "";
        QTest::newRow("W is no low temperature") << "W7R"
                                                 << "" << 0 << 0 << 0 << ""
                                                 << "";
        QTest::newRow("Q is no change letter") << "X7Q"
                                               << "" << 0 << 0 << 0 << ""
                                               << "";
        QTest::newRow("X is no tolerance letter") << "C0X"
                                                  << "" << 0 << 0 << 0 << ""
                                                  << "";
        // A value such as 100n must not pass for a dielectric, as the split into value and
        // dielectric relies on telling the two apart.
        QTest::newRow("a value is no dielectric") << "100n"
                                                  << "" << 0 << 0 << 0 << ""
                                                  << "";
        QTest::newRow("N alone") << "N"
                                 << "" << 0 << 0 << 0 << ""
                                 << "";
        QTest::newRow("empty") << ""
                               << "" << 0 << 0 << 0 << ""
                               << "";
    }
    void dielectrics() {
        QFETCH(QString, word);
        QFETCH(QString, code);
        QFETCH(int, dielectricClass);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        const DielectricResult r = readDielectricCode(word.toStdString());
        // dielectricNamed and readDielectricCode must accept the same words. A caller may use the
        // first to recognise a word and the second to get the reason for a refusal.
        QCOMPARE(dielectricNamed(word.toStdString()).has_value(), r.reading.has_value());
        QCOMPARE(r.reading ? qs(r.reading->code) : QString(), code);
        QCOMPARE(r.error.empty(), r.reading.has_value());
        if (!r.reading)
            return;
        const Dielectric &d = *r.reading;
        QCOMPARE(d.dielectricClass, dielectricClass);
        // A dielectric fills the members of its own class, so the branch picks which ones to
        // compare. The temperatures are left out for class 1.
        if (dielectricClass == 2) {
            QCOMPARE(d.lowestCelsius, lowest);
            QCOMPARE(d.highestCelsius, highest);
            QCOMPARE(qs(jsonNumber(d.changePlusPercent)), plus);
            QCOMPARE(qs(jsonNumber(d.changeMinusPercent)), minus);
        } else {
            // The coefficient is stored as a magnitude with a separate flag for the sign. Reading
            // tempcoPpm alone would turn U2J's -750 into +750, so the two are put together before
            // the comparison.
            QCOMPARE((d.tempcoNegative ? QStringLiteral("-") : QString()) +
                         qs(jsonNumber(d.tempcoPpm)),
                     plus);
            QCOMPARE(d.tempcoTolerancePpm ? QString::number(*d.tempcoTolerancePpm) : QString(),
                     minus);
        }
    }

    // The value, then the dielectric: one split for the CLI and the tools window.
    void valueThenDielectric_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");       // empty: none read
        QTest::addColumn<QString>("picofarads"); // empty: no value
        QTest::addColumn<QString>("error");      // a part of it; empty: none
        QTest::newRow("value and class 2") << "100n X7R"
                                           << "X7R"
                                           << "100000"
                                           << "";
        // Upper and lower case, extra blanks between the words and blanks at the ends are all
        // accepted, and 104 is read as a printed code for 100 000 pF.
        QTest::newRow("printed code, lower case") << " 104  x7r "
                                                  << "X7R"
                                                  << "100000"
                                                  << "";
        // Just the last word is taken for the dielectric. What stands before it, "4,7nF J", goes
        // to the value reader as a whole, blank included.
        QTest::newRow("value with its unit and letter") << "4,7nF J C0G"
                                                        << "C0G"
                                                        << "4700"
                                                        << "";
        // A dielectric without a value is a complete answer: no picofarads and no error.
        QTest::newRow("code alone") << "NP0"
                                    << "C0G"
                                    << ""
                                    << "";
        // Here an error and a dielectric come together. A caller that looks at dielectric alone
        // would miss that the value was not understood, so the error must be checked as well.
        QTest::newRow("value unread") << "100x X7R"
                                      << "X7R"
                                      << ""
                                      << "\"100x\"";
        // A decimal without a unit could be meant in microfarads or picofarads, so the message
        // asks for the unit instead of guessing.
        QTest::newRow("bare capacitor decimal") << "0,1 X7R"
                                                << "X7R"
                                                << ""
                                                << "birimiyle yazın";
        // 100n could be read by itself, but with a last word that is no dielectric no value is
        // given either. The message names the word at fault.
        QTest::newRow("last word no dielectric") << "100n X9Q"
                                                 << ""
                                                 << ""
                                                 << "\"X9Q\"";
        QTest::newRow("a value alone") << "4k7"
                                       << ""
                                       << ""
                                       << "dielektrik kodu değil";
    }
    void valueThenDielectric() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, picofarads);
        QFETCH(QString, error);
        const std::string typed = text.toStdString();
        const ValueThenDielectric r = readValueThenDielectric(typed);
        QCOMPARE(r.dielectric ? qs(r.dielectric->code) : QString(), code);
        QCOMPARE(r.picofarads ? qs(jsonNumber(*r.picofarads)) : QString(), picofarads);
        // The column holds a part of the message, so the wording around it can change without
        // touching the rows. An empty column is stricter: there must be no error at all.
        QVERIFY2(error.isEmpty() ? r.error.empty() : qs(r.error).contains(error), r.error.c_str());
    }

    void militaryInductors_data() {
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QString>("microhenries"); // empty: refused
        QTest::addColumn<QString>("tolerance");
        // Gold between the two figures is the decimal point, so red gold red is 2.2. The third
        // band is then a figure and not a multiplier. With no fourth band the tolerance is absent.
        QTest::newRow("red gold red 2,2 µH [learnabout][alvistec]") << "kırmızı altın kırmızı"
                                                                    << "2.2"
                                                                    << "";
        // Gold in front puts the point before both figures: .47 µH.
        QTest::newRow("gold yellow violet 0,47 µH [learnabout][alvistec]") << "altın sarı mor"
                                                                           << "0.47"
                                                                           << "";
        // Without a gold point the third band is the multiplier: 27 x 10^3 = 27 000 µH.
        QTest::newRow("red violet orange 27 000 µH [learnabout][alvistec]") << "kırmızı mor turuncu"
                                                                            << "27000"
                                                                            << "";
        // The leading silver band marks the military code and has no value of its own. It is
        // dropped, and the rest reads as 2.2 µH with gold for ±5 %.
        QTest::newRow("wide silver and tolerance") << "gümüş kırmızı altın kırmızı altın"
                                                   << "2.2"
                                                   << "5";
        // Silver means something else at the end: as the last band it is a tolerance of ±10 %. Its
        // place, not its colour, decides.
        QTest::newRow("tolerance without the silver") << "kırmızı altın kırmızı gümüş"
                                                      << "2.2"
                                                      << "10";
        QTest::newRow("black ±20 [learnabout]") << "gümüş sarı mor siyah siyah"
                                                << "47"
                                                << "20";
        QTest::newRow("brown ±1 [learnabout][rfcafe]")
            << "gümüş kahverengi siyah kırmızı kahverengi"
            << "1000"
            << "1";
        // With figures in both digit bands, gold in the third is the multiplier x0.1: 62 x 0.1 =
        // 6.2 µH. It is not a decimal point, so goldPoint describes the other way of writing.
        QTest::newRow("gold third: x0,1 by [rfcafe]'s table") << "gümüş mavi kırmızı altın kırmızı"
                                                              << "6.2"
                                                              << "2";
        QTest::newRow("two points") << "altın altın kırmızı"
                                    << ""
                                    << "";
        // Gold twice is fine when the places differ: the third band is x0.1, giving 22 x 0.1 = 2.2
        // µH, and the fourth is ±5 %.
        QTest::newRow("gold third and gold tolerance") << "kırmızı kırmızı altın altın"
                                                       << "2.2"
                                                       << "5";
        // After a gold point the third band has to be a figure, and gold is none. It cannot be the
        // multiplier x0.1 as well.
        QTest::newRow("gold point, gold third") << "kırmızı altın altın"
                                                << ""
                                                << "";
        QTest::newRow("silver in a digit band") << "kırmızı gümüş kırmızı"
                                                << ""
                                                << "";
        QTest::newRow("blue multiplier [learnabout]") << "kırmızı kırmızı mavi"
                                                      << ""
                                                      << "";
        QTest::newRow("green tolerance") << "kırmızı kırmızı kırmızı yeşil"
                                         << ""
                                         << "";
        // Gold, black, black would be .00 µH. Each band is allowed in its place, but a value of
        // zero is refused.
        QTest::newRow("zero") << "altın siyah siyah"
                              << ""
                              << "";
        QTest::newRow("two bands") << "kırmızı kırmızı"
                                   << ""
                                   << "";
        QTest::newRow("six bands") << "gümüş kırmızı kırmızı kırmızı altın altın"
                                   << ""
                                   << "";
    }
    void militaryInductors() {
        QFETCH(QString, bands);
        QFETCH(QString, microhenries);
        QFETCH(QString, tolerance);
        const MilitaryInductorResult r = readMilitaryInductorBands(coloursOf(bands));
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->microhenries)) : QString(), microhenries);
        QCOMPARE(r.error.empty(), r.reading.has_value());
        // The guard keeps tolerancePercent from being read on a refused row.
        if (r.reading)
            QCOMPARE(number(r.reading->tolerancePercent), tolerance);
    }

    // Every E24 value from 0,1 µH to 910 000 µH: the value bands read back as the value, with a
    // gold point below 10 µH.
    void militaryRoundTrip() {
        forEveryE24(-1, 5, [&](const Decimal &uh) {
            const auto bands = militaryValueBandsFor(uh);
            // The result is an optional list of bands, dereferenced below, so this check must come
            // first.
            QVERIFY2(bands, qPrintable(qs(commaText(uh))));
            const MilitaryInductorResult r = readMilitaryInductorBands(*bands);
            QVERIFY2(r.reading && r.reading->microhenries == uh, qPrintable(qs(commaText(uh))));
            // The gold point has to be used exactly below 10 µH: 9.1 is written with gold in the
            // middle, while 10 is brown, black and a multiplier band of black.
            QCOMPARE(r.reading->goldPoint, uh < dec(1, 1));
        });
        // Three values that have no bands: 0.047 µH is too small for two figures behind the point,
        // 1 000 000 µH is just above the largest value, and 47.2 has three figures. The writer
        // gives nothing for them, where the SMD code writers offer a nearest code.
        QVERIFY(!militaryValueBandsFor(dec(47, -3)));
        QVERIFY(!militaryValueBandsFor(dec(1, 6)));
        QVERIFY(!militaryValueBandsFor(dec(472, -1)));
    }

    void inductorCodes_data() {
        // Values go in as henries while the code counts in microhenries, so each row also checks
        // the shift by six powers of ten.
        QTest::addColumn<QString>("henries");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nearest"); // henries; empty when exact
        QTest::newRow("101 100 µH [tdk][imd]") << "0.0001"
                                               << "101"
                                               << "";
        // The last digit is a multiplier and not part of the number: 100 is 10 x 10^0 = 10 µH, and
        // 100 µH is 101.
        QTest::newRow("100 10 µH [tdk][imd]") << "0.00001"
                                              << "100"
                                              << "";
        // Below 10 µH there is no multiplier digit for the value, so R takes the place of the
        // decimal point in microhenries.
        QTest::newRow("4R7 4,7 µH [tdk][imd]") << "0.0000047"
                                               << "4R7"
                                               << "";
        QTest::newRow("102 1 mH [imd]") << "0.001"
                                        << "102"
                                        << "";
        QTest::newRow("272 2,7 mH [ctc]") << "0.0027"
                                          << "272"
                                          << "";
        QTest::newRow("R27 0,27 µH [ctc]") << "0.00000027"
                                           << "R27"
                                           << "";
        // N counts in nanohenries and also serves as the decimal point, as 2N7 for 2.7 nH shows.
        QTest::newRow("27N 27 nH [ctc]") << "0.000000027"
                                         << "27N"
                                         << "";
        QTest::newRow("2N7 2,7 nH [ctc]") << "0.0000000027"
                                          << "2N7"
                                          << "";
        // 47.4 µH has three figures; 47 is the closest value with two, and it is written 470
        // because its multiplier is 10^0.
        QTest::newRow("three figures: nearest") << "0.0000474"
                                                << "470"
                                                << "0.000047";
        QTest::newRow("below 1 nH") << "0.0000000001"
                                    << "1N0"
                                    << "0.000000001";
        // The largest code is 996: 99 x 10^6 µH = 99 H. Unlike the two-character capacitor code,
        // the digits are not tied to the E24 values, so the end is 99 and not 91.
        QTest::newRow("above 99 H") << "1000"
                                    << "996"
                                    << "99";
    }
    void inductorCodes() {
        QFETCH(QString, henries);
        QFETCH(QString, code);
        QFETCH(QString, nearest);
        // scanNumber's result is dereferenced unchecked, so the henries column must hold plain
        // numbers that it can read.
        const CodeFor c = inductorCodeFor(*scanNumber(henries.toStdString()));
        QCOMPARE(qs(nearest.isEmpty() ? c.code : c.nearestCode), code);
        QCOMPARE(number(c.nearest), nearest);
    }

    // Every E24 value from 1 nH to 91 H: the code written reads back as the value through the one
    // value reader, which reads inductor codes in microhenries.
    void inductorRoundTrip() {
        int count = 0;
        forEveryE24(-9, 1, [&](const Decimal &henries) {
            const CodeFor c = inductorCodeFor(henries);
            QVERIFY2(!c.code.empty(), qPrintable(qs(commaText(henries))));
            // The kind must be given because the same digits mean different things for different
            // parts. For an inductor the reader takes 100 as 10 µH and returns the value in
            // henries, ready to compare with the input.
            const PartValueResult r = readPartValue(c.code, PartKind::Inductor);
            QVERIFY2(r.reading && r.reading->value == henries,
                     qPrintable(qs(c.code) + QStringLiteral(": ") + qs(r.error)));
            ++count;
        });
        // Eleven powers, -9 to 1, of 24 values each. The count guards against a loop that ends
        // early or checks nothing.
        QCOMPARE(count, 264);
    }

    // vakro-kod's forms for these markings, as programs see them: one JSON line per input, and a
    // status of 1 with the message when an input is not understood.
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("status");
        // The JSON is compared as whole text, so the order of the keys, the spacing and the
        // newline at the end are part of what programs may rely on.
        QTest::newRow("smdkond, maker [marsport]")
            << QStringList{"smdkond", "--json", "KA2"}
            << json("{'input': 'KA2', 'picofarads': 100, 'maker': 'K', 'maker_name': 'Kemet'}\n")
            << 0;
        QTest::newRow("smdkond b, both readings")
            << QStringList{"smdkond", "--json", "b2"}
            << json("{'input': 'b2', 'picofarads': 350, 'other_picofarads': 300}\n") << 0;
        QTest::newRow("smdkond --kodla 0,22 µF [gfa]")
            << QStringList{"smdkond", "--json", "--kodla", "220n"}
            << json("{'input': '220n', 'picofarads': 220000, 'code': 'J5'}\n") << 0;
        // Read as a printed code 470 would be 47 pF. Encoding takes it as 470 pF, which gives S2,
        // 4.7 x 10^2.
        QTest::newRow("smdkond --kodla, a bare number is pF, not a code")
            << QStringList{"smdkond", "--json", "--kodla", "470"}
            << json("{'input': '470', 'picofarads': 470, 'code': 'S2'}\n") << 0;
        // An inexact value uses other keys: nearest_code and nearest_picofarads stand in place of
        // code, so a program cannot mistake the nearest code for an exact one.
        QTest::newRow("smdkond --kodla, nearest")
            << QStringList{"smdkond", "--json", "--kodla", "4750"}
            << json("{'input': '4750', 'picofarads': 4750, 'nearest_code': 'S3', "
                    "'nearest_picofarads': 4700}\n")
            << 0;
        QTest::newRow("tantal A475 [marsport][pl]")
            << QStringList{"tantal", "--json", "A475"}
            << json("{'input': 'A475', 'picofarads': 4700000, 'volts': 10, 'voltage_letter': "
                    "'A'}\n")
            << 0;
        // multiplier_exponent appears for a last digit of 7 and is absent from the rows for A475
        // and 47 16V. There are no volts because none are printed.
        QTest::newRow("tantal 107 [kemet-se]")
            << QStringList{"tantal", "--json", "107"}
            << json("{'input': '107', 'picofarads': 100000000, 'multiplier_exponent': 7}\n") << 0;
        QTest::newRow("tantal, value and voltage")
            << QStringList{"tantal", "--json", "47 16V"}
            << json("{'input': '47 16V', 'picofarads': 47000000, 'volts': 16}\n") << 0;
        // Neither meaning is chosen: they differ by a factor of a thousand, so the tool prints
        // nothing to standard output and ends with 1.
        QTest::newRow("tantal, 1,000 16V is 1000 µF to some and 1 µF to others")
            << QStringList{"tantal", "1,000 16V"} << "" << 1;
        QTest::newRow("kondansator with its voltage code [eia-v]")
            << QStringList{"kondansator", "--json", "2A104J"}
            << json("{'input': '2A104J', 'picofarads': 100000, 'tolerance_percent': 5, 'volts': "
                    "100, 'voltage_code': '2A'}\n")
            << 0;
        // The key voltage_code is left out when the volts are printed in full, matching the empty
        // voltageCode of the reader.
        QTest::newRow("kondansator, volts written out")
            << QStringList{"kondansator", "--json", "104K 63V"}
            << json("{'input': '104K 63V', 'picofarads': 100000, 'tolerance_percent': 10, "
                    "'volts': 63}\n")
            << 0;
        QTest::newRow("kondansator, neither code nor voltage")
            << QStringList{"kondansator", "2I104J"} << "" << 1;
        // The limits follow from the value and the change: 100 000 pF less 15 % is 85 000 and plus
        // 15 % is 115 000. They need a value, so the NP0 row, which has none, shows no such keys.
        QTest::newRow("dielektrik X7R with a value [holystone]")
            << QStringList{"dielektrik", "--json", "100n X7R"}
            << json("{'input': '100n X7R', 'code': 'X7R', 'class': 2, 'lowest_celsius': -55, "
                    "'highest_celsius': 125, 'change_plus_percent': 15, 'change_minus_percent': "
                    "15, 'picofarads': 100000, 'minimum_picofarads': 85000, "
                    "'maximum_picofarads': 115000}\n")
            << 0;
        QTest::newRow("dielektrik NP0 [holystone]")
            << QStringList{"dielektrik", "--json", "NP0"}
            << json("{'input': 'NP0', 'code': 'C0G', 'class': 1, 'tempco_ppm_per_k': 0, "
                    "'tempco_tolerance_ppm_per_k': 30}\n")
            << 0;
        // The dielectric itself is readable, but the tool does not print half an answer: an error
        // in the value makes the input fail as a whole.
        QTest::newRow("dielektrik, unreadable value")
            << QStringList{"dielektrik", "100x X7R"} << "" << 1;
        QTest::newRow("smdbobin --kodla 47 nH [ctc]")
            << QStringList{"smdbobin", "--json", "--kodla", "47n"}
            << json("{'input': '47n', 'microhenries': 0.047, 'code': '47N'}\n") << 0;
        // A bare number to encode is microhenries, as the code counts: never read as a code.
        QTest::newRow("smdbobin --kodla, bare three digits")
            << QStringList{"smdbobin", "--json", "--kodla", "100"}
            << json("{'input': '100', 'microhenries': 100, 'code': '101'}\n") << 0;
        // A comma is accepted as the decimal mark in the input, which is echoed as typed. The JSON
        // number has to use a point.
        QTest::newRow("smdbobin --kodla, bare with a comma")
            << QStringList{"smdbobin", "--json", "--kodla", "4,7"}
            << json("{'input': '4,7', 'microhenries': 4.7, 'code': '4R7'}\n") << 0;
        // K is carried over to the code as text: 10 µH is 100, and with the letter 100K. Read
        // back, that gives ±10 %, as the row for 100K shows.
        QTest::newRow("smdbobin --kodla keeps the tolerance letter typed")
            << QStringList{"smdbobin", "--json", "--kodla", "10uK"}
            << json("{'input': '10uK', 'microhenries': 10, 'code': '100K'}\n") << 0;
        QTest::newRow("smdbobin --kodla, 1,000 is a thousand to some: asks again")
            << QStringList{"smdbobin", "--kodla", "1,000"} << "" << 1;
        QTest::newRow("smdbobin --kodla, zero")
            << QStringList{"smdbobin", "--kodla", "0"} << "" << 1;
        QTest::newRow("smdbobin with a tolerance letter")
            << QStringList{"smdbobin", "--json", "100K"}
            << json("{'input': '100K', 'microhenries': 10, 'tolerance_percent': 10}\n") << 0;
        // The three arguments are one part, so they are joined into a single input. For most other
        // forms each argument is an input of its own.
        QTest::newRow("askeribobin [learnabout]")
            << QStringList{"askeribobin", "--json", "altın", "sarı", "mor"}
            << json("{'input': 'altın sarı mor', 'microhenries': 0.47, 'bands': ['Altın', 'Sarı', "
                    "'Mor']}\n")
            << 0;
        QTest::newRow("askeribobin, two points")
            << QStringList{"askeribobin", "altın", "altın", "kırmızı"} << "" << 1;
        // The inductor chart's black tolerance band is ±20 %, as on the military code.
        QTest::newRow("bobin, black tolerance band")
            << QStringList{"bobin", "--json", "kırmızı", "mor", "kahverengi", "siyah"}
            << json("{'input': 'kırmızı mor kahverengi siyah', 'microhenries': 270, "
                    "'tolerance_percent': 20, 'bands': ['Kırmızı', 'Mor', 'Kahverengi', "
                    "'Siyah']}\n")
            << 0;
        // EIA-96 has no index 97, and a letter after two digits is its multiplier, never a
        // tolerance letter: no 97 Ω.
        QTest::newRow("smd 97A, no EIA-96 index") << QStringList{"smd", "97A"} << "" << 1;
        // J would be ±5 % on a code that has a multiplier digit. Behind two digits it stands in
        // the place of the EIA-96 multiplier, where it has no meaning.
        QTest::newRow("smd 10J, no EIA-96 letter") << QStringList{"smd", "10J"} << "" << 1;
        QTest::newRow("smd 97, two digits") << QStringList{"smd", "97"} << "" << 1;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(int, status);
        const Run r = run(args);
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, status);
        // The error stream must be silent on success and must say something on failure. Rows that
        // fail therefore need no column for the message; the exact wording is checked in
        // forPeople.
        QCOMPARE(r.err.isEmpty(), status == 0);
    }

    // The forms for people: the lines a reader sees for the references' examples.
    void forPeople() {
        // Three inputs in one run give one line each, in the order typed. The value below 0.1 µH
        // is shown in nanohenries with the microhenries in brackets, and text for people uses a
        // decimal comma where the JSON has a point.
        QCOMPARE(run({"smdbobin", "101", "4R7", "47N"}).out,
                 QStringLiteral("101: 100 µH\n4R7: 4,7 µH\n47N: 47 nH (0,047 µH)\n"));
        // The extra lines explain the reading: that the gold band was taken as the decimal point,
        // and that there is no tolerance band.
        QCOMPARE(run({"askeribobin", "kırmızı", "altın", "kırmızı"}).out,
                 QStringLiteral("kırmızı altın kırmızı: 2,2 µH\n  altın bant ondalık noktası\n"
                                "  tolerans bandı yok\n"));
        // Here the downward change is shown with its minus sign, though the reading stores it as
        // 82. The percent sign stands before the number, as Turkish writes it.
        QCOMPARE(run({"dielektrik", "Y5V"}).out,
                 QStringLiteral("Y5V: sınıf 2 seramik\n  -30 °C ile +85 °C arasında kapasite "
                                "değişimi +%22 / -%82\n"));
        // Both code writers read a value alike, and say the reader's reason when they cannot.
        for (const char *form : {"smdkond", "kondansator"}) {
            // 1F could be one farad, or 1 pF with F as its tolerance letter. The message shows how
            // to write each meaning, and both forms must give the same words.
            QCOMPARE(run({form, "--kodla", "1F"}).err,
                     QString::fromUtf8("vakro-kod: \"1F\": belirsiz: farad için 1 F ya da 1F0, kod "
                                       "için 1pF F yazın\n"));
            // A bare whole number is picofarads, but "0,1" on a drawing is 0,1 µF: never 0,1 pF.
            QCOMPARE(run({form, "--kodla", "0,1"}).err,
                     QString::fromUtf8("vakro-kod: \"0,1\": birimi olmayan sayı; birimiyle yazın "
                                       "(0,1u, 4,7n)\n"));
        }
        // Both orders of the marking have to give the same lines below the echoed input. The
        // voltage code is named on a line of its own, so the reader can see where the 100 V came
        // from.
        QCOMPARE(run({"kondansator", "2A104J", "104J 2A"}).out,
                 QString::fromUtf8("2A104J: 100 nF ± %5, 100 V\n  100000 pF = 100 nF = 0,1 µF\n"
                                   "  gerilim kodu 2A\n104J 2A: 100 nF ± %5, 100 V\n  100000 pF = "
                                   "100 nF = 0,1 µF\n  gerilim kodu 2A\n"));
        // A voltage code alone has no value: refused, with what it says.
        QCOMPARE(run({"kondansator", "2A"}).err,
                 QString::fromUtf8("vakro-kod: \"2A\": bilinmeyen tolerans harfi \"A\"; gerilim "
                                   "kodu olarak 100 V\n"));
        // The message lists the nine letters that are accepted, with e and E both present. The
        // list has to match the letters that voltageLettered knows.
        QCOMPARE(run({"tantal", "B475"}).err,
                 QStringLiteral("vakro-kod: \"B475\": \"B\" gerilim harfi değil (e G J A C D E V "
                                "H)\n"));
    }
};

QTEST_GUILESS_MAIN(BenchMarkings)
#include "test_bench_markings.moc"
