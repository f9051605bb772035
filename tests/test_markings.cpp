// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod's rules in codes/: colour bands both ways (IEC 60062), the standard series (IEC 60063),
// SMD resistor codes (three and four digits, R notation, EIA-96 as in Vishay's and Yageo's
// marking guides) and ceramic capacitor codes (EIA-198); and the program as a whole, run on
// strings: its messages, its JSON and its exit statuses.
#include "cli/tool.h"
#include "codes/colour_names.h"
#include "codes/e_series.h"
#include "codes/number_scan.h"
#include "codes/printed_codes.h"
#include "codes/resistor_bands.h"

#include "run_tool.h"
#include "unit_text.h"

#include <QTest>
#include <sstream>

using namespace codes;

namespace {

// Turns a row's space-separated colour names into bands in reading order, first band first. The
// optional from colourNamed is dereferenced unchecked, so a row may only use names colourNamed
// knows, and a name may not contain a space. Repeated spaces add no band, because empty parts are
// skipped.
std::vector<Colour> coloursOf(const QString &names) {
    std::vector<Colour> out;
    for (const QString &n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(*colourNamed(n.toStdString()));
    return out;
}

// JSON written with ' for " and ` for an escaped \", so that the expected lines stay readable.
QString json(const char *single) {
    // An expected line therefore cannot contain a literal apostrophe or backtick. For example
    // {'input': 'x`1'} becomes {"input": "x\"1"}. The bytes are read as UTF-8 because the expected
    // messages contain Turkish letters.
    return QString::fromUtf8(single)
        .replace(QLatin1Char('\''), QLatin1Char('"'))
        .replace(QLatin1Char('`'), QStringLiteral("\\\""));
}

} // namespace

// QtTest calls each private slot as a test. A slot with the suffix _data runs first and fills a
// table, and the slot of the same name then runs once for each row, fetching columns by the exact
// name and type they were declared with. A failed QCOMPARE or QVERIFY returns from the slot, so a
// check on an optional also protects the dereferences after it. The slots share no state: the
// early ones call the rules in codes directly, the later ones go through run() and look at output,
// error text and status.
class Markings : public QObject {
    Q_OBJECT
private slots:
    // The colour travels through the table as an int and is cast back to Colour in the test, so
    // both ends must keep using int.
    void colourNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("colour");
        QTest::newRow("table's own") << "Kırmızı" << int(Kirmizi);
        QTest::newRow("upper case Turkish") << "KIRMIZI" << int(Kirmizi);
        QTest::newRow("without Turkish letters") << "gumus" << int(Gumus);
        QTest::newRow("English") << "Violet" << int(Mor);
        QTest::newRow("English, other spelling") << "gray" << int(Gri);
        QTest::newRow("colourless") << "none" << int(Renksiz);
        QTest::newRow("pink") << "Pembe" << int(Pembe);
        QTest::newRow("initials, as labels print them") << "Kı" << int(Kirmizi);
        QTest::newRow("initials without Turkish letters") << "ki" << int(Kirmizi);
        QTest::newRow("initials, upper case") << "KA" << int(Kahverengi);
        QTest::newRow("initials of Sarı, not Siyah") << "sa" << int(Sari);
        QTest::newRow("initials of Gümüş, folded") << "gu" << int(Gumus);
        QTest::newRow("initials of Gri, not green or grey") << "gr" << int(Gri);
    }
    void colourNames() {
        QFETCH(QString, typed);
        QFETCH(int, colour);
        // Both sides are optionals, so a name that is not recognised shows up as a failed
        // comparison and is never dereferenced.
        QCOMPARE(colourNamed(typed.toStdString()), std::optional(static_cast<Colour>(colour)));
    }

    // Every colour's initials as a label prints them read back as that colour, and a letter shared
    // by two colours' initials is no colour.
    void initialsReadBack() {
        // The cast relies on the band colours being numbered from 0 to kBandColourCount - 1
        // without a gap. A colour numbered outside that range would not be tried here.
        for (int c = 0; c < kBandColourCount; ++c) {
            const auto colour = static_cast<Colour>(c);
            QCOMPARE(colourNamed(colourInitials(colour)), std::optional(colour));
        }
        // "t" is in the list although only Tu (turuncu) starts with it: a single letter is refused
        // even when it could mean just one colour, and messagesAndStatuses expects the program to
        // ask for two letters in that case. The letter is also the failure message, so a failing
        // run names it.
        for (const char *letter : {"k", "s", "m", "g", "t"})
            QVERIFY2(!colourNamed(letter), letter);
    }

