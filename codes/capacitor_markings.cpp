// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacitor_markings.h"

#include "designer_values.h"
#include "message.h"
#include "number_scan.h"
#include "number_text.h"
#include "part_value.h"
#include "typed_numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace codes {

namespace {

Decimal dec(std::uint64_t significand, int exponent) { return *Decimal::of(significand, exponent); }

// A symbol of a code and what it stands for, in the table's unit (tenths, degrees, ppm/K).
struct Symbol {
    char symbol;
    int value;
};

template <std::size_t N>
std::optional<int> valueOf(const std::array<Symbol, N> &table, char symbol) {
    for (const Symbol &s : table)
        if (s.symbol == symbol)
            return s.value;
    return std::nullopt;
}

// Upper case: the E24 figures without I and O, which read as 1 and 0. Lower case: the figures
// between; b is 3,5 in most tables (3,0 in some makers'), c and g come from the makers' tables
// that have them. The first letter for a figure is the one written.
// clang-format off
constexpr std::array<Symbol, 35> kFigureLetters{{
    {'A', 10}, {'B', 11}, {'C', 12}, {'D', 13}, {'E', 15}, {'F', 16}, {'G', 18}, {'H', 20},
    {'J', 22}, {'K', 24}, {'L', 27}, {'M', 30}, {'N', 33}, {'P', 36}, {'Q', 39}, {'R', 43},
    {'S', 47}, {'T', 51}, {'U', 56}, {'V', 62}, {'W', 68}, {'X', 75}, {'Y', 82}, {'Z', 91},
    {'a', 25}, {'b', 35}, {'c', 35}, {'d', 40}, {'e', 45}, {'f', 50}, {'m', 60}, {'n', 70},
    {'t', 80}, {'y', 90}, {'g', 90},
}};
// clang-format on

struct Maker {
    char letter;
    std::string_view name;
};
constexpr std::array<Maker, 3> kMakers{{{'K', "Kemet"}, {'N', "Novacap"}, {'S', "Syfer"}}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A value of two significant figures as tenths and a power of ten: 4,7 nF in pF is 47 and 2
// (47 x 10^2); nullopt when it needs more figures.
struct TwoFigures {
    int tenths;
    int power;
};
std::optional<TwoFigures> twoFigures(const Decimal &v) {
    if (v.isZero() || v.digitCount() > 2)
        return std::nullopt;
    if (v.digitCount() == 1)
        return TwoFigures{static_cast<int>(v.significand) * 10, v.exponent};
    return TwoFigures{static_cast<int>(v.significand), v.exponent + 1};
}

} // namespace

TwoCharacterResult readTwoCharacterCode(std::string_view code) {
    const std::string_view text = trimmed(code);
    const auto fail = [&](std::string_view why) {
        return TwoCharacterResult{std::nullopt, message({quoted(text), ": ", why})};
    };
    if (text.size() < 2 || text.size() > 3)
        return fail("iki karakterli kod bir harf ve bir rakamdır (A5, S3), önünde üretici harfi "
                    "olabilir (KA2)");
    TwoCharacterReading reading;
    if (text.size() == 3) {
        if (!isAsciiLetter(text[0]))
            return fail("üç karakterde ilki üretici harfidir (KA2)");
        reading.maker = text[0];
        for (const Maker &m : kMakers)
            if (m.letter == text[0])
                reading.makerName = m.name;
    }
    const char letter = text[text.size() - 2], digit = text.back();
    const auto tenths = valueOf(kFigureLetters, letter);
    if (!tenths)
        return fail(message({"\"", std::string_view(&letter, 1),
                             "\" değer harfi değil (A-Z, I ve O dışında; a b c d e f g m n t y)"}));
    if (!isDigit(digit))
        return fail("son karakter çarpanın rakamıdır (0-8, 9 = ×0,1)");
    const int power = digit == '9' ? -1 : digit - '0';
    reading.picofarads = dec(static_cast<std::uint64_t>(*tenths), power - 1);
    if (letter == 'b')
        reading.otherPicofarads = dec(30, power - 1);
    return {reading, {}};
}

CodeFor twoCharacterCodeFor(const Decimal &picofarads) {
    const auto code = [](const Decimal &v) -> std::string {
        const auto f = twoFigures(v);
        if (!f || f->power < -1 || f->power > 8)
            return {};
        for (const Symbol &l : kFigureLetters)
            if (l.value == f->tenths)
                return {l.symbol, f->power < 0 ? '9' : static_cast<char>('0' + f->power)};
        return {};
    };
    if (std::string c = code(picofarads); !c.empty())
        return {c, std::nullopt, {}};
    // The nearest figure of the table at the value's power of ten, or the first of the next one.
    Decimal nearest = dec(1, -1);
    if (picofarads >= dec(91, 7))
        nearest = dec(91, 7);
    else if (picofarads > dec(1, -1)) {
        const Decimal two = roundedDecimal(picofarads.toDouble(), 2);
        const TwoFigures f = *twoFigures(two);
        const auto distance = [&](const Decimal &candidate) {
            return candidate > picofarads ? *subtract(candidate, picofarads)
                                          : *subtract(picofarads, candidate);
        };
        nearest = dec(100, f.power - 1); // the next power's 1,0
        for (const Symbol &l : kFigureLetters) {
            const Decimal candidate = dec(static_cast<std::uint64_t>(l.value), f.power - 1);
            if (distance(candidate) < distance(nearest))
                nearest = candidate;
        }
    }
    return {{}, nearest, code(nearest)};
}

namespace {

struct VoltageLetter {
    char letter;
    Decimal volts;
};
// clang-format off
const std::array<VoltageLetter, 9> kVoltageLetters{{
    {'e', dec(25, -1)}, {'G', dec(4, 0)}, {'J', dec(63, -1)}, {'A', dec(1, 1)}, {'C', dec(16, 0)},
    {'D', dec(2, 1)}, {'E', dec(25, 0)}, {'V', dec(35, 0)}, {'H', dec(5, 1)},
}};
// clang-format on

// "16", "6,3", "6.3", "6V3", each with a V behind or not: digits at both ends and no prefix, as
// printed beside a value; nullopt for anything else.
std::optional<Decimal> voltsOf(std::string_view text) {
    std::string_view number = text;
    if (number.ends_with('V') || number.ends_with('v'))
        number.remove_suffix(1);
    if (number.empty() || !isDigit(number.front()) || !isDigit(number.back()) ||
        number.find_first_not_of("0123456789,.Vv") != std::string_view::npos)
        return std::nullopt;
    return readVoltage(text).value;
}

// A value as printed before the voltage: a bare number in microfarads ("47", "4,7"), or a value
// with its unit ("47µ", "4µ7", "47uF", "100n"). In picofarads.
std::optional<Decimal> printedValue(std::string_view text) {
    std::optional<Decimal> pf;
    if (!text.empty() && text.find_first_not_of("0123456789,.") == std::string_view::npos) {
        if (!groupedThousands(text).empty()) // "1,000 16V": 1000 µF to some, 1 µF to others
            return std::nullopt;
        if (const auto uf = scanNumber(text))
            pf = multiply(*uf, dec(1, 6));
    } else if (const PartValueResult r = readPartValue(text, PartKind::Capacitor); r.reading) {
        pf = multiply(r.reading->value, dec(1, 12));
    }
    if (!pf || pf->isZero())
        return std::nullopt;
    return pf;
}

// Where a micro sign ends, or npos: "µ" (U+00B5), Greek "μ" (U+03BC) or "u".
std::size_t afterMicro(std::string_view text, std::size_t &at) {
    for (std::string_view sign : {"µ", "μ", "u"})
        if (const std::size_t p = text.find(sign); p != std::string_view::npos) {
            at = p;
            return p + sign.size();
        }
    return std::string_view::npos;
}

} // namespace

std::optional<Decimal> voltageLettered(char letter) {
    for (const VoltageLetter &v : kVoltageLetters)
        if (v.letter == letter)
            return v.volts;
    return std::nullopt;
}

char voltageLetterFor(const Decimal &volts) {
    for (const VoltageLetter &v : kVoltageLetters)
        if (v.volts == volts)
            return v.letter;
    return 0;
}

ElectrolyticResult readElectrolyticCode(std::string_view code) {
    const std::string_view text = trimmed(code);
    const auto fail = [&](std::string_view why) {
        return ElectrolyticResult{std::nullopt, message({quoted(text), ": ", why})};
    };
    if (text.empty())
        return fail("boş kod");

    // The chip code: three digits with the voltage letter before or after them, or alone.
    std::string_view digits = text;
    char letter = 0;
    if (text.size() == 4 && isAsciiLetter(text.front()) && allDigits(text.substr(1))) {
        letter = text.front();
        digits = text.substr(1);
    } else if (text.size() == 4 && isAsciiLetter(text.back()) && allDigits(text.substr(0, 3))) {
        letter = text.back();
        digits = text.substr(0, 3);
    }
    if (digits.size() == 3 && allDigits(digits)) {
        ElectrolyticReading reading;
        if (letter) {
            reading.volts = voltageLettered(letter);
            if (!reading.volts)
                return fail(message({"\"", std::string_view(&letter, 1),
                                     "\" gerilim harfi değil (e G J A C D E V H)"}));
            reading.voltageLetter = letter;
        }
        const int third = digits[2] - '0';
        if (third > 7)
            return fail("tantal kodunda üçüncü rakam 0 ile 7 arasındadır");
        const auto figures = static_cast<std::uint64_t>((digits[0] - '0') * 10 + (digits[1] - '0'));
        if (figures == 0)
            return fail("sıfır değer");
        reading.picofarads = dec(figures, third);
        reading.sevenAsMultiplier = third == 7;
        return {reading, {}};
    }

    // Value and voltage: "47 16V", "47µ16", "47u16V", "4,7µF 35V", or a value with its unit alone.
    std::string_view valueText = text, voltText;
    if (const std::size_t blank = text.find_last_of(" \t"); blank != std::string_view::npos) {
        valueText = trimmed(text.substr(0, blank));
        voltText = text.substr(blank + 1);
    } else {
        std::size_t micro = 0;
        std::size_t end = afterMicro(text, micro);
        if (end != std::string_view::npos && end < text.size() && text[end] == 'F')
            ++end;
        const std::string_view rest =
            end == std::string_view::npos ? std::string_view{} : text.substr(end);
        const std::size_t digitsAfter = std::min(rest.find_first_not_of("0123456789"), rest.size());
        if (digitsAfter >= 2 || (!rest.empty() && rest.find_first_of("Vv") != std::string::npos)) {
            valueText = text.substr(0, end);
            voltText = rest;
        }
    }
    ElectrolyticReading reading;
    const auto pf = printedValue(valueText);
    if (!pf)
        return fail("okunamayan değer (475, A475, 475A, 47 16V, 47µ16, 4µ7)");
    reading.picofarads = *pf;
    if (!voltText.empty()) {
        // Written out, or as the two-character code many electrolytic cans carry ("47 1C").
        // A V behind is volts written out: "47 0V" is no 3,5 V code, "33 6V" 6 V.
        reading.volts = voltsOf(voltText);
        if (!reading.volts && !voltText.ends_with('V') && !voltText.ends_with('v'))
            reading.volts = voltageCoded(voltText);
        if (!reading.volts)
            return fail(message({"\"", voltText, "\" gerilim değil (16V, 6V3, 6,3V, 1C)"}));
    } else if (valueText.find_first_not_of("0123456789,.") == std::string_view::npos) {
        return fail("birimsiz değerin arkasında gerilim olur (47 16V); yalnız değer için birimi "
                    "yazın (47µ)");
    }
    return {reading, {}};
}

std::optional<Decimal> voltageCoded(std::string_view code) {
    if (code.size() != 2 || code[0] < '0' || code[0] > '0' + kVoltageCodeHighestDigit)
        return std::nullopt;
    for (const VoltageCodeFigure &f : kVoltageCodeFigures)
        if (f.letter == code[1])
            return dec(static_cast<std::uint64_t>(f.centivolts), code[0] - '0' - 2);
    return std::nullopt;
}

namespace {

// Volts written out with their V: "100V", "63 V", "6V3", "1kV"; nullopt without a V.
std::optional<Decimal> writtenVolts(std::string_view text) {
    text = trimmed(text);
    if (text.find_first_of("Vv") == std::string_view::npos)
        return std::nullopt;
    if (const auto v = voltsOf(text))
        return v;
    return text.ends_with('V') || text.ends_with('v') ? readVoltage(text).value : std::nullopt;
}

// A code and a voltage on either side of a split: the code must be three characters at least, so
// that "1A 47" is no 47 pF part (a bare two digits are microfarads on an electrolytic).
std::optional<VoltageMarking> codeAndVoltage(std::string_view code, std::string_view voltage) {
    code = trimmed(code);
    voltage = trimmed(voltage);
    if (code.size() < 3 || !isDigit(code.front()))
        return std::nullopt;
    VoltageMarking marking;
    // Behind the code a V ends volts written out ("104K 1V"), as on electrolytic cans; in front
    // of it "2V" can only be the code.
    const bool behind = voltage.data() > code.data();
    const bool writtenOut = voltage.ends_with('V') || voltage.ends_with('v');
    if (const auto coded = voltageCoded(voltage); coded && !(behind && writtenOut)) {
        marking.volts = *coded;
        marking.voltageCode = {voltage[0], voltage[1]}; // two characters, as voltageCoded read them
    } else if (const auto written = writtenVolts(voltage)) {
        marking.volts = *written;
    } else {
        return std::nullopt;
    }
    const CapacitorResult c = readCapacitorCode(code);
    if (!c.reading || c.reading->picofarads.isZero())
        return std::nullopt;
    marking.capacitor = *c.reading;
    return marking;
}

} // namespace

VoltageMarkingResult readVoltageMarking(std::string_view code) {
    const std::string_view text = trimmed(code);
    // The voltage code in front, then the voltage behind a blank, then behind the code's letters
    // ("104J100V", "104J2A"): the first split that reads both halves.
    if (text.size() > 2)
        if (auto m = codeAndVoltage(text.substr(2), text.substr(0, 2)))
            return {std::move(m), {}};
    if (const std::size_t blank = text.find_last_of(" \t"); blank != std::string_view::npos)
        if (auto m = codeAndVoltage(text.substr(0, blank), text.substr(blank + 1)))
            return {std::move(m), {}};
    for (std::size_t at = 1; at < text.size(); ++at)
        if (isAsciiLetter(text[at - 1]) && isDigit(text[at]))
            if (auto m = codeAndVoltage(text.substr(0, at), text.substr(at)))
                return {std::move(m), {}};
    return {std::nullopt,
            message({quoted(text), ": kod ve gerilim okunamadı (2A104J, 104J 2A, 104K 63V)"})};
}

ElectrolyticCode electrolyticCodeFor(const Decimal &picofarads, const Decimal &volts) {
    const auto code = [](const Decimal &v) -> std::string {
        const auto f = twoFigures(v);
        if (!f || f->power < 1 || f->power > 8)
            return {};
        const int zeros = f->power - 1;
        return {static_cast<char>('0' + f->tenths / 10), static_cast<char>('0' + f->tenths % 10),
                static_cast<char>('0' + zeros)};
    };
    ElectrolyticCode out{{}, voltageLetterFor(volts)};
    if (std::string c = code(picofarads); !c.empty()) {
        out.digits.code = c;
        return out;
    }
    Decimal nearest = roundedDecimal(picofarads.toDouble(), 2);
    if (nearest < dec(1, 1))
        nearest = dec(1, 1); // "100" is the smallest
    if (nearest > dec(99, 7))
        nearest = dec(99, 7);
    out.digits.nearest = nearest;
    out.digits.nearestCode = code(nearest);
    return out;
}

namespace {

// Class 2: the lowest and highest temperatures and the change of capacitance, in tenths of a
// percent.
constexpr std::array<Symbol, 3> kLowest{{{'X', -55}, {'Y', -30}, {'Z', 10}}};
constexpr std::array<Symbol, 7> kHighest{
    {{'2', 45}, {'4', 65}, {'5', 85}, {'6', 105}, {'7', 125}, {'8', 150}, {'9', 200}}};
struct ChangeLetter {
    char letter;
    int plusTenths, minusTenths;
};
// clang-format off
constexpr std::array<ChangeLetter, 12> kChanges{{
    {'A', 10, 10}, {'B', 15, 15}, {'C', 22, 22}, {'D', 33, 33}, {'E', 47, 47}, {'F', 75, 75},
    {'P', 100, 100}, {'R', 150, 150}, {'S', 220, 220}, {'T', 220, 330}, {'U', 220, 560},
    {'V', 220, 820},
}};
// clang-format on

// Class 1: the significant figure in tenths, the multiplier and the tolerance in ppm/K.
// clang-format off
constexpr std::array<Symbol, 11> kTempcoFigures{{
    {'C', 0}, {'B', 3}, {'L', 8}, {'A', 9}, {'M', 10}, {'P', 15}, {'R', 22}, {'S', 33}, {'T', 47},
    {'V', 56}, {'U', 75},
}};
constexpr std::array<int, 10> kTempcoMultipliers{-1, -10, -100, -1000, -10000, 1, 10, 100, 1000,
                                                 10000};
constexpr std::array<Symbol, 7> kTempcoTolerances{{
    {'G', 30}, {'H', 60}, {'J', 120}, {'K', 250}, {'L', 500}, {'M', 1000}, {'N', 2500},
}};
// clang-format on

const ChangeLetter *changeOf(char letter) {
    for (const ChangeLetter &c : kChanges)
        if (c.letter == letter)
            return &c;
    return nullptr;
}

std::optional<Dielectric> classOne(const std::string &code) {
    const auto figure = valueOf(kTempcoFigures, code[0]);
    const auto tolerance = valueOf(kTempcoTolerances, code[2]);
    if (!figure || !isDigit(code[1]) || !tolerance)
        return std::nullopt;
    const int multiplier = kTempcoMultipliers[static_cast<std::size_t>(code[1] - '0')];
    Dielectric d;
    d.code = code;
    d.dielectricClass = 1;
    d.tempcoPpm =
        *multiply(dec(static_cast<std::uint64_t>(*figure), -1),
                  dec(static_cast<std::uint64_t>(multiplier < 0 ? -multiplier : multiplier), 0));
    d.tempcoNegative = multiplier < 0 && !d.tempcoPpm.isZero();
    d.tempcoTolerancePpm = *tolerance;
    return d;
}

std::optional<Dielectric> classTwo(const std::string &code) {
    const auto low = valueOf(kLowest, code[0]);
    const auto high = valueOf(kHighest, code[1]);
    const ChangeLetter *change = changeOf(code[2]);
    if (!low || !high || !change)
        return std::nullopt;
    Dielectric d;
    d.code = code;
    d.dielectricClass = 2;
    d.lowestCelsius = *low;
    d.highestCelsius = *high;
    d.changePlusPercent = dec(static_cast<std::uint64_t>(change->plusTenths), -1);
    d.changeMinusPercent = dec(static_cast<std::uint64_t>(change->minusTenths), -1);
    return d;
}

// N750 and P100: the sign and the coefficient in ppm/K, without a tolerance.
std::optional<Dielectric> signedCoefficient(const std::string &code) {
    const std::string_view digits = std::string_view(code).substr(1);
    if ((code[0] != 'N' && code[0] != 'P') || digits.size() > 5 || !allDigits(digits))
        return std::nullopt;
    Dielectric d;
    d.code = code;
    d.dielectricClass = 1;
    d.tempcoPpm = *scanNumber(digits);
    d.tempcoNegative = code[0] == 'N' && !d.tempcoPpm.isZero();
    return d;
}

} // namespace

std::optional<Dielectric> dielectricNamed(std::string_view word) {
    word = trimmed(word);
    if (word.size() < 2 || word.size() > 6)
        return std::nullopt;
    std::string code;
    for (char c : word)
        code += upper(c);
    std::string_view alias;
    if (code == "NP0" || code == "NPO" || code == "COG") {
        alias = code == "COG" ? "" : "NP0";
        code = "C0G";
    }
    std::optional<Dielectric> d;
    if (code.size() == 3)
        d = code[0] >= 'X' ? classTwo(code) : classOne(code);
    if (!d && code.size() >= 2)
        d = signedCoefficient(code);
    if (d)
        d->alias = alias;
    return d;
}

DielectricResult readDielectricCode(std::string_view code) {
    if (auto d = dielectricNamed(code))
        return {std::move(d), {}};
    return {std::nullopt,
            message({quoted(trimmed(code)),
                     ": dielektrik kodu değil (sınıf 2: X7R, Y5V, Z5U; sınıf 1: C0G, NP0, U2J, "
                     "N750)"})};
}

ValueThenDielectric readValueThenDielectric(std::string_view text) {
    text = trimmed(text);
    const std::size_t blank = text.find_last_of(" \t");
    const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
    ValueThenDielectric out;
    out.codeText = text.substr(start);
    DielectricResult code = readDielectricCode(out.codeText);
    if (!code.reading) {
        out.error = std::move(code.error);
        return out;
    }
    out.dielectric = std::move(code.reading);
    out.valueText = trimmed(text.substr(0, start));
    if (out.valueText.empty())
        return out;
    const PartValueResult value = readPartValue(out.valueText, PartKind::Capacitor);
    if (value.reading)
        out.picofarads = multiply(value.reading->value, Decimal{1, 12});
    else
        out.error = value.error;
    return out;
}

namespace {

std::string celsiusText(int celsius) {
    return message({celsius > 0 ? "+" : "", std::to_string(celsius), " °C"});
}

// value x (100 + percent) / 100, or x (100 - percent) / 100.
Decimal changed(const Decimal &value, const Decimal &percent, bool up) {
    const Decimal hundred{1, 2};
    const Decimal factor = up ? *add(hundred, percent) : *subtract(hundred, percent);
    return *multiply(*multiply(value, factor), Decimal{1, -2});
}

} // namespace

std::pair<Decimal, Decimal> dielectricRange(const Dielectric &d, const Decimal &picofarads) {
    return {changed(picofarads, d.changeMinusPercent, false),
            changed(picofarads, d.changePlusPercent, true)};
}

std::vector<std::string> dielectricLines(const Dielectric &d,
                                         const std::optional<Decimal> &picofarads) {
    std::vector<std::string> lines{
        message({"sınıf ", std::to_string(d.dielectricClass), " seramik"})};
    if (d.dielectricClass == 1) {
        std::string line =
            message({"sıcaklık katsayısı ", d.tempcoNegative ? "-" : "", commaText(d.tempcoPpm)});
        if (d.tempcoTolerancePpm)
            line += message({" ± ", std::to_string(*d.tempcoTolerancePpm)});
        lines.push_back(line + " ppm/K");
        return lines;
    }
    const bool even = d.changePlusPercent == d.changeMinusPercent;
    lines.push_back(message({celsiusText(d.lowestCelsius), " ile ", celsiusText(d.highestCelsius),
                             " arasında kapasite değişimi ",
                             even ? message({"± %", commaText(d.changePlusPercent)})
                                  : message({"+%", commaText(d.changePlusPercent), " / -%",
                                             commaText(d.changeMinusPercent)})}));
    if (picofarads) {
        const Decimal pico{1, -12};
        const auto [low, high] = dielectricRange(d, *picofarads);
        lines.push_back(message({prefixedText(*multiply(*picofarads, pico), "F"), ": ",
                                 prefixedText(*multiply(low, pico), "F"), " ile ",
                                 prefixedText(*multiply(high, pico), "F"), " arası"}));
    }
    return lines;
}

} // namespace codes
