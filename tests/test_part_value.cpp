// SPDX-License-Identifier: GPL-3.0-or-later
// The one value reader: every notation people write for a resistor, capacitor or inductor, read
// for its part kind, and read the same by every vakro-kod form that takes that kind. Cases of the
// parsers other parts-list tools are tested against are here as our own rows.
#include "run_tool.h" // first: moc cannot read <compare> when decimal.h brings it in alone
#include "unit_text.h"

#include "codes/combinations.h"
#include "codes/e_series.h"
#include "codes/part_value.h"
#include "codes/parts_list.h"
#include "codes/typed_numbers.h"

#include <QTest>
#include <nlohmann/json.hpp>

using namespace codes;

namespace {

// The kinds are held as plain int because the QTest tables below declare their kind column as int.
// A test casts the number back with PartKind(kind), so a row can name its kind with one letter.
constexpr int R = int(PartKind::Resistor), C = int(PartKind::Capacitor),
              L = int(PartKind::Inductor);

// "4700" for 4,7 kΩ; the tolerance as "J 5", "B 0.0000000000001 pF" (absolute), "Z"; or the
// error text.
QString described(const PartValueResult &r) {
    // A refusal is marked with a leading "!", which no written number starts with. One column can
    // therefore hold either a value or an error, and the tests tell them apart by the first
    // character alone.
    if (!r.reading)
        return QStringLiteral("!") + qs(r.error);
    // The value is compared as the digits jsonNumber writes, not as a double, so a row fails on a
    // difference in any digit. The number is in the base unit of the kind: "4n7" on a capacitor
    // must give 0.0000000047, in farads.
    QString out = qs(jsonNumber(r.reading->value));
    // A tolerance can carry a percentage, an absolute amount or neither, and the two parts are
    // tested independently. "104Z" ends in a bare " Z", "4K7J" in " J 5".
    if (const auto &t = r.reading->tolerance) {
        out += QLatin1Char(' ') + QChar::fromLatin1(t->letter);
        if (t->percent)
            out += QLatin1Char(' ') + qs(jsonNumber(*t->percent));
        // The absolute amount is in farads like the value, and the closing F is the unit. In "B
        // 0.0000000000001 F" the letter is B and the amount 0.1 pF, while in "F 1" the F is the
        // tolerance letter and 1 its percentage.
        if (t->absolute)
            out += QLatin1Char(' ') + qs(jsonNumber(*t->absolute)) + QStringLiteral(" F");
    }
    return out;
}

} // namespace