    // Decoding, 3 to 6 bands: value, tolerance and (6 bands) temperature coefficient.
    void readBands_data() {
        // Ohms and tolerance are kept as text and compared with what jsonNumber writes, which
        // checks the exact decimal, 0.47 for instance, with no floating-point margin. A tempco of
        // 0 stands for a reading that has none.
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QString>("ohms");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<int>("tempco");
        // Brown and black give the digits 10 and red multiplies by 100, so 1000 Ω. With three
        // bands there is no tolerance band, and the reading still has to report 20 %.
        QTest::newRow("3 bands: ±20 %") << "kahverengi siyah kırmızı"
                                        << "1000"
                                        << "20" << 0;
        QTest::newRow("4 bands") << "sarı mor kırmızı altın"
                                 << "4700"
                                 << "5" << 0;
        // The digits are 47 and silver as a multiplier is ×0,01, so 0,47 Ω. Silver in the
        // tolerance place means 10 % instead, as the white multiplier row shows: the meaning of a
        // colour depends on its position.
        QTest::newRow("4 bands, sub-ohm") << "sarı mor gümüş altın"
                                          << "0.47"
                                          << "5" << 0;
        QTest::newRow("4 bands, zero ohm") << "siyah siyah siyah renksiz"
                                           << "0"
                                           << "20" << 0;
        QTest::newRow("5 bands") << "kahverengi siyah siyah kahverengi kahverengi"
                                 << "1000"
                                 << "1" << 0;
        // With five bands there are three digits: 999 × 10^6 (blue) is 999000000, and violet in
        // fifth place is 0,1 %.
        QTest::newRow("5 bands, top multiplier") << "beyaz beyaz beyaz mavi mor"
                                                 << "999000000"
                                                 << "0.1" << 0;
        // Orange, orange, black are the digits 330 and brown multiplies by 10, so 3300 Ω. The
        // fifth band gives 1 %, and the sixth, red, gives 50 ppm.
        QTest::newRow("6 bands") << "turuncu turuncu siyah kahverengi kahverengi kırmızı"
                                 << "3300"
                                 << "1" << 50;
        QTest::newRow("6 bands, grey tempco") << "kahverengi siyah siyah siyah mavi gri"
                                              << "100"
                                              << "0.25" << 1;
        // The rest of IEC 60062's table (resistorcolorcodes.org/chart and Wikipedia's
        // "Electronic color code" agree on these).
        QTest::newRow("pink multiplier x0,001") << "kahverengi siyah pembe"
                                                << "0.01"
                                                << "20" << 0;
        QTest::newRow("violet multiplier") << "sarı mor mor altın"
                                           << "470000000"
                                           << "5" << 0;
        QTest::newRow("grey multiplier") << "kahverengi siyah gri altın"
                                         << "1000000000"
                                         << "5" << 0;
        QTest::newRow("white multiplier") << "kahverengi siyah beyaz gümüş"
                                          << "10000000000"
                                          << "10" << 0;
        QTest::newRow("orange tolerance") << "kahverengi siyah siyah kahverengi turuncu"
                                          << "1000"
                                          << "0.05" << 0;
        QTest::newRow("yellow tolerance") << "kahverengi siyah siyah kahverengi sarı"
                                          << "1000"
                                          << "0.02" << 0;
        // Grey reads as 0,05 %, the same as orange two rows above, so a tolerance of 0,05 % does
        // not tell which colour was printed.
        QTest::newRow("grey tolerance, as the window") << "kahverengi siyah siyah kahverengi gri"
                                                       << "1000"
                                                       << "0.05" << 0;
    }
    void readBands() {
        QFETCH(QString, bands);
        QFETCH(QString, ohms);
        QFETCH(QString, tolerance);
        QFETCH(int, tempco);
        // The codes:: prefix is required: inside this class the plain name finds the test slot
        // readBands, which hides the function of the same name that the using directive brings in.
        const BandResult r = codes::readBands(coloursOf(bands));
        // Must come before the comparisons, which dereference the reading. When the bands are
        // refused, the refusal itself is printed as the reason for the failure.
        QVERIFY2(r.reading, r.error.c_str());
        QCOMPARE(qs(jsonNumber(r.reading->ohms)), ohms);
        QCOMPARE(qs(jsonNumber(r.reading->tolerancePercent)), tolerance);
        // An absent coefficient is folded to 0 so that one int column serves every band count. A
        // reading that carried an explicit 0 would pass the same rows.
        QCOMPARE(r.reading->tempcoPpm.value_or(0), tempco);
    }

    // Each colour row has one band that cannot stand where it is, with the other bands valid, so
    // the message has to point at that band. Positions are counted from 1. The error column holds
    // only a fragment, which is searched for within the whole message.
    void bandsThatCannotStand_data() {
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QString>("error");
        QTest::newRow("gold as a digit") << "altın mor kırmızı"
                                         << "\"altın\" 1. bantta olamaz";
        QTest::newRow("colourless as a multiplier") << "sarı mor renksiz altın"
                                                    << "3. bantta olamaz";
        QTest::newRow("white as a tolerance") << "sarı mor kırmızı beyaz"
                                              << "4. bantta olamaz";
        QTest::newRow("pink as a digit") << "pembe mor kırmızı"
                                         << "\"pembe\" 1. bantta olamaz";
        // The first five bands are a good reading, 470 × 10 at 1 %, so only the sixth can be the
        // cause of the refusal.
        QTest::newRow("white has no tempco") << "sarı mor siyah kahverengi kahverengi beyaz"
                                             << "\"beyaz\" 6. bantta olamaz";
        // Two and seven bands are the counts just outside the accepted range of 3 to 6.
        QTest::newRow("two bands") << "sarı mor"
                                   << "3 ile 6 arası";
        QTest::newRow("seven bands") << "sarı mor siyah siyah siyah kahverengi kahverengi"
                                     << "3 ile 6 arası";
    }
    void bandsThatCannotStand() {
        QFETCH(QString, bands);
        QFETCH(QString, error);
        const BandResult r = codes::readBands(coloursOf(bands));
        // A refusal has to leave the reading empty as well as set the error text; both are
        // checked.
        QVERIFY(!r.reading);
        QVERIFY2(qs(r.error).contains(error), r.error.c_str());
    }

    // Encoding is exact or refused with the nearest values the bands carry.
    void encodeBands_data() {
        // The last column holds either the full list of bands or a fragment of the refusal, and
        // encodeBands decides which by whether a reading came back.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("bandCount");
        QTest::addColumn<QString>("bandsOrError");
        // 4700 is 47 × 100: yellow, violet, red. No tolerance is passed in, so the last band shows
        // the default, gold on four bands and brown on five and six.
        QTest::newRow("4k7") << "4k7" << 4 << "Sarı Mor Kırmızı Altın";
        QTest::newRow("4.7k, point") << "4.7k" << 4 << "Sarı Mor Kırmızı Altın";
        QTest::newRow("R47, sub-ohm") << "R47" << 4 << "Sarı Mor Gümüş Altın";
        // The shortest marking, not a leading black band (IEC 60062's pink ×0,001).
        QTest::newRow("0,01 with pink") << "0,01" << 4 << "Kahverengi Siyah Pembe Altın";
        // Never a leading black band: five bands carry nothing below 100 mΩ.
        QTest::newRow("0,01 on five bands") << "0,01" << 5 << "en yakın değer 100 mΩ";
        QTest::newRow("1 G with grey") << "1G" << 4 << "Kahverengi Siyah Gri Altın";
        QTest::newRow("99 G with white") << "99G" << 4 << "Beyaz Beyaz Beyaz Altın";
        // Zero gives a single black band whichever band count is asked for, with no multiplier or
        // tolerance band, so the number of bands returned can be smaller than the number
        // requested.
        QTest::newRow("zero-ohm link, one black band") << "0" << 4 << "Siyah";
        QTest::newRow("zero on five bands") << "0" << 5 << "Siyah";
        // Five bands need three digits, so 2200000 is written as 220 × 10^4: red, red, black,
        // yellow, and then brown for the tolerance.
        QTest::newRow("2M2 on five bands") << "2M2" << 5 << "Kırmızı Kırmızı Siyah Sarı Kahverengi";
        QTest::newRow("six bands, tempco brown") << "100" << 6
                                                 << "Kahverengi Siyah Siyah Siyah Kahverengi "
                                                    "Kahverengi";
        // 4750 has three significant digits and four bands carry two, so the value is refused with
        // its neighbours 47 × 100 and 48 × 100. It is not rounded to either of them.
        QTest::newRow("three digits on four bands")
            << "4k75" << 4 << "en yakın değerler 4,7 kΩ ve 4,8 kΩ";
        // 10010 needs four digits. The three that five bands carry reach 100 × 100 = 10 kΩ and 101
        // × 100 = 10,1 kΩ on either side.
        QTest::newRow("four digits on five bands")
            << "10k01" << 5 << "en yakın değerler 10 kΩ ve 10,1 kΩ";
        // The largest four-band value is 99 × 10^9, with white as the multiplier. Past either end
        // of the range there is only one neighbour, so the message uses the singular "en yakın
        // değer".
        QTest::newRow("above the top multiplier") << "100G" << 4 << "en yakın değer 99 GΩ";
        // The lowest four-band value without a leading black band is 10 × 0,001 = 10 mΩ, so
        // everything below it, apart from zero, gets that one neighbour.
        QTest::newRow("below the lowest") << "0,1m" << 4 << "en yakın değer 10 mΩ";
        QTest::newRow("below 10 mΩ on four bands") << "1m" << 4 << "en yakın değer 10 mΩ";
    }
    void encodeBands() {
        QFETCH(QString, value);
        QFETCH(int, bandCount);
        QFETCH(QString, bandsOrError);
        // Only the value and the band count are given; the remaining fields of the request keep
        // their defaults. The value is dereferenced unchecked, so each row must hold text that
        // scanNumber accepts.
        const BandResult r = codes::encodeBands({*scanNumber(value.toStdString()), bandCount});
        // A wrong outcome fails on either path: a refusal where bands were expected does not
        // contain the list of bands, and bands where a refusal was expected do not equal its text.
        if (!r.reading) {
            QVERIFY2(qs(r.error).contains(bandsOrError), r.error.c_str());
            return;
        }
        QStringList names;
        // The colour's number is used as an index into kIecColours, so the order of that table
        // must match the order of the Colour values.
        for (Colour c : r.reading->bands)
            names << qs(kIecColours[static_cast<std::size_t>(c)].name);
        QCOMPARE(names.join(QLatin1Char(' ')), bandsOrError);
    }