// QTest runs each slot X once per row that X_data has filled, so most rules here are a row in a
// table and the slot below only says how it is compared. Some slots call the readers directly,
// others start the tool through run() and look at its status and output. The notations table
// serves both ways: once against readPartValue and again, in formsAgree, against the command line
// forms. A row added there must hold for both.
class PartValueTest : public QObject {
    Q_OBJECT

private slots:
    // An expected text without "!" must match exactly, tolerance included; one with "!" only needs
    // its remainder to occur somewhere in the message. The same text often stands under several
    // kinds on purpose, since the kind decides what a letter or a bare number means.
    void notations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected"); // value [letter [percent]] or "!" and a message part
        // Resistors: SI prefixes, every spelling of Ω, the letter code with R K M G T and L.
        QTest::newRow("R plain ohms") << "4700" << R << "4700";
        // Comma and point are both decimal marks, so this row and the next must give the same 4.7
        // × 1000 = 4700.
        QTest::newRow("R 4,7k") << "4,7k" << R << "4700";
        QTest::newRow("R 4.7 kΩ") << "4.7 kΩ" << R << "4700";
        // The ohm sign and the Greek capital omega look alike but are different code points, so
        // each needs its own row. The small m before them is milli: 100 × 0.001 = 0.1.
        QTest::newRow("R ohm sign U+2126") << "100 m\u2126" << R << "0.1";
        QTest::newRow("R Greek omega") << "100 m\u03A9" << R << "0.1";
        QTest::newRow("R 10 kOhm") << "10 kOhm" << R << "10000";
        QTest::newRow("R ohms word") << "47 ohms" << R << "47";
        QTest::newRow("R OHM capitals") << "1KOHM" << R << "1000";
        // "meg" has to be recognised as a whole word before a lone m is taken for milli; otherwise
        // this would come out a factor of 10^9 too small. Compare "470m" below, which is 0.47.
        QTest::newRow("R 1meg") << "1meg" << R << "1000000";
        // A letter between digits is both decimal point and multiplier: 4.7 × 1000. When it comes
        // first, as in R47, the whole part is zero, and when it comes last, as in 330R, there are
        // no decimals.
        QTest::newRow("R 4K7") << "4K7" << R << "4700";
        QTest::newRow("R R47") << "R47" << R << "0.47";
        QTest::newRow("R 330R") << "330R" << R << "330";
        QTest::newRow("R 2r7 lower case") << "2r7" << R << "2.7";
        // L is the milliohm letter of a resistor and stands for the point here: 4.7 × 0.001 =
        // 0.0047.
        QTest::newRow("R 4L7 milliohms") << "4L7" << R << "0.0047";
        QTest::newRow("R 2G2") << "2G2" << R << "2200000000";
        QTest::newRow("R 1T") << "1T" << R << "1000000000000";
        QTest::newRow("R 470m milliohms") << "470m" << R << "0.47";
        // Here m is a prefix and R the unit, two letters in a row: 10 × 0.001 = 0.01. The R must
        // not be taken for a second decimal point.
        QTest::newRow("R 10mR shunt") << "10mR" << R << "0.01";
        QTest::newRow("R 33E: E closing is the ohm") << "33E" << R << "33";
        QTest::newRow("R 330E") << "330E" << R << "330";
        QTest::newRow("R 100E") << "100E" << R << "100";
        QTest::newRow("R 4,7E") << "4,7E" << R << "4.7";
        // With E closing the value, a tolerance letter may still follow: 33, then E for the ohm,
        // then J for ±5 %.
        QTest::newRow("R 33EJ") << "33EJ" << R << "33 J 5";
        QTest::newRow("R 2meg5: meg is the point") << "2meg5" << R << "2500000";
        // An exponent where nothing else can be meant: after a point, or signed.
        QTest::newRow("R 4.7e3 exponent") << "4.7e3" << R << "4700";
        QTest::newRow("R 1e+5 signed exponent") << "1e+5" << R << "100000";
        // An exponent makes a number without a unit acceptable for a capacitor and puts it in
        // farads: 10^-9 F is 1 nF. Without an exponent a bare decimal is refused, as the "0,1" row
        // further down shows.
        QTest::newRow("C 1e-9") << "1e-9" << C << "0.000000001";
        QTest::newRow("C 10.3E-9") << "10.3E-9" << C << "0.0000000103";
        QTest::newRow("C 4.7e-6F with its unit") << "4.7e-6F" << C << "0.0000047";
        QTest::newRow("L 2.2e-6") << "2.2e-6" << L << "0.0000022";
        // Zero is a valid resistor, the zero-ohm link, while a capacitor of zero is refused below.
        // A shared check for positive values would break this row.
        QTest::newRow("R zero-ohm link") << "0" << R << "0";
        QTest::newRow("R 0R") << "0R" << R << "0";
        // The tolerance letter right after the value, or apart from it.
        QTest::newRow("R 4K7J") << "4K7J" << R << "4700 J 5";
        QTest::newRow("R 4K7 J apart") << "4K7 J" << R << "4700 J 5";
        // The first letter after the digits is the multiplier and the second the tolerance: 47 ×
        // 1000 with F for ±1 %. Order matters because K is itself a tolerance letter, ±10 %.
        QTest::newRow("R 47KF") << "47KF" << R << "47000 F 1";
        QTest::newRow("R 470J bare") << "470J" << R << "470 J 5";
        // The same text means 100 nF ±10 % on a capacitor. A resistor's three digits are read as
        // they stand and K multiplies them, so 104 × 1000 and no tolerance.
        QTest::newRow("R 104K is kiloohms") << "104K" << R << "104000";
        QTest::newRow("R 1M is megaohm, not ±20 %") << "1M" << R << "1000000";
        // F can be a tolerance letter or a farad. The kind settles it here: a resistor has no
        // farads, so F after a blank can only be ±1 %.
        QTest::newRow("R 4K7 F apart is ±1 %, no farad") << "4K7 F" << R << "4700 F 1";
        QTest::newRow("R 4k7 ohm J") << "4k7 ohm J" << R << "4700 J 5";
        QTest::newRow("R 10OHMJ capitals") << "10OHMJ" << R << "10 J 5";
        // Capacitors: SI prefixes, the letter code (p n µ m F), EIA-198 codes.
        QTest::newRow("C 104K code") << "104K" << C << "0.0000001 K 10";
        QTest::newRow("C 104 code") << "104" << C << "0.0000001";
        // A third digit of 9 or 8 is not a power of ten but a fraction: 47 × 0.1 pF is 4.7 pF
        // here, and 47 × 0.01 pF is 0.47 pF in the next row.
        QTest::newRow("C 479 x0,1") << "479" << C << "0.0000000000047";
        QTest::newRow("C 478 x0,01") << "478" << C << "0.00000000000047";
        // Two digits have no multiplier digit and are picofarads directly: 47 × 10^-12 F.
        QTest::newRow("C 47 pF") << "47" << C << "0.000000000047";
        QTest::newRow("C 100NF capitals") << "100NF" << C << "0.0000001";
        QTest::newRow("C 100 nF apart") << "100 nF" << C << "0.0000001";
        QTest::newRow("C 4n7J") << "4n7J" << C << "0.0000000047 J 5";
        // With the unit F already written, the letter after it is free to be a tolerance. K is ±10
        // % here and not kilo.
        QTest::newRow("C 100nFK") << "100nFK" << C << "0.0000001 K 10";
        // The micro sign and the Greek mu are separate code points with the same look; the next
        // row covers the other one. Both give 0.1 × 10^-6.
        QTest::newRow("C 0,1µF micro sign") << "0,1\u00B5F" << C << "0.0000001";
        QTest::newRow("C 0.1μF Greek mu") << "0.1\u03BCF" << C << "0.0000001";
        QTest::newRow("C 4µ7") << "4\u00B57" << C << "0.0000047";
        QTest::newRow("C 2u2") << "2u2" << C << "0.0000022";
        QTest::newRow("C 4m7 millifarads") << "4m7" << C << "0.0047";
        QTest::newRow("C 1m is a millifarad") << "1m" << C << "0.001";
        // Kilo is accepted on a capacitor when the farad is spelled out, 3.4 × 1000 = 3400 F.
        // Without the F the next row is refused, because "4k7" is how a resistor is written.
        QTest::newRow("C 3,4 kF supercapacitor") << "3,4kF" << C << "3400";
        QTest::newRow("C 4k7 is no kilofarad") << "4k7" << C << "!okunamadı";
        // F works as the decimal point of a farad value, so this is 1.0 F. The digit after F is
        // what keeps it clear of the ambiguous "1F".
        QTest::newRow("C 1F0 farad") << "1F0" << C << "1";
        // R is only the decimal point on a capacitor and the unit falls back to picofarads: 1.5 ×
        // 10^-12 F.
        QTest::newRow("C 1R5 picofarads") << "1R5" << C << "0.0000000000015";
        QTest::newRow("C 1 Farad") << "1 Farad" << C << "1";
        QTest::newRow("C 1f lower case farad") << "1f" << C << "1";
        QTest::newRow("C 1 F set apart is a farad") << "1 F" << C << "1";
        // The small f is the prefix and the capital F the unit: 100 × 10^-15 = 10^-13 F. Taking f
        // for the farad would leave F as a tolerance and give a value 10^15 times larger.
        QTest::newRow("C 100fF is femtofarads, no 100 F at ±1 %")
            << "100fF" << C << "0.0000000000001";
        QTest::newRow("C 500 fF apart") << "500 fF" << C << "0.0000000000005";
        // Capital F directly after the digit has two honest readings that differ by 10^12, so
        // neither is taken. A small f, a blank before F or the word Farad each settle it, as the
        // rows above show.
        QTest::newRow("C 1F is ambiguous: a farad or 1 pF at ±1 %") << "1F" << C << "!belirsiz";
        // The unit is already given by pF, so the second F cannot be a farad and is read as ±1 %.
        QTest::newRow("C 1pF F") << "1pF F" << C << "0.000000000001 F 1";
        // Below 10 pF the letter B is an absolute amount, ±0.1 pF, written here as 10^-13 F. From
        // the code 104 in the next row, far above that limit, the same B is ±0.1 %.
        QTest::newRow("C 2R2B below 10 pF absolute")
            << "2R2B" << C << "0.0000000000022 B 0.0000000000001 F";
        QTest::newRow("C 104B above 10 pF percent") << "104B" << C << "0.0000001 B 0.1";
        // Z is kept as a letter with neither a percentage nor an absolute amount, so nothing
        // follows it in the expected text.
        QTest::newRow("C 104Z") << "104Z" << C << "0.0000001 Z";
        // Inductors: codes in µH, N the point in nH.
        QTest::newRow("L 100K code") << "100K" << L << "0.00001 K 10";
        QTest::newRow("L 101") << "101" << L << "0.0001";
        QTest::newRow("L 4R7") << "4R7" << L << "0.0000047";
        // N closes the value here and stands for the point in "4N7" below; both are nanohenries.
        // No H is needed.
        QTest::newRow("L 47N nanohenries") << "47N" << L << "0.000000047";
        QTest::newRow("L 4N7") << "4N7" << L << "0.0000000047";
        QTest::newRow("L 10uH") << "10uH" << L << "0.00001";
        QTest::newRow("L 10 µH apart") << "10 \u00B5H" << L << "0.00001";
        QTest::newRow("L 2R2M") << "2R2M" << L << "0.0000022 M 20";
        QTest::newRow("L 1mH") << "1mH" << L << "0.001";
        QTest::newRow("L 4R7 F apart is ±1 %") << "4R7 F" << L << "0.0000047 F 1";
        // Refused: nonsense for the kind, never a value 10^3 off.
        QTest::newRow("C 104 kF") << "104kF" << C << "!bir kondansatör için olanaksız değer";
        QTest::newRow("C 2M2") << "2M2" << C << "!kondansatör değeri olarak okunamadı";
        QTest::newRow("C zero") << "0" << C << "!bir kondansatör için olanaksız değer";
        // The small f is a farad here, giving 100 000 F. Together with the accepted 3400 F above,
        // this row brackets the upper limit for a capacitor.
        QTest::newRow("C 100 kF too large") << "100000f" << C << "!olanaksız";
        // Without a unit nothing says whether a decimal is in microfarads or picofarads, so it is
        // refused with a reason of its own. Two and three digits are exempt because they have a
        // fixed meaning as picofarads or as a code.
        QTest::newRow("C bare decimal") << "0,1" << C << "!birimi olmayan sayı";
        QTest::newRow("C four bare digits") << "4700" << C << "!birimi olmayan sayı";
        // By the code rule 7 would be a power of ten, 10 × 10^7 pF = 100 µF, but that multiplier
        // is not accepted. The message has to name the digit, so the user sees which part is at
        // fault.
        QTest::newRow("C third digit 7") << "107" << C << "!üçüncü rakam 7";
        // A unit of another kind is refused, not dropped. Keeping the number and ignoring the F
        // would turn a misplaced capacitor into a plausible 100 nH.
        QTest::newRow("L 100nF is a capacitance")
            << "100nF" << L << "!bobin değeri olarak okunamadı";
        QTest::newRow("C 10uH is an inductance")
            << "10uH" << C << "!kondansatör değeri olarak okunamadı";
        QTest::newRow("R 2u2 is no microohm value")
            << "2u2" << R << "!direnç değeri olarak okunamadı";
        // Micro is allowed on a resistor when the ohm is written: 470 × 10^-6 = 0.00047. Without
        // it, as in "2u2" above, the text looks like a capacitor or inductor and is refused.
        QTest::newRow("R 470 µΩ") << "470 \u00B5\u03A9" << R << "0.00047";
        QTest::newRow("L 100 kH") << "100kH" << L << "!bir bobin için olanaksız değer";
        QTest::newRow("R ohm on a capacitor") << "100 m\u2126" << C << "!okunamadı";
        QTest::newRow("R two letters") << "4k7k" << R << "!okunamadı";
        QTest::newRow("R unknown tolerance letter") << "4K7X" << R << "!bilinmeyen tolerans harfi";
        // A blank is not accepted as a thousands separator, so the text is neither 1000 nor 1.
        QTest::newRow("R grouped thousands") << "1 000" << R << "!okunamadı";
        // 4.700 is 4700 where "." groups thousands (as Turkish does) and 4,7 where it is the point.
        QTest::newRow("R 4.700 grouped or three decimals")
            << "4.700" << R << "!belirsiz: binlik ayırıcıyla 4700, ondalık olarak 4,7 olabilir";
        QTest::newRow("R 1,000 Ω") << "1,000 Ω" << R << "!belirsiz: binlik ayırıcıyla 1000";
        QTest::newRow("C 4,700 pF as old lists write it")
            << "4,700 pF" << C << "!belirsiz: binlik ayırıcıyla 4700, ondalık olarak 4,7";
        // Three decimals ending in 0 are what makes a number ambiguous, but the k prefix removes
        // the doubt: 4.75 × 1000 = 4750.
        QTest::newRow("R 4,750k: kiloohms are never grouped") << "4,750k" << R << "4750";
        // Three digits after the comma alone do not make a number ambiguous; the last one must be
        // 0. Because of this, a value printed with three significant decimals can be typed back
        // in.
        QTest::newRow("R 1,234 Ω as values are written back: no group ends so")
            << "1,234 Ω" << R << "1.234";
        // With a leading 0 the comma can only be a decimal mark, so 0.47 × 10^-6 is read even
        // though three digits ending in 0 follow it.
        QTest::newRow("C 0,470µF: no group starts with 0") << "0,470µF" << C << "0.00000047";
        // Digits, E, digits: an exponent or E as the ohm's point; both named, neither taken.
        QTest::newRow("R 1e5: 10^5 Ω or 1,5 Ω")
            << "1e5" << R << "!belirsiz: üs olarak 100 kΩ, E ohm harfi olarak 1,5 Ω olabilir";
        QTest::newRow("R 4E7: 40 MΩ or 4,7 Ω")
            << "4E7" << R << "!üs olarak 40 MΩ, E ohm harfi olarak 4,7 Ω";
        // An exponent this large must end in a plain refusal. It may not overflow, nor be offered
        // as one of two possible readings.
        QTest::newRow("R 1E100: no exponent that large") << "1E100" << R << "!okunamadı";
        // E is no unit letter for a capacitor, so there is nothing to be in doubt about. It is
        // read as 100 000 F and then fails the range check, which is why the message differs from
        // the resistor's.
        QTest::newRow("C 1e5 is 10^5 F") << "1e5" << C << "!olanaksız";
        // The message part is empty, so this row accepts any refusal and asks only that no value
        // comes back.
        QTest::newRow("C 100E: E is no capacitor's unit") << "100E" << C << "!";
        QTest::newRow("C 1e-6H is an inductance") << "1e-6H" << C << "!okunamadı";
        QTest::newRow("R sign") << "-5" << R << "!okunamadı";
        // "1T" is accepted above, so the upper limit for a resistor lies between that and ten
        // teraohms.
        QTest::newRow("R above a teraohm") << "10T" << R << "!olanaksız";
        // The literal is split in two because a hex escape takes in all hex digits that follow.
        // Written in one piece, \x1b and the 7 would become a single escape and not an escape
        // character followed by a digit.
        QTest::newRow("R control character") << "4k\x1b"
                                                "7"
                                             << R << "!okunamadı";
        QTest::newRow("R empty") << "" << R << "!okunamadı";
    }
    // This calls the reader directly, without starting the tool, so a failure here points to the
    // value reader and not to a form around it.
    void notations() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const QString got = described(readPartValue(text.toStdString(), PartKind(kind)));
        // For a refusal the "!" is checked separately from the message, because a row may give no
        // message part at all and every string contains the empty one. Values are compared whole,
        // so an unexpected tolerance also fails.
        if (expected.startsWith(QLatin1Char('!')))
            QVERIFY2(got.startsWith(QLatin1Char('!')) && got.contains(expected.mid(1)),
                     qPrintable(got));
        else
            QCOMPARE(got, expected);
    }

    // A form reads its whole text as one value: digits after a blank are never its decimals
    // ("100n 50" is no 100,5 nF). A parts list parts the words instead, so these are apart.
    void digitsAfterBlank_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("C 100n 50") << "100n 50" << C;
        QTest::newRow("L 10u 1") << "10u 1" << L;
        QTest::newRow("R 4k 7") << "4k 7" << R;
        QTest::newRow("R R 47") << "R 47" << R;
    }
    void digitsAfterBlank() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // Here the refusal must be the unreadable one, not an ambiguity, so the user is not
        // offered a joined reading.
        const QString got = described(readPartValue(text.toStdString(), PartKind(kind)));
        QVERIFY2(got.startsWith(QStringLiteral("!")) && got.contains(QStringLiteral("okunamadı")),
                 qPrintable(got));
    }

    // Voltages, ratios and millimetres typed: read by the value reader's rules, a prefix only
    // before the unit.
    void typedNumbers_data() {
        QTest::addColumn<QString>("reader"); // V, ratio or mm
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // JSON number, or "!" and a message part
        // The row's tag is built from reader and text, which keeps "V 5 5" and "ratio 47" apart in
        // the output. The text goes in as an argument and not as the format, so a % in it would do
        // no harm.
        const auto row = [](const char *reader, const char *text, const char *expected) {
            QTest::addRow("%s %s", reader, text) << reader << text << expected;
        };
        row("V", "5", "5");
        row("V", " 3,3 ", "3.3");
        row("V", "1.2V", "1.2");
        row("V", "12 V", "12");
        // V can stand for the decimal point as R does on a resistor, giving 6.3. A second V after
        // a blank, in the next row, repeats the unit and changes nothing.
        row("V", "6V3", "6.3");
        row("V", "6v3 V", "6.3");
        row("V", "470mV", "0.47");
        row("V", "1,5 kV", "1500");
        // The prefix settles what "2,500" alone leaves open: 2.5 × 1000 = 2500. The same digits
        // without a prefix are refused in groupedThousandsEverywhere.
        row("V", "2,500 kV", "2500"); // nobody groups the thousands of kilovolts
        row("V", "0", "!gerilim sıfırdan büyük olmalı");
        // A prefix without its V is refused, though a capacitor accepts "1m". In the next row the
        // V is already used up as the decimal point, so the mV after it cannot be a unit either.
        row("V", "470m", "!gerilim olarak okunamadı");
        row("V", "6V3mV", "!gerilim olarak okunamadı");
        row("V", "-5", "!gerilim olarak okunamadı");
        row("V", "5 5", "!gerilim olarak okunamadı");
        row("V", "1,2,3", "!gerilim olarak okunamadı");
        row("V", "", "!gerilim olarak okunamadı");
        row("ratio", "47", "47");
        row("ratio", "3,17", "3.17");
        row("ratio", "0,5", "0.5");
        // A ratio has no unit, so it takes no unit letter, no prefix and no letter as the point.
        // These three rows cover one case each.
        row("ratio", "47V", "!oran olarak okunamadı");
        row("ratio", "2m", "!oran olarak okunamadı");
        row("ratio", "4k7", "!oran olarak okunamadı");
        row("ratio", "0", "!oran sıfırdan büyük olmalı");
        row("mm", "12", "12");
        row("mm", "2,5", "2.5");
        row("mm", "3 mm", "3");
        // The unit is accepted in capitals too; MM is not read as mega.
        row("mm", "3MM", "3");
        // Zero is a valid length, whereas a voltage or a ratio of zero is refused with a message
        // saying it must be greater than zero.
        row("mm", "0", "0");
        // A lone m is refused and not taken for metres or milli. The next two rows do the same for
        // another multiple of the metre and for mm used as a decimal point.
        row("mm", "2m", "!milimetre olarak okunamadı");
        row("mm", "2 km", "!milimetre olarak okunamadı");
        row("mm", "6mm3", "!milimetre olarak okunamadı");
    }
    void typedNumbers() {
        QFETCH(QString, reader);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::string typed = text.toStdString();
        // Any reader name other than "V" and "ratio" falls through to millimetres, so a misspelt
        // name in a row would be tested against the wrong reader without a warning.
        const NumberResult r = reader == "V"       ? readVoltage(typed)
                               : reader == "ratio" ? readRatio(typed)
                                                   : readMillimetres(typed);
        // A result has either a value or an error text, never both and never neither. This is
        // checked first because the next line chooses between them by the value alone.
        QCOMPARE(r.error.empty(), r.value.has_value());
        const QString got = r.value ? qs(jsonNumber(*r.value)) : QStringLiteral("!") + qs(r.error);
        // A refusal opens with the typed text in quotes, without surrounding blanks, then a colon
        // and the reason. For empty input that is a pair of quotes with nothing between them.
        if (expected.startsWith(QLatin1Char('!')))
            QVERIFY2(
                got.startsWith(QStringLiteral("!\"") + text.trimmed() + QStringLiteral("\": ")) &&
                    got.contains(expected.mid(1)),
                qPrintable(got));
        else
            QCOMPARE(got, expected);
    }

    // A number whose point has three digits after it ending in 0 is refused by every reader, and
    // in the same words: a voltage or a length is no more a thousand than a resistance is.
    void groupedThousandsEverywhere_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("1.000") << "1.000";
        QTest::newRow("2,500") << "2,500";
        QTest::newRow("47.100") << "47.100";
    }
    void groupedThousandsEverywhere() {
        QFETCH(QString, text);
        const std::string typed = text.toStdString();
        // The resistor reader's message is the yardstick for the others. It is first checked to be
        // the ambiguity message; otherwise the readers could agree on some unrelated error and
        // still pass.
        const std::string said = readPartValue(typed, PartKind::Resistor).error;
        QVERIFY2(QString::fromStdString(said).contains(QStringLiteral("belirsiz")), said.c_str());
        for (const NumberResult &r :
             {readVoltage(typed), readRatio(typed), readMillimetres(typed)}) {
            // The value is checked apart from the message, so a reader that warns but still
            // returns a number fails here.
            QVERIFY(!r.value);
            QCOMPARE(qs(r.error), qs(said));
        }
        // A plain V does not say whether thousands are meant, so the refusal stays. The message
        // may differ only in the quoted input, which now includes the unit; the readings inside it
        // are written without the typed separator and are left alone by replace().
        QCOMPARE(qs(readVoltage(typed + " V").error), qs(said).replace(text, text + " V"));
    }

    // Every form that takes a part of the kind reads one text as one value: deger, smd --kodla,
    // seri and liste for resistors; kondansator both ways and liste for capacitors; liste for
    // inductors.
    void formsAgree_data() { notations_data(); }
    void formsAgree() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const bool refused = expected.startsWith(QLatin1Char('!'));
        // The expected text may have a tolerance after the value. Only the part up to the first
        // blank is kept: "33 J 5" gives "33". For a refusal the result is not used.
        const QString value = expected.section(QLatin1Char(' '), 0, 0);
        // One way to hand a value to the tool: the arguments before the text, the JSON field
        // holding the answer, and the factor that brings it to the base unit.
        struct Way {
            QStringList args;
            std::string key;
            // For example, kondansator answers "104" in picofarads, and 100 000 × 1e-12 gives the
            // 0.0000001 F of the table.
            double scale; // what the form's number is in, as a multiple of the unit
        };
        std::vector<Way> ways;
        if (kind == R)
            ways = {{{"deger", "--json"}, "ohms", 1},
                    {{"smd", "--kodla", "--json"}, "ohms", 1},
                    {{"seri", "E192", "--json"}, "ohms", 1}};
        else if (kind == C)
            ways = {{{"kondansator", "--json"}, "picofarads", 1e-12}};
        // liste takes the kind from the reference letter, so the reference in front of the text
        // plays the part that the kind argument plays in readPartValue.
        const char *prefix = kind == R ? "R1 " : kind == C ? "C1 " : "L1 ";
        // An empty text is refused by the other forms, but in a list it means a part left out and
        // is no error, so it cannot be compared here. The text with the escape character is kept
        // out of the list as well.
        const bool inList = !text.isEmpty() && !text.contains(QLatin1Char('\x1b'));
        for (const Way &w : ways) {
            if (kind == R && !refused && value == QStringLiteral("0") && w.args[0] != "deger")
                continue; // zero is a link, not a value of a series or an SMD code's input
            // The text is appended as one argument, so "4K7 J" arrives with its blank and is not
            // split. The output is parsed as JSON whether the value was read or not, so a form
            // must report a refusal in JSON too.
            const Run r = run(w.args + QStringList{text});
            const auto j = nlohmann::json::parse(r.out.toStdString());
            // Read, but not carried by four bands (4L7, 1T): deger says so, naming the bands.
            if (!refused && j.contains("error") && w.args[0] == "deger" &&
                qs(j["error"].get<std::string>()).contains("bantla tam gösterilemez"))
                continue;
            // Both directions are checked at once: a form that accepts what the reader refuses
            // fails just like one that refuses what the reader accepts.
            QVERIFY2(refused == j.contains("error"), qPrintable(w.args[0] + ": " + r.out));
            // Going through JSON and a scale leaves rounding in the last bits, so the numbers are
            // compared as doubles with a relative tolerance. The exact digits are already tested
            // in notations.
            if (!refused)
                QVERIFY2(qFuzzyCompare(j[w.key].get<double>() * w.scale, value.toDouble()),
                         qPrintable(w.args[0] + ": " + r.out));
        }
        if (!inList)
            return;
        // One line goes in on standard input and one JSON object is expected back, which is why
        // the whole output can be parsed at once.
        const Run r = run({"liste", "--json"}, prefix + text + QLatin1Char('\n'));
        const auto j = nlohmann::json::parse(r.out.toStdString());
        QVERIFY2(refused == j.contains("error"), qPrintable(r.out));
        if (refused) // the text first: its references have their own field
            QVERIFY2(j["error"].get<std::string>().starts_with('"'), qPrintable(r.out));
        // The list gives its value in the base unit for all three kinds, so no scale is applied
        // here.
        if (!refused)
            QVERIFY2(qFuzzyCompare(1 + j["value"].get<double>(), 1 + value.toDouble()),
                     qPrintable(r.out));
    }

    // Value fields as parts lists hold them: the value among sizes, tolerances, voltages,
    // dielectrics and words, with the facts of public value-parser suites (electro-grammar's
    // parse tests) written as our own rows.
    void valueFields_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");     // JSON number; empty: not read
        QTest::addColumn<QString>("tolerance"); // percent
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("voltage");
        QTest::newRow("2uF 0603") << "C1"
                                  << "2uF 0603"
                                  << "0.000002"
                                  << ""
                                  << "0603"
                                  << "";
        // This row and the three after it write the same 30 % in four ways. The sign is dropped
        // and the plain number kept.
        QTest::newRow("30%") << "C1"
                             << "2uF 0603 30%"
                             << "0.000002"
                             << "30"
                             << "0603"
                             << "";
        QTest::newRow("+/-30%") << "C1"
                                << "2uF 0603 +/-30%"
                                << "0.000002"
                                << "30"
                                << "0603"
                                << "";
        QTest::newRow("±30%") << "C1"
                              << "2uF 0603 ±30%"
                              << "0.000002"
                              << "30"
                              << "0603"
                              << "";
        QTest::newRow("+-30%") << "C1"
                               << "2uF 0603 +-30%"
                               << "0.000002"
                               << "30"
                               << "0603"
                               << "";
        // The mu here is a four byte UTF-8 character, not one of the two usual ones. The literal
        // is split before F because F is a hex digit and would otherwise be taken into the last
        // escape.
        QTest::newRow("mathematical mu") << "C1"
                                         << "10\xF0\x9D\x9B\x8D"
                                            "F 0402"
                                         << "0.00001"
                                         << ""
                                         << "0402"
                                         << "";
        // Several blanks between number and unit do not separate them in a list, and a different
        // mathematical mu is used. The value is the same 10 × 10^-6.
        QTest::newRow("mathematical mu, blanks") << "C1"
                                                 << "10    \xF0\x9D\x9D\xBB"
                                                    "F 0402"
                                                 << "0.00001"
                                                 << ""
                                                 << "0402"
                                                 << "";
        QTest::newRow("extra words") << "C1"
                                     << "adjalkjd 100nF akjdlkjda 0603 kajdlkja"
                                     << "0.0000001"
                                     << ""
                                     << "0603"
                                     << "";
        // The comma ends the size and is no decimal mark, and the 5 after the unknown word must
        // not count as a second value.
        QTest::newRow("comma after size") << "C1"
                                          << "capacitor 100nF 0603, warehouse 5"
                                          << "0.0000001"
                                          << ""
                                          << "0603"
                                          << "";
        // X7R has an R after a digit but is a dielectric, not a value of 7. It must neither
        // replace the 100 nF nor be reported as a second value.
        QTest::newRow("X7R a note") << "C1"
                                    << "100nF 0603 X7R"
                                    << "0.0000001"
                                    << ""
                                    << "0603"
                                    << "";
        QTest::newRow("C0G/NP0 a note") << "C1"
                                        << "100nF 0603 C0G/NP0"
                                        << "0.0000001"
                                        << ""
                                        << "0603"
                                        << "";
        QTest::newRow("1f farad") << "C1"
                                  << "1f 0603 25V"
                                  << "1"
                                  << ""
                                  << "0603"
                                  << "25V";
        QTest::newRow("1 Farad") << "C1"
                                 << "1 Farad 0603 25V"
                                 << "1"
                                 << ""
                                 << "0603"
                                 << "25V";
        // The number and the v are joined and the case is kept, so "25 v" comes back as "25v". The
        // voltage is passed on as text and not normalised.
        QTest::newRow("25 v apart") << "C1"
                                    << "100nF 0603 25 v"
                                    << "0.0000001"
                                    << ""
                                    << "0603"
                                    << "25v";
        QTest::newRow("100NF capitals") << "C1"
                                        << "100NF 0603 X7R"
                                        << "0.0000001"
                                        << ""
                                        << "0603"
                                        << "";
        QTest::newRow("1k 0603") << "R1"
                                 << "1k 0603"
                                 << "1000"
                                 << ""
                                 << "0603"
                                 << "";
        QTest::newRow("1k ohm") << "R1"
                                << "1k ohm 0603"
                                << "1000"
                                << ""
                                << "0603"
                                << "";
        QTest::newRow("1 ohm") << "R1"
                               << "1 ohm 0402"
                               << "1"
                               << ""
                               << "0402"
                               << "";
        QTest::newRow("1k5") << "R1"
                             << "1k5 0402"
                             << "1500"
                             << ""
                             << "0402"
                             << "";
        QTest::newRow("2r7") << "R1"
                             << "2r7 0402"
                             << "2.7"
                             << ""
                             << "0402"
                             << "";
        QTest::newRow("1.5k") << "R1"
                              << "1.5k 0402"
                              << "1500"
                              << ""
                              << "0402"
                              << "";
        QTest::newRow("1Ω") << "R1"
                            << "1Ω 0805"
                            << "1"
                            << ""
                            << "0805"
                            << "";
        // A blank between number and R is accepted here, while R before the number and a blank is
        // refused as a single value.
        QTest::newRow("100 R") << "R1"
                               << "100 R"
                               << "100"
                               << ""
                               << ""
                               << "";
        // The W marks 100mW as a power. Losing sight of it would leave 100m, a second resistance
        // of 0.1 Ω beside the 1k.
        QTest::newRow("5% 100mW") << "R1"
                                  << "1k 0805 5% 100mW"
                                  << "1000"
                                  << "5"
                                  << "0805"
                                  << "";
        QTest::newRow("0 ohm 0.125W") << "R1"
                                      << "0 ohm 0201 0.125W"
                                      << "0"
                                      << ""
                                      << "0201"
                                      << "";
        QTest::newRow("4K7 J keeps its J") << "R1"
                                           << "4K7 J"
                                           << "4700"
                                           << "5"
                                           << ""
                                           << "";
        // The value is found by what it is and not by its place, so a power rating in front does
        // not get in its way.
        QTest::newRow("power first") << "R1"
                                     << "100mW 4k7"
                                     << "4700"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("rubbish") << "R1"
                                 << "this is total rubbish"
                                 << ""
                                 << ""
                                 << ""
                                 << "";
        // The reference decides here: as a capacitor this is the code for 100 nF with ±10 %,
        // whereas on an R it would be 104 kΩ.
        QTest::newRow("C1 104K") << "C1"
                                 << "104K"
                                 << "0.0000001"
                                 << "10"
                                 << ""
                                 << "";
        QTest::newRow("L1 100K") << "L1"
                                 << "100K"
                                 << "0.00001"
                                 << "10"
                                 << ""
                                 << "";
        QTest::newRow("10 % apart") << "C1"
                                    << "100nF 0603 10 %"
                                    << "0.0000001"
                                    << "10"
                                    << "0603"
                                    << "";
        // The percent sign may come before its number with a blank between. The 10 then belongs to
        // the tolerance and may not be counted as a bare value, nor joined to the 25V after it.
        QTest::newRow("% 10 apart, the Turkish way") << "C1"
                                                     << "100nF % 10 25V"
                                                     << "0.0000001"
                                                     << "10"
                                                     << ""
                                                     << "25V";
        QTest::newRow("4k7 ohm J keeps its J") << "R1"
                                               << "4k7 ohm J"
                                               << "4700"
                                               << "5"
                                               << ""
                                               << "";
        QTest::newRow("12k4 F is ±1 %") << "R1"
                                        << "12k4 F 0603"
                                        << "12400"
                                        << "1"
                                        << "0603"
                                        << "";
        // The underscore separates words, so the leading R names the kind of part and is not the
        // decimal point of a value.
        QTest::newRow("library name R_10k_0402") << "R1"
                                                 << "R_10k_0402"
                                                 << "10000"
                                                 << ""
                                                 << "0402"
                                                 << "";
        QTest::newRow("library name C_100n_0402") << "C1"
                                                  << "C_100n_0402"
                                                  << "0.0000001"
                                                  << ""
                                                  << "0402"
                                                  << "";
        // Three numbers compete: 2u2 is the value, 1.6A a current that is skipped, and 1210 the
        // size. Read as a code, 1210 would be a second value and the field would be refused.
        QTest::newRow("library name with a current, L_2u2_1.6A_1210") << "L1"
                                                                      << "L_2u2_1.6A_1210"
                                                                      << "0.0000022"
                                                                      << ""
                                                                      << "1210"
                                                                      << "";
        QTest::newRow("a metric size after the current, 1uH_3.2A_2520") << "L1"
                                                                        << "1uH_3.2A_2520"
                                                                        << "0.000001"
                                                                        << ""
                                                                        << "2520"
                                                                        << "";
        QTest::newRow("4.7uH_1.7A_2510") << "L1"
                                         << "4.7uH_1.7A_2510"
                                         << "0.0000047"
                                         << ""
                                         << "2510"
                                         << "";
        QTest::newRow("library name C_Pol_330u_6.3V_KEMET-T520-B") << "C1"
                                                                   << "C_Pol_330u_6.3V_KEMET-T520-B"
                                                                   << "0.00033"
                                                                   << ""
                                                                   << ""
                                                                   << "6.3V";
        // A second value is allowed when it equals the first: the code 104 is 10 × 10^4 pF = 100
        // nF. The partsListVerdicts table has the same name with 103, which is refused.
        QTest::newRow("LCSC name, the code 104 agrees") << "C1"
                                                        << "0603_100nF__104_10%_50V"
                                                        << "0.0000001"
                                                        << "10"
                                                        << "0603"
                                                        << "50V";
        QTest::newRow("LCSC name, the code 49R9 agrees") << "R1"
                                                         << "0603_49.9Ω__49R9_1%"
                                                         << "49.9"
                                                         << "1"
                                                         << "0603"
                                                         << "";
        // Four digits are three figures and a power of ten: 100 × 10^2 = 10 000, equal to the 10k
        // before it.
        QTest::newRow("LCSC name, the code 1002 agrees") << "R1"
                                                         << "0603_10k__1002_1%"
                                                         << "10000"
                                                         << "1"
                                                         << "0603"
                                                         << "";
        // Equality is judged by the value and not by the spelling, since 100 nF and 0.1 µF are the
        // same number of farads.
        QTest::newRow("the same value twice") << "C1"
                                              << "100nF/0.1uF"
                                              << "0.0000001"
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("a shunt's current is no value") << "R1"
                                                       << "10mR 2A"
                                                       << "0.01"
                                                       << ""
                                                       << ""
                                                       << "";
        // Read as a value, R0402 would be 0.0402 Ω. It is taken as a package and keeps its letter
        // in the size, while the underscore in "L_0402" below separates the letter off.
        QTest::newRow("R0402 is a package, never 40,2 mΩ") << "R1"
                                                           << "NA/R0402"
                                                           << ""
                                                           << ""
                                                           << "R0402"
                                                           << "";
        QTest::newRow("L_0402 is a package") << "L1"
                                             << "L_0402"
                                             << ""
                                             << ""
                                             << "0402"
                                             << "";
        QTest::newRow("C0603 is a package") << "C1"
                                            << "100n C0603"
                                            << "0.0000001"
                                            << ""
                                            << "C0603"
                                            << "";
        // Dimensions are kept as written, unit included, and neither number in them is taken for a
        // value.
        QTest::newRow("a size in millimetres") << "R1"
                                               << "10k 2.00x1.60mm"
                                               << "10000"
                                               << ""
                                               << "2.00x1.60mm"
                                               << "";
    }
    void valueFields() {
        QFETCH(QString, reference);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, tolerance);
        QFETCH(QString, size);
        QFETCH(QString, voltage);
        // The kind comes from the reference, as it does in a parts list, so the rows test both
        // functions together.
        const PartLine p =
            readValueField(field.toStdString(), kindOfReference(reference.toStdString()));
        // A fact that was not found becomes an empty string to match an empty cell. Zero stays "0"
        // and is therefore distinct from not read.
        QCOMPARE(p.value ? qs(jsonNumber(*p.value)) : QString(), value);
        QCOMPARE(p.tolerancePercent ? qs(jsonNumber(*p.tolerancePercent)) : QString(), tolerance);
        QCOMPARE(qs(p.size), size);
        QCOMPARE(qs(p.voltage), voltage);
    }

    // How boards mark a part left out in its value: takılmayacak, not read as a value (NA/R0402
    // is no 40,2 mΩ) and not an error. Units and words that only look alike stay values.
    void notFittedValues_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("notFitted");
        QTest::addColumn<QString>("value"); // JSON number; empty: none read
        QTest::newRow("NA and a package") << "R44"
                                          << "NA/R0402" << true << "";
        QTest::newRow("NA(10k)") << "R2"
                                 << "NA(10k)" << true << "";
        QTest::newRow("DNP") << "R1"
                             << "DNP" << true << "";
        QTest::newRow("dnp in small letters") << "R1"
                                              << "dnp" << true << "";
        QTest::newRow("DNF") << "C1"
                             << "DNF" << true << "";
        // NC and NF are marks when they stand alone. After a number NF is a unit, as "100 NF"
        // below shows, so the mark cannot be found by a simple search for the letters.
        QTest::newRow("NC") << "C1"
                            << "NC" << true << "";
        QTest::newRow("NF") << "L1"
                            << "NF" << true << "";
        QTest::newRow("N/A") << "R1"
                             << "N/A" << true << "";
        QTest::newRow("not fitted") << "R1"
                                    << "not fitted" << true << "";
        QTest::newRow("Do Not Populate after a value") << "R1"
                                                       << "10k Do Not Populate" << true << "10000";
        QTest::newRow("a value marked DNP keeps its value") << "R3"
                                                            << "10k DNP" << true << "10000";
        QTest::newRow("KiCad's ~") << "R5"
                                   << "~" << true << "";
        // An empty field counts as left out in a list, though readPartValue refuses an empty text.
        QTest::newRow("empty") << "R6"
                               << "" << true << "";
        // U1 is none of the three kinds, so there is no value to read, but the mark must still be
        // recognised.
        QTest::newRow("not fitted, whatever the part") << "U1"
                                                       << "DNP" << true << "";
        QTest::newRow("100 NF is nanofarads") << "C3"
                                              << "100 NF" << false << "0.0000001";
        QTest::newRow("100nf") << "C4"
                               << "100nf" << false << "0.0000001";
        // A mark has to be a word of its own; the "not" inside "note" must leave the 10k to be
        // checked as usual.
        QTest::newRow("a word with not in it") << "R10"
                                               << "note 10k" << false << "10000";
    }
    void notFittedValues() {
        QFETCH(QString, reference);
        QFETCH(QString, field);
        QFETCH(bool, notFitted);
        QFETCH(QString, value);
        const PartLine p =
            readValueField(field.toStdString(), kindOfReference(reference.toStdString()));
        QCOMPARE(p.notFitted, notFitted);
        QCOMPARE(p.value ? qs(jsonNumber(*p.value)) : QString(), value);
        // Being left out and being unreadable exclude each other, so that a list with such parts
        // does not fail because of them.
        if (notFitted)
            QVERIFY2(p.error.empty(), p.error.c_str());
        // R99 is an ordinary part added so that the output also has a checked line. It must not
        // get the mark itself, or the rows that expect none would fail.
        const Run r = run({"liste"}, reference + QLatin1Char(' ') + field + "\nR99 10k\n");
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.contains(QString::fromUtf8(" — takılmayacak")), notFitted);
    }

    // A ferrite bead drawn on an L: sold by its impedance, it has no inductance to check, and
    // is answered not checked rather than refused as a bad inductor. An inductor's own R
    // notation, a resistor's 600R and a zero-ohm link on an L are not beads.
    void ferriteBeads_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("bead");
        QTest::newRow("package, impedance and current") << "L1"
                                                        << "FB0805/600R/2A" << true;
        QTest::newRow("impedance at a frequency") << "L2"
                                                  << "600R@100MHz" << true;
        QTest::newRow("impedance in words") << "L3"
                                            << "120 Ohm @ 100MHz" << true;
        QTest::newRow("a bead's part number") << "L4"
                                              << "BLM18PG221SN1D" << true;
        QTest::newRow("the word") << "L5"
                                  << "Ferrite bead" << true;
        // On an inductor R is the decimal point in microhenries, so these two are real values. The
        // figure 600R has no digits after R and is an impedance.
        QTest::newRow("4R7 is 4,7 µH") << "L6"
                                       << "4R7" << false;
        QTest::newRow("R47 is 0,47 µH") << "L7"
                                        << "R47" << false;
        QTest::newRow("an inductor and its current") << "L8"
                                                     << "10uH 2A" << false;
        QTest::newRow("0R on an L is a link") << "L9"
                                              << "0R" << false;
        QTest::newRow("600R on an R is a resistor") << "R1"
                                                    << "600R" << false;
    }
    void ferriteBeads() {
        QFETCH(QString, reference);
        QFETCH(QString, field);
        QFETCH(bool, bead);
        const PartLine p =
            readValueField(field.toStdString(), kindOfReference(reference.toStdString()));
        // notChecked holds the reason why a part was not examined; here only its presence matters,
        // while the wording is checked in the tool's output below.
        QCOMPARE(!p.notChecked.empty(), bead);
        if (bead) {
            // A bead gives neither a value nor an error. A value would be compared with a series
            // it does not belong to, and an error would make the list fail.
            QVERIFY(!p.value);
            QVERIFY2(p.error.empty(), p.error.c_str());
        }
        const Run r = run({"liste"}, reference + QLatin1Char(' ') + field + "\nR99 10k\n");
        QCOMPARE(r.out.contains(QString::fromUtf8(" — denetlenmedi (ferrit boncuk")), bead);
        // The exit status is asserted for beads only. The other rows just have to stay free of the
        // bead wording, whatever the list says about them.
        if (bead)
            QCOMPARE(r.status, 0);
    }

    // The faults a parts list met: wrong values called standard with exit 0.
    void partsListVerdicts_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("C1 104K is 100 nF")
            << "C1 104K" << 0 << "C1: 100 nF ± %10 — ± %10 için standart (E3, E6, E12";
        QTest::newRow("C2 2M2 not understood") << "C2 2M2" << 1 << "okunamadı";
        QTest::newRow("L1 100K is 10 µH")
            << "L1 100K" << 0 << "L1: 10 µH ± %10 — ± %10 için standart";
        QTest::newRow("ohm sign kept") << "R1 100 m\u2126" << 0 << "R1: 100 mΩ — standart";
        QTest::newRow("C 1m is a millifarad")
            << "C1 1m" << 0 << "C1: 1 mF — standart (E12 serisiyle";
        // 5.1 lies between the E12 values 4.7 and 5.6, at distances 0.4 and 0.5, so 4,7 nF is
        // named as the nearest.
        QTest::newRow("capacitor off E12")
            << "C1 5,1n" << 0 << "C1: 5,1 nF — standart değil (E12 serisinde yok); en yakın 4,7 nF";
        QTest::newRow("C 104 kF refused")
            << "C1 104kF" << 1 << "bir kondansatör için olanaksız değer";
        QTest::newRow("C 1F a supercapacitor or 1 pF: never standard")
            << "C8 1F 5.5V" << 1 << "C8: \"1F 5.5V\": belirsiz";
        QTest::newRow("C 4700 says why") << "C22 4700" << 1 << "birimi olmayan sayı";
        // Apart from the code, K is still the ±10 % tolerance and does not make 104 into a number
        // of thousands.
        QTest::newRow("C 104 K is a code") << "C1 104 K" << 0 << "C1: 100 nF ± %10";
        // Electrolytics are marked "47 16V" for 47 µF: never taken for the code 47 pF.
        QTest::newRow("C 47 16V: µF or a code")
            << "C1 47 16V" << 1
            << "belirsiz: gerilimle yazılınca 47 µF de olabilir, kod olarak 47 pF de";
        QTest::newRow("C 470 10V: 470 µF or the code for 47 pF")
            << "C1 470 10V" << 1 << "470 µF de olabilir, kod olarak 47 pF de";
        QTest::newRow("C 104 50V is a code with its voltage")
            << "C1 104 50V" << 0 << "C1: 100 nF (50V) — standart";
        // A list's "470" is 470 pF as often as the code for 47 pF; "221" is only a code.
        QTest::newRow("C 470 alone: 470 pF or the code for 47 pF")
            << "C1 470" << 1 << "belirsiz: yazıldığı gibi 470 pF de olabilir, kod olarak 47 pF de";
        QTest::newRow("C 221 is a code") << "C1 221" << 0 << "C1: 220 pF — standart";
        QTest::newRow("C 4,700 pF says why")
            << "C1 4,700 pF" << 1 << "C1: \"4,700 pF\": belirsiz: binlik ayırıcıyla 4700";
        // The same doubt in microhenries: 220 as written, or 22 × 10^0 = 22 as a code.
        QTest::newRow("L 220: 220 µH or the code for 22 µH")
            << "L1 220" << 1 << "yazıldığı gibi 220 µH de olabilir, kod olarak 22 µH de";
        // A second value is never dropped silently: ranges, choices and codes that disagree.
        QTest::newRow("C 2 to 10nF: a range")
            << "C4 2 to 10nF" << 1 << "C4: \"2 to 10nF\": aralık ya da seçenek: 2 ile 10nF";
        QTest::newRow("C 1u to 5u: a range") << "C2 1u to 5u" << 1 << "1u ile 5u iki değerdir";
        QTest::newRow("R 10k or 22k: a choice") << "R2 10k or 22k" << 1 << "10k ile 22k";
        QTest::newRow("R 4k7/10k: two values")
            << "R1 4k7/10k" << 1 << "iki değer: 4k7 (4,7 kΩ) ve 10k (10 kΩ)";
        // 103 is 10 × 10^3 pF = 10 nF and disagrees with the 100 nF before it. The message gives
        // both readings of the bare number, since neither matches.
        QTest::newRow("C LCSC name whose code disagrees")
            << "C7 0603_100nF__103_10%_50V" << 1
            << "iki değer: 100nF (100 nF) ve 103 (103 pF ya da 10 nF)";
        QTest::newRow("R LCSC name whose code disagrees")
            << "R6 0603_10k__1001_1%" << 1 << "iki değer: 10k (10 kΩ) ve 1001 (1 kΩ";
        // The tolerance is compared like the value: K after the code says 10 % and the percentage
        // says 5 %. Neither wins, so the line is refused even though the two capacitances agree.
        QTest::newRow("C a tolerance letter and a percentage that disagree")
            << "C8 0603_100nF__104K_5%_50V" << 1 << "iki tolerans: %10 ve %5";
        QTest::newRow("R two percentages") << "R8 10k 1% 5%" << 1 << "iki tolerans: %1 ve %5";
        QTest::newRow("R 33E is 33 Ω") << "R33 33E" << 0 << "R33: 33 Ω — standart";
        // KiCad's reference for a part not yet annotated: still a resistor, still checked.
        QTest::newRow("R? is a resistor")
            << "R? 243K 1%" << 0 << "R?: 243 kΩ ± %1 — ± %1 için standart (E96, E192)";
        QTest::newRow("R 1e5: 100 kΩ or 1,5 Ω")
            << "R5 1e5" << 1 << "100 kΩ, E ohm harfi olarak 1,5 Ω";
    }
    void partsListVerdicts() {
        QFETCH(QString, line);
        QFETCH(int, status);
        QFETCH(QString, says);
        const Run r = run({"liste"}, line + QLatin1Char('\n'));
        QCOMPARE(r.status, status);
        // Output and error stream are searched together because a row does not say on which of
        // them its text appears.
        QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
    }
    // liste --seri: the board's own series decides, for every kind, and the tolerance it implies.
    void boardSeries_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("says");
        QTest::newRow("4,75k on an E24 board, standard in E96 alone")
            << "R1 4,75k"
            << "E24"
            << "R1: 4,75 kΩ — standart değil (E24 serisinde yok); en yakın 4,7 kΩ (4,7 kΩ – 5,1 "
               "kΩ)";
        QTest::newRow("27.4k on an E24 board") << "R2 27.4k"
                                               << "E24"
                                               << "en yakın 27 kΩ";
        QTest::newRow("in E24") << "R3 4k7"
                                << "E24"
                                << "R3: 4,7 kΩ — standart (E24 serisiyle";
        // 4.7 is not an E96 value, but it is in E24, and a board on a finer series accepts the
        // values of coarser ones too. A bare lookup in E96 would reject this row.
        QTest::newRow("a coarser series holds it") << "R3 4k7"
                                                   << "E96"
                                                   << "R3: 4,7 kΩ — standart (E96 serisiyle";
        // The value 10 kΩ is in the series, so only the tolerance can fail here. A looser one than
        // the series stands for is refused and a tighter one, in the next row, is accepted.
        QTest::newRow("±10 % is looser than E24's ±5 %")
            << "R4 10k 10%"
            << "E24"
            << "standart değil (± %10; E24 ± %5 ister)";
        QTest::newRow("±1 % is tighter: standard") << "R5 10k 1%"
                                                   << "E24"
                                                   << "R5: 10 kΩ ± %1 — standart";
        QTest::newRow("a capacitor off E12 but in E24") << "C2 5,1n"
                                                        << "E24"
                                                        << "C2: 5,1 nF — standart (E24 serisiyle";
        // 3.3 lies between 2.2 and 4.7 at distances 1.1 and 1.4, so the lower neighbour is the
        // nearest.
        QTest::newRow("a capacitor off E3")
            << "C3 3,3n"
            << "E3"
            << "E3 serisinde yok); en yakın 2,2 nF (2,2 nF – 4,7 nF)";
        // Zero is in no series and has no neighbours, so the link has to be recognised before the
        // series is consulted.
        QTest::newRow("a link stays a link") << "R6 0"
                                             << "E6"
                                             << "standart (sıfır ohm köprü)";
        QTest::newRow("not fitted stays not fitted") << "R7 DNP"
                                                     << "E6"
                                                     << "R7: DNP — takılmayacak";
    }
    void boardSeries() {
        QFETCH(QString, line);
        QFETCH(QString, series);
        QFETCH(QString, says);
        const Run r = run({"liste", "--seri", series}, line + QLatin1Char('\n'));
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(says), qPrintable(r.out + r.err));
        // An unknown series is a usage error, status 2, and nothing may be printed on standard
        // output. Otherwise a list could look checked when no series was applied.
        const Run unknown = run({"liste", "--seri", "E7"}, line + QLatin1Char('\n'));
        QCOMPARE(unknown.status, 2);
        QVERIFY2(unknown.out.isEmpty() && unknown.err.contains("bilinmeyen seri"),
                 qPrintable(unknown.err));
    }

    // The facts of a public E-series library's suite (rob-smallshire's eseries), as our rows:
    // nearest, below and above a value, the series a tolerance stands for, and the refusals.
    void peerSeries_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("nearest");
        QTest::newRow("nearest E12 21") << "E12"
                                        << "21"
                                        << "18"
                                        << "22"
                                        << "22";
        // The same case as the row before three decades higher, showing that the neighbours are
        // scaled with the value.
        QTest::newRow("nearest E12 21000") << "E12"
                                           << "21k"
                                           << "18000"
                                           << "22000"
                                           << "22000";
        // 21 is exactly 1 from both 20 and 22, and the tie goes to the larger value.
        QTest::newRow("E24 21: lt 20, gt 22, nearest the upper on a tie") << "E24"
                                                                          << "21"
                                                                          << "20"
                                                                          << "22"
                                                                          << "22";
        QTest::newRow("E24 22: ge and le are 22") << "E24"
                                                  << "22"
                                                  << "22"
                                                  << "22"
                                                  << "22";
        QTest::newRow("E48 316 is in the series") << "E48"
                                                  << "316"
                                                  << "316"
                                                  << "316"
                                                  << "316";
    }
    void peerSeries() {
        QFETCH(QString, series);
        QFETCH(QString, value);
        QFETCH(QString, below);
        QFETCH(QString, above);
        QFETCH(QString, nearest);
        const Run r = run({"seri", "--json", series, value});
        QCOMPARE(r.status, 0);
        const auto j = nlohmann::json::parse(r.out.toStdString());
        // dump() gives the JSON number as written, so 18000 has to come out as a plain integer;
        // 18000.0 or an exponent would fail here.
        QCOMPARE(qs(j["below"].dump()), below);
        QCOMPARE(qs(j["above"].dump()), above);
        QCOMPARE(qs(j["nearest"].dump()), nearest);
    }

    void peerSeriesFacts() {
        // series E3 is 10 22 47; range E12 1700 3400 is 1k8 2k2 2k7 3k3.
        std::vector<std::string> e3, range;
        // A Decimal is written as digits and a power of ten: {1, 1} is 10 and {1, 2} is 100. The
        // upper end is left out, so the 100 that opens the next decade is not counted.
        for (const Decimal &v : valuesAcrossDecades(*seriesNamed("E3")))
            if (v >= Decimal{1, 1} && v < Decimal{1, 2})
                e3.push_back(jsonNumber(v));
        QCOMPARE(e3, (std::vector<std::string>{"10", "22", "47"}));
        // {17, 2} is 1700 and {34, 2} is 3400, both ends included. The comparison below also
        // depends on the values coming in ascending order.
        for (const Decimal &v : valuesAcrossDecades(*seriesNamed("E12")))
            if (v >= Decimal{17, 2} && v <= Decimal{34, 2})
                range.push_back(jsonNumber(v));
        QCOMPARE(range, (std::vector<std::string>{"1800", "2200", "2700", "3300"}));
        // tolerance E12 is 10 %, E192 0,5 %.
        QCOMPARE(seriesForTolerance(Decimal{1, 1}).name, std::string_view("E12"));
        // {5, -1} is 0.5, in percent.
        QCOMPARE(seriesForTolerance(Decimal{5, -1}).name, std::string_view("E192"));
        // A bogus series is a usage error, a bogus value one not read.
        QCOMPARE(run({"seri", "E13", "316"}).status, 2);
        QCOMPARE(run({"seri", "E12", "FOO"}).status, 1);
        // Any value: the nearest lies between the neighbours and is the closer of them.
        for (const ESeries &s : kESeries)
            for (const char *text : {"0,0013", "1", "1,05", "21", "99,9", "3k33", "47M", "999G"}) {
                // The result is used without a test for empty, so a text added to the list above
                // has to be one the resistor reader accepts, with neither an ambiguity nor a
                // missing digit.
                const Decimal v = *readDesignerValue(text, PartKind::Resistor);
                const Nearest n = nearestIn(s, v);
                // The bounds include the value itself, which covers values that are in the series.
                // It also makes both differences on the next line zero or positive, and they are
                // only meaningful as distances because of that.
                QVERIFY(n.below <= v && v <= n.above);
                const Decimal up = *subtract(n.above, v), down = *subtract(v, n.below);
                // "<=" sends a tie to the upper neighbour, the same rule as in the E24 row for 21.
                // The check repeats the choice from the neighbours and does not rely on a table of
                // known answers.
                QVERIFY2(n.nearest == (up <= down ? n.above : n.below), text);
            }
    }
};

// This main creates no application object, so no slot may count on a running event loop. The moc
// output is included after it because the class with Q_OBJECT is defined in this source and not in
// a header.
QTEST_APPLESS_MAIN(PartValueTest)
#include "test_part_value.moc"