    // A unit letter may stand where the point would be, so 4k7 and 4,7k are both 4700. Upper and
    // lower case K are equal, but M and m are not: 2M2 is 2200000 and 470m is 0.47.
    void valuesAsPeopleWriteThem_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value"); // JSON number; empty: refused
        // The typed text doubles as the row's name, so a failure shows the input at once. The
        // refused inputs include a second separator (4,7,), two letters (4k7k), a comma together
        // with a letter used as the point (4,7k7), a sign, a letter with no digits, empty text and
        // a number of nineteen digits.
        for (const auto &[typed, value] :
             std::initializer_list<std::pair<const char *, const char *>>{
                 {"4700", "4700"},   {"4k7", "4700"},
                 {"4K7", "4700"},    {"4,7k", "4700"},
                 {"4.7k", "4700"},   {"4R7", "4.7"},
                 {"R47", "0.47"},    {"0,47", "0.47"},
                 {"2M2", "2200000"}, {"1G", "1000000000"},
                 {"470m", "0.47"},   {"10Ω", "10"},
                 {"4,7,", ""},       {"4k7k", ""},
                 {"4,7k7", ""},      {"-47", ""},
                 {"k", ""},          {"", ""},
                 {"4x7", ""},        {"1234567890123456789", ""}})
            QTest::newRow(typed) << typed << value;
    }
    void valuesAsPeopleWriteThem() {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        const auto v = scanNumber(typed.toStdString());
        // A refused input becomes a null QString, which Qt treats as equal to the empty string in
        // the table, so accepted and refused rows share this one comparison.
        QCOMPARE(v ? qs(jsonNumber(*v)) : QString(), value);
    }

    // IEC 60063:2015, tables of E3 to E192.
    void seriesAsPublished() {
        // Checking the lengths catches a missing or an extra entry in any of the series; the
        // membership checks below catch wrong values.
        const QList<QPair<QString, int>> lengths{{"E3", 3},    {"E6", 6},   {"E12", 12},
                                                 {"E24", 24},  {"E48", 48}, {"E96", 96},
                                                 {"E192", 192}};
        for (const auto &[name, length] : lengths)
            QCOMPARE(int(seriesNamed(name.toStdString())->values.size()), length);
        // Members are compared as three-digit whole numbers, in the short series too: 270 stands
        // for 2,7 in E24 and 499 for 4,99 in E96.
        auto in = [](const char *series, std::uint16_t v) {
            const auto values = seriesNamed(series)->values;
            return std::find(values.begin(), values.end(), v) != values.end();
        };
        // The standard's values where the rounded formula differs.
        for (std::uint16_t v : {270, 300, 330, 360, 390, 430, 470, 820})
            QVERIFY2(in("E24", v), qPrintable(QString::number(v)));
        // The formula gives 10^(185/192) = 9,19 after rounding, while the standard lists 9,20. A
        // table generated from the formula alone would fail here.
        QVERIFY(in("E192", 920) && !in("E192", 919));
        // 320 is what the rounded formula gives for the middle of E24, 10^(12/24) = 3,16, where
        // the standard has 330. The other pairs check that a value of a finer series has not
        // slipped into a coarser one.
        QVERIFY(!in("E24", 320) && !in("E12", 200) && in("E96", 499) && !in("E48", 499));
    }

    void nearestStandardValue() {
        // 4800 lies between the E12 members 4700 and 5600. The deviation is measured against the
        // value asked for, not the standard one: (4700 - 4800) / 4800 = -2,08 %, held as the whole
        // number -208 in hundredths of a percent.
        const Nearest n = nearestIn(*seriesNamed("E12"), *scanNumber("4k8"));
        QCOMPARE(qs(jsonNumber(n.below)), QStringLiteral("4700"));
        QCOMPARE(qs(jsonNumber(n.above)), QStringLiteral("5600"));
        QCOMPARE(qs(jsonNumber(n.nearest)), QStringLiteral("4700"));
        QCOMPARE(qs(percentText(n.deviationHundredths, '.')), QStringLiteral("-2.08"));
        // Across a decade's end, and exactly on a member.
        const Nearest top = nearestIn(*seriesNamed("E6"), *scanNumber("9k"));
        // E6 ends its decade at 6,8, so the upper neighbour of 9 kΩ is the first member of the
        // next decade, 10 kΩ.
        QCOMPARE(qs(jsonNumber(top.above)), QStringLiteral("10000"));
        // For a value that is itself a member, below and above are both that value. Code that
        // prints two neighbours has to handle this case first.
        const Nearest on = nearestIn(*seriesNamed("E24"), *scanNumber("3k"));
        QVERIFY(on.below == on.above && on.deviationHundredths == 0);
        // The names come back from the coarsest series to the finest. The extra parentheses keep
        // the commas inside the braces from being taken as separators between macro arguments.
        QCOMPARE(seriesOf(*scanNumber("4k99")), (std::vector<std::string_view>{"E96", "E192"}));
    }

    // One value, one answer at every decade: ties go up (half away from zero), deviations are
    // exact and rounded once. E12 and E24 from IEC 60063; deviations worked by hand:
    // (1,2 - 1,1) / 1,1 = 9,0909 %, (3,3 - 3,2) / 3,2 = 3,125 %.
    void exactSeries_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("nearest");
        QTest::addColumn<QString>("deviation");
        // 10^309 is above the largest double, about 1,8 × 10^308, and 10^-325 is below the
        // smallest, about 4,9 × 10^-324. These two rows can only pass if values are kept in
        // decimal form all the way from scanNumber to jsonNumber.
        const QString huge = QStringLiteral("1") + QString(309, QLatin1Char('0'));
        const QString tiny =
            QStringLiteral("0,") + QString(324, QLatin1Char('0')) + QStringLiteral("1");
        // 0,11 is exactly halfway between 0,10 and 0,12. A binary fraction cannot hold 0,11, so
        // with floating point the tie could fall to a different side from one decade to the next;
        // the same tie is therefore repeated from 0,11 to 11G.
        QTest::newRow("E12 tie at 0,11") << "E12"
                                         << "0,11"
                                         << "0.12"
                                         << "9.09";
        QTest::newRow("E12 tie at 1,1") << "E12"
                                        << "1.1"
                                        << "1.2"
                                        << "9.09";
        QTest::newRow("E12 tie at 11") << "E12"
                                       << "11"
                                       << "12"
                                       << "9.09";
        QTest::newRow("E12 tie at 110") << "E12"
                                        << "110"
                                        << "120"
                                        << "9.09";
        QTest::newRow("E12 tie at 1k1") << "E12"
                                        << "1k1"
                                        << "1200"
                                        << "9.09";
        QTest::newRow("E12 tie at 11G") << "E12"
                                        << "11G"
                                        << "12000000000"
                                        << "9.09";
        // 3,2 lies between 3,0 and 3,3, and 3,3 is closer. Its deviation, 3,125 %, is half a
        // hundredth past 3,12 and rounds away from zero to 3,13.
        QTest::newRow("E24 3,125 % at 3,2") << "E24"
                                            << "3,2"
                                            << "3.3"
                                            << "3.13";
        QTest::newRow("E24 3,125 % at 3k2") << "E24"
                                            << "3k2"
                                            << "3300"
                                            << "3.13";
        QTest::newRow("E24 3,125 % at 32M") << "E24"
                                            << "32M"
                                            << "33000000"
                                            << "3.13";
        // (1,5 - 1,6) / 1,6 is exactly -6,25 %, so the row pins down the sign when the nearest
        // member is below the value.
        QTest::newRow("below, half away from zero") << "E6"
                                                    << "1,6"
                                                    << "1.5"
                                                    << "-6.25";
        // The same number as tiny, written with a point. The output has to spell out all the
        // zeros; an exponent such as 1e-325 would not match.
        const QString tinyJson =
            QStringLiteral("0.") + QString(324, QLatin1Char('0')) + QStringLiteral("1");
        // An exact hit has the deviation "0", without decimals: percentText leaves out trailing
        // zeros, which is also why "%+2" and "%+0,6" appear in later rows.
        QTest::newRow("10^309, exactly") << "E3" << huge << huge << "0";
        QTest::newRow("10^-325, exactly") << "E3" << tiny << tinyJson << "0";
    }
    void exactSeries() {
        QFETCH(QString, series);
        QFETCH(QString, value);
        QFETCH(QString, nearest);
        QFETCH(QString, deviation);
        const auto v = scanNumber(value.toStdString());
        QVERIFY(v);
        const Nearest n = nearestIn(*seriesNamed(series.toStdString()), *v);
        QCOMPARE(qs(jsonNumber(n.nearest)), nearest);
        QCOMPARE(qs(percentText(n.deviationHundredths, '.')), deviation);
    }

    // Where a value stands: its series, or its neighbours in E24 and E96 with their deviations,
    // worked by hand: (16 - 16,834) / 16,834 = -4,954 %, (16,9 - 16,834) / 16,834 = +0,392 %.
    void standardNeighbours_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // Each series lists its lower neighbour first and its upper one second, whichever is
        // nearer: for E96, 16,5 kΩ comes first although 16,9 kΩ is closer.
        QTest::newRow("between E24 and E96 values")
            << "16834"
            << "Ω"
            << "standart serilerde yok; en yakın E24: 16 kΩ (%-4,95) ya da 18 kΩ (%+6,93); E96: "
               "16,5 kΩ (%-1,98) ya da 16,9 kΩ (%+0,39)";
        QTest::newRow("across a decade's end") << "9k9"
                                               << "Ω"
                                               << "standart serilerde yok; en yakın E24: 9,1 kΩ "
                                                  "(%-8,08) ya da 10 kΩ (%+1,01); E96: 9,76 kΩ "
                                                  "(%-1,41) ya da 10 kΩ (%+1,01)";
        // The value is given in farads and the text picks the prefix: 0,0000000035 F is 3,5 nF.
        // From there (3,3 - 3,5) / 3,5 = -5,71 % and (3,57 - 3,5) / 3,5 = +2 %.
        QTest::newRow("a capacitance, in farads")
            << "0,0000000035"
            << "F"
            << "standart serilerde yok; en yakın E24: 3,3 nF (%-5,71) ya da 3,6 nF (%+2,86); E96: "
               "3,48 nF (%-0,57) ya da 3,57 nF (%+2)";
        // E48 and E96 are absent from the answer since 4,70 is not one of their members. Belonging
        // to a coarse series does not imply belonging to the finer ones.
        QTest::newRow("in a series: the series alone") << "4k7"
                                                       << "Ω"
                                                       << "E3, E6, E12, E24, E192 serisi";
        // Membership in any series, even E192 alone, is enough to leave out the E24 and E96
        // neighbours.
        QTest::newRow("in E192 alone, no neighbours") << "10,1k"
                                                      << "Ω"
                                                      << "E192 serisi";
        // Deviations are relative to the value asked for, so none can be worked out for zero and
        // only the first half of the sentence remains.
        QTest::newRow("zero has no neighbours") << "0"
                                                << "Ω"
                                                << "standart serilerde yok";
    }
    void standardNeighbours() {
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        const auto v = scanNumber(value.toStdString());
        QVERIFY(v);
        QCOMPARE(qs(seriesText(*v, unit.toStdString())), text);
    }

    // Suggestions come back as the Turkish name in lower case, whether the input was close to the
    // Turkish spelling, the spelling without Turkish letters or the English name ("yell" gives
    // sarı). Input that is close to nothing gives an empty string, not a far-fetched guess.
    void colourSuggestions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suggested"); // empty: none
        QTest::newRow("a slip") << "kirmzi"
                                << "kırmızı";
        QTest::newRow("the beginning of a name") << "kahve"
                                                 << "kahverengi";
        QTest::newRow("English beginning") << "yell"
                                           << "sarı";
        QTest::newRow("folded spelling with a slip") << "gumuss"
                                                     << "gümüş";
        QTest::newRow("nothing close") << "xyzzy"
                                       << "";
        QTest::newRow("nothing close, short") << "q"
                                              << "";
    }
    void colourSuggestions() {
        QFETCH(QString, typed);
        QFETCH(QString, suggested);
        QCOMPARE(qs(nearestColourName(typed.toStdString())), suggested);
    }

    // The last digit of an all-digit code is a power of ten: 472 is 47 × 10^2 and 4702 is 470 ×
    // 10^2. By the same rule 100 means 10 × 10^0, which is 10 Ω and not 100 Ω.
    void smdCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ohms"); // empty: refused
        QTest::newRow("3 digits") << "472"
                                  << "4700";
        QTest::newRow("3 digits, no zeros") << "100"
                                            << "10";
        QTest::newRow("4 digits") << "4702"
                                  << "47000";
        QTest::newRow("R notation") << "4R7"
                                    << "4.7";
        QTest::newRow("R first") << "R10"
                                 << "0.1";
        QTest::newRow("zero-ohm link") << "0R0"
                                       << "0";
        QTest::newRow("zero-ohm, digits") << "000"
                                          << "0";
        // In EIA-96 the two digits are a position in the E96 table counted from 1, and the letter
        // is a multiplier: 01 is 100 and C is ×100, so 10000. The next row takes the last
        // position: 96 is 976 and Z is ×0,001, so 0,976.
        QTest::newRow("EIA-96 C") << "01C"
                                  << "10000";
        QTest::newRow("EIA-96 Z") << "96Z"
                                  << "0.976";
        QTest::newRow("EIA-96 R is x0,01") << "01R"
                                           << "1";
        // Position 68 is 499, and ×10 makes it 4990.
        QTest::newRow("EIA-96 H is x10") << "68H"
                                         << "4990";
        // Two digits and R: the R notation on real parts; EIA-96 gives the same 1 Ω for 01R.
        QTest::newRow("10R is 10 ohms") << "10R"
                                        << "10";
        QTest::newRow("47R is 47 ohms") << "47R"
                                        << "47";
        QTest::newRow("22r is 22 ohms") << "22r"
                                        << "22";
        // E96 has 96 members, so position 97 does not exist and the code is refused.
        QTest::newRow("EIA-96 index 97") << "97A"
                                         << "";
        QTest::newRow("two R") << "4R7R"
                               << "";
        QTest::newRow("five digits") << "47021"
                                     << "";
        QTest::newRow("letters") << "abc"
                                 << "";
    }
    void smdCodes() {
        QFETCH(QString, code);
        QFETCH(QString, ohms);
        const SmdResult r = readSmdCode(code.toStdString());
        // As in valuesAsPeopleWriteThem, a refusal turns into an empty string and is compared with
        // the empty cell of the row.
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->ohms)) : QString(), ohms);
    }

    // A code with two readings answers the common one and names the rare one; EIA-96 values
    // from the E96 table (index 10 is 124, 22 is 165, 47 is 301), R ×0,01.
    void smdAlternatives_data() {
        // 22R is commonly 22 Ω; read as EIA-96 it is 165 × 0,01 = 1,65 Ω, which is the
        // alternative. For 01R both readings give 1 Ω, so there is nothing else to name, and 97 is
        // past the end of the table.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("alternative"); // empty: none
        QTest::newRow("10R") << "10R"
                             << "1.24";
        QTest::newRow("22R") << "22R"
                             << "1.65";
        QTest::newRow("47R") << "47R"
                             << "3.01";
        QTest::newRow("01R: both readings 1 ohm") << "01R"
                                                  << "";
        QTest::newRow("97R: no EIA-96 index") << "97R"
                                              << "";
        QTest::newRow("4R7: R notation only") << "4R7"
                                              << "";
    }
    void smdAlternatives() {
        QFETCH(QString, code);
        QFETCH(QString, alternative);
        const SmdResult r = readSmdCode(code.toStdString());
        // The main reading must not be marked as EIA-96, even for 01R, where the value alone could
        // not show which rule was used.
        QVERIFY(r.reading && !r.reading->eia96);
        QCOMPARE(r.alternatives.empty() ? QString() : qs(jsonNumber(r.alternatives[0].ohms)),
                 alternative);
        // The value of an alternative is not enough: it must also be marked as EIA-96, so that a
        // caller can say which system it comes from.
        QVERIFY(r.alternatives.empty() || r.alternatives[0].eia96);
    }

    // Codes of three digits count in picofarads: 104 is 10 × 10^4 = 100000 pF, which is 100 nF. As
    // a third digit, 9 means ×0,1 and 8 means ×0,01, so 159 is 1,5 pF and 478 is 0,47 pF, while 7
    // is refused.
    void capacitorCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picofarads"); // empty: refused
        QTest::addColumn<QString>("tolerance");  // as the program shows it
        QTest::newRow("104: 100 nF") << "104"
                                     << "100000"
                                     << "";
        QTest::newRow("with K") << "104K"
                                << "100000"
                                << "± %10";
        QTest::newRow("third digit 9") << "159"
                                       << "1.5"
                                       << "";
        QTest::newRow("third digit 8") << "478"
                                       << "0.47"
                                       << "";
        QTest::newRow("two digits are pF") << "47"
                                           << "47"
                                           << "";
        // The prefix stands in the place of the point: 4n7 is 4,7 nF = 4700 pF. The expected
        // values stay in picofarads whatever prefix was typed.
        QTest::newRow("4n7") << "4n7"
                             << "4700"
                             << "";
        QTest::newRow("2u2") << "2u2"
                             << "2200000"
                             << "";
        QTest::newRow("100p") << "100p"
                              << "100"
                              << "";
        // The letter after the value is a tolerance and can be absolute: C is ± 0,25 pF and B is ±
        // 0,1 pF, while K is 10 % and Z is not symmetrical. For this reason the column holds the
        // printed text and not a number.
        QTest::newRow("1p5 with C") << "1p5C"
                                    << "1.5"
                                    << "± 0,25 pF";
        QTest::newRow("Z") << "223Z"
                           << "22000"
                           << "+%80 / -%20";
        QTest::newRow("third digit 7") << "107"
                                       << ""
                                       << "";
        QTest::newRow("two units") << "4n7p"
                                   << ""
                                   << "";
        // The unit F behind a prefix is no tolerance letter (capacitor marking guides write
        // 100nF, 0.1uF, 4n7F for values alone); a code's own letter stays one.
        QTest::newRow("100nF") << "100nF"
                               << "100000"
                               << "";
        QTest::newRow("100 nF") << "100 nF"
                                << "100000"
                                << "";
        QTest::newRow("0,1uF") << "0,1uF"
                               << "100000"
                               << "";
        QTest::newRow("4n7F") << "4n7F"
                              << "4700"
                              << "";
        QTest::newRow("22uF") << "22uF"
                              << "22000000"
                              << "";
        QTest::newRow("10pF") << "10pF"
                              << "10"
                              << "";
        QTest::newRow("104 K") << "104 K"
                               << "100000"
                               << "± %10";
        // R for the point in pF, with or without a tolerance letter.
        QTest::newRow("1R5") << "1R5"
                             << "1.5"
                             << "";
        QTest::newRow("2R2B") << "2R2B"
                              << "2.2"
                              << "± 0,1 pF";
        QTest::newRow("Greek mu") << "2\u03BC2"
                                  << "2200000"
                                  << "";
        QTest::newRow("micro sign") << "2\u00B52"
                                    << "2200000"
                                    << "";
    }
    void capacitorCodes() {
        QFETCH(QString, code);
        QFETCH(QString, picofarads);
        QFETCH(QString, tolerance);
        const CapacitorResult r = readCapacitorCode(code.toStdString());
        QCOMPARE(r.reading ? qs(jsonNumber(r.reading->picofarads)) : QString(), picofarads);
        // Needed beside the output check below, since every string contains the empty string: for
        // rows without a tolerance only this line can fail.
        if (r.reading)
            QCOMPARE(r.reading->tolerance.has_value(), !tolerance.isEmpty());
        // Runs the whole program and looks only at its first line of output. The code is passed as
        // a single argument, so "104 K" reaches the program with its space.
        if (r.reading)
            QCOMPARE(
                run({"kondansator", code}).out.section(QLatin1Char('\n'), 0, 0).contains(tolerance),
                true);
    }

    // Status 1 means that the input was not understood or has no answer, such as a misspelt colour
    // or zero in a series. Status 2 means that the command itself is wrong: an unknown form,
    // series or tolerance letter. Scripts can rely on the difference, so a new message has to pick
    // the right one.
    void messagesAndStatuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("understood") << QStringList{"smd", "472"} << 0 << "";
        // The question word follows the vowels of the suggested name, "kırmızı" mı but
        // "kahverengi" mi in the next row, so the ending cannot be one fixed string.
        QTest::newRow("misspelt colour")
            << QStringList{"renk", "kirmzi", "mor", "siyah"} << 1
            << "vakro-kod: \"kirmzi\": bilinmeyen renk; \"kırmızı\" mı?\n";
        QTest::newRow("colour begun, not finished")
            << QStringList{"renk", "kahve", "siyah", "kırmızı"} << 1
            << "vakro-kod: \"kahve\": bilinmeyen renk; \"kahverengi\" mi?\n";
        QTest::newRow("colours by their initials")
            << QStringList{"renk", "sa", "mo", "ki", "al"} << 0 << "";
        // The answer lists each colour whose initials begin with the letter, two of them for k. No
        // colour is chosen, since a wrong guess would give a believable but wrong resistance.
        QTest::newRow("one letter, two colours' initials")
            << QStringList{"renk", "k", "mo", "ki", "al"} << 1
            << "vakro-kod: \"k\": renk kısaltması iki harftir: Ka (kahverengi), Kı (kırmızı)\n";
        QTest::newRow("one letter, one colour's initials: still asked")
            << QStringList{"renk", "sa", "mo", "ki", "t"} << 1
            << "vakro-kod: \"t\": renk kısaltması iki harftir: Tu (turuncu)\n";
        QTest::newRow("no colour near") << QStringList{"renk", "xyzzy", "siyah", "kırmızı"} << 1
                                        << "vakro-kod: \"xyzzy\": bilinmeyen renk\n";
        QTest::newRow("zero has no nearest") << QStringList{"seri", "E24", "0"} << 1
                                             << "vakro-kod: \"0\": değer sıfırdan büyük olmalı\n";
        QTest::newRow("unreadable value") << QStringList{"deger", "4x7"} << 1
                                          << "vakro-kod: \"4x7\": direnç değeri olarak okunamadı\n";
        QTest::newRow("unknown series") << QStringList{"seri", "E13", "4k7"} << 2
                                        << "vakro-kod: \"E13\": bilinmeyen seri (E3 E6 E12 E24 "
                                           "E48 E96 E192)\n";
        QTest::newRow("unknown form") << QStringList{"direnc", "1"} << 2
                                      << "vakro-kod: \"direnc\": bilinmeyen biçim; vakro-kod "
                                         "--help\n";
        QTest::newRow("bad tolerance letter") << QStringList{"deger", "--tolerans", "X", "1k"} << 2
                                              << "vakro-kod: --tolerans şunlardan biri olmalı: F "
                                                 "G W P D C B A J K M\n";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "";
    }
    void messagesAndStatuses() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        const Run r = run(args);
        // The error text is compared before the status because the first mismatch ends the test,
        // and the text says more about what went wrong.
        QCOMPARE(r.err, err);
        QCOMPARE(r.status, status);
    }

    void humanBlock() {
        const Run r = run({"renk", "Sarı", "Mor", "Kırmızı", "Altın"});
        // The range is the value with its tolerance applied on both sides: 4700 × 0,95 = 4465 and
        // 4700 × 1,05 = 4935. Human output uses a decimal comma and puts the percent sign before
        // the number, unlike the JSON.
        QCOMPARE(r.out, QStringLiteral("Sarı Mor Kırmızı Altın: 4,7 kΩ ± %5\n"
                                       "  aralık: 4,465 kΩ – 4,935 kΩ\n"
                                       "  E3, E6, E12, E24, E192 serisi\n"));
        // VAKRO_FULL_VERSION has to expand to a string literal, since it is joined to its
        // neighbours at compile time.
        QCOMPARE(run({"--version"}).out, QStringLiteral("vakro-kod " VAKRO_FULL_VERSION "\n"));
    }

    // deger gives a value in no series its nearest standard values, the line Kodlar shows, and
    // "nearest" in JSON, whether or not the bands can carry the value.
    void degerNearestStandard_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("human"); // all deger writes, on either stream
        QTest::addColumn<QString>("json");  // the JSON line's end, from "series"
        // 4800 is 48 × 100, so the bands carry it and the status is 0 even though no series
        // contains it. In JSON, series is then an empty list and nearest has one object each for
        // E24 and E96.
        QTest::newRow("bands carry it")
            << "4k8" << 0
            << QString::fromUtf8("4k8: Sarı Gri Kırmızı Altın\n"
                                 "  4,8 kΩ ± %5, aralık: 4,56 kΩ – 5,04 kΩ\n"
                                 "  standart serilerde yok; en yakın E24: 4,7 kΩ (%-2,08) ya da "
                                 "5,1 kΩ (%+6,25); E96: 4,75 kΩ (%-1,04) ya da 4,87 kΩ "
                                 "(%+1,46)\n")
            << json("'series': [], 'nearest': [{'series': 'E24', 'nearest': 4700, "
                    "'deviation_percent': -2.08, 'below': 4700, 'below_deviation_percent': -2.08, "
                    "'above': 5100, 'above_deviation_percent': 6.25}, {'series': 'E96', 'nearest': "
                    "4750, 'deviation_percent': -1.04, 'below': 4750, 'below_deviation_percent': "
                    "-1.04, 'above': 4870, 'above_deviation_percent': 1.46}]}");
        // The bands cannot carry five digits, so the status is 1, but the standard values still
        // follow the refusal on the same line after a "·". In E96 the nearest is the upper
        // neighbour, 16900, so nearest equals above there and below in E24.
        QTest::newRow("too many digits for the bands")
            << "16834" << 1
            << QString::fromUtf8("vakro-kod: \"16834\": 4 bantla tam gösterilemez; en yakın "
                                 "değerler 16 kΩ ve 17 kΩ · standart serilerde yok; en yakın E24: "
                                 "16 kΩ (%-4,95) ya da 18 kΩ (%+6,93); E96: 16,5 kΩ (%-1,98) ya da "
                                 "16,9 kΩ (%+0,39)\n")
            << json("'nearest': [{'series': 'E24', 'nearest': 16000, 'deviation_percent': -4.95, "
                    "'below': 16000, 'below_deviation_percent': -4.95, 'above': 18000, "
                    "'above_deviation_percent': 6.93}, {'series': 'E96', 'nearest': 16900, "
                    "'deviation_percent': 0.39, 'below': 16500, 'below_deviation_percent': -1.98, "
                    "'above': 16900, 'above_deviation_percent': 0.39}]}");
        // The series repeat in every decade: below the bands' 10 mΩ they still answer.
        QTest::newRow("below the bands' range")
            << "0R00168" << 1
            << QString::fromUtf8("vakro-kod: \"0R00168\": 4 bantla tam gösterilemez; en yakın "
                                 "değer 10 mΩ · standart serilerde yok; en yakın E24: 1,6 mΩ "
                                 "(%-4,76) ya da 1,8 mΩ (%+7,14); E96: 1,65 mΩ (%-1,79) ya da 1,69 "
                                 "mΩ (%+0,6)\n")
            << json("'nearest': [{'series': 'E24', 'nearest': 0.0016, 'deviation_percent': -4.76, "
                    "'below': 0.0016, 'below_deviation_percent': -4.76, 'above': 0.0018, "
                    "'above_deviation_percent': 7.14}, {'series': 'E96', 'nearest': 0.00169, "
                    "'deviation_percent': 0.6, 'below': 0.00165, 'below_deviation_percent': "
                    "-1.79, 'above': 0.00169, 'above_deviation_percent': 0.6}]}");
        // With a member of a series the JSON ends right after the list of series; there is no
        // nearest key, not even an empty one.
        QTest::newRow("in E24: no nearest")
            << "4k7" << 0
            << QString::fromUtf8("4k7: Sarı Mor Kırmızı Altın\n"
                                 "  4,7 kΩ ± %5, aralık: 4,465 kΩ – 4,935 kΩ\n"
                                 "  E3, E6, E12, E24, E192 serisi\n")
            << json("'series': ['E3', 'E6', 'E12', 'E24', 'E192']}");
        // For zero the JSON ends at the bands, with neither series nor nearest after them.
        QTest::newRow("zero-ohm link: no nearest")
            << "0" << 0 << QString::fromUtf8("0: Siyah\n  0 Ω: sıfır ohm köprü\n")
            << json("'bands': ['Siyah']}");
    }
    void degerNearestStandard() {
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(QString, human);
        // This local hides the json() helper for the rest of the function; it already holds the
        // converted text from the row.
        QFETCH(QString, json);
        const Run r = run({"deger", value});
        QCOMPARE(r.status, status);
        // Answers and refusals are covered by one column by joining the two streams, so the row
        // does not fix which stream a text came from; the status tells the two cases apart.
        QCOMPARE(r.out + r.err, human);
        const Run j = run({"deger", "--json", value});
        QCOMPARE(j.status, status);
        // Only the end of the line is compared, so the fields before it can change without
        // touching these rows. In JSON mode a refusal is written to standard output as well, so
        // j.out is examined for status 1 too.
        QVERIFY2(j.out.endsWith(json + QLatin1Char('\n')), qPrintable(j.out));
    }

    // A parts list on standard input: one answer a line, a bad line as its error object, the
    // rest go on, and the status says something was not understood.
    void partsListWithABadLine() {
        const Run r = run({"smd", "--json"}, QStringLiteral("472\n\n4R7\nx\"1\n01C\r\n"));
        QCOMPARE(r.status, 1);
        // In JSON mode the bad line is reported in its own object on standard output, which keeps
        // every answer in order, and the error stream stays empty.
        QCOMPARE(r.err, QString());
        QCOMPARE(
            r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            (QStringList{
                json("{'line': 1, 'input': '472', 'ohms': 4700, 'series': ['E3', 'E6', 'E12', "
                     "'E24', "
                     "'E192']}"),
                json(
                    "{'line': 3, 'input': '4R7', 'ohms': 4.7, 'series': ['E3', 'E6', 'E12', 'E24', "
                    "'E192']}"),
                json("{'line': 4, 'input': 'x`1', 'error': '`x`1`: bilinmeyen SMD kodu'}"),
                json("{'line': 5, 'input': '01C', 'ohms': 10000, 'series': ['E3', 'E6', 'E12', "
                     "'E24', "
                     "'E48', 'E96', 'E192']}")}));
        // Here the option comes after the arguments and still counts, and the value is read from
        // standard input because only the series was given.
        const Run seri = run({"seri", "E12", "--json"}, QStringLiteral("4k8\n"));
        QCOMPARE(seri.status, 0);
        QCOMPARE(seri.out,
                 json("{'line': 1, 'input': '4k8', 'ohms': 4800, 'series': [], 'below': 4700, "
                      "'above': 5600, 'nearest': 4700, 'deviation_percent': -2.08}\n"));
    }
};

// No Qt application object is created, so a test that needs one, for an event loop for instance,
// cannot simply be added. The class is defined in a .cpp file, so the moc output has to be
// included after it: it holds the meta-object through which QtTest finds the slots.
QTEST_APPLESS_MAIN(Markings)
#include "test_markings.moc"
