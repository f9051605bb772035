// SPDX-License-Identifier: GPL-3.0-or-later
#include "part_value.h"

#include "message.h"
#include "number_scan.h"
#include "number_text.h"
#include "resistor_bands.h"

#include <algorithm>
#include <array>

namespace codes {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isPoint(char c) { return c == ',' || c == '.'; }

// A capacitor's bare decimal, read or to be encoded: "0,1" is µF on most drawings.
constexpr std::string_view kBareCapacitorDecimal =
    "birimi olmayan sayı; birimiyle yazın (0,1u, 4,7n)";

// Stand for the units once their spellings are read: Ω, and "farad" (never the ±1 % letter F).
constexpr char kOhm = '\x01';
constexpr char kFarad = '\x02';

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithFolded(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (folded(tail[i]) != suffix[i])
            return false;
    return true;
}

// One byte a symbol: µ and μ (and the mathematical mu of pasted text) become u, Ω (omega or the
// ohm sign) and "ohm"/"ohms" kOhm, "farad" and, on a capacitor, an F set apart kFarad. Blanks go,
// unless they stand between two parts of a number ("1 000" is no value). False for any other
// character outside ASCII, or a control character.
bool normalised(std::string_view text, PartKind kind, std::string &out) {
    struct Symbol {
        std::string_view spelling;
        char as;
    };
    static constexpr std::array<Symbol, 9> kSymbols{{
        {"\u00b5", 'u'}, // micro sign
        {"\u03bc", 'u'}, // Greek mu
        {"\U0001d6cd", 'u'},
        {"\U0001d707", 'u'},
        {"\U0001d741", 'u'},
        {"\U0001d77b", 'u'},
        {"\U0001d7b5", 'u'},
        {"\u03a9", kOhm},
        {"\u2126", kOhm}, // ohm sign
    }};
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c)) {
            std::size_t next = i + 1;
            while (next < text.size() && isBlank(text[next]))
                ++next;
            // No digit follows a blank: "1 000" is no value, nor "100n 50" 100,5 nF.
            const bool inNumber =
                !out.empty() && next < text.size() &&
                (isDigit(text[next]) ||
                 ((isDigit(out.back()) || isPoint(out.back())) && isPoint(text[next])));
            if (inNumber)
                return false;
            // "1 F", as values are written, is a farad; "104F" a code at ±1 %.
            const bool word =
                next + 1 < text.size() && text[next + 1] >= 'a' && text[next + 1] <= 'z'; // "Farad"
            // On a resistor or an inductor "4K7 F" is the ±1 % letter written apart.
            if (kind == PartKind::Capacitor && !out.empty() && isDigit(out.back()) &&
                next < text.size() && text[next] == 'F' && !word) {
                out += kFarad;
                i = next;
                continue;
            }
            i = next - 1;
            continue;
        }
        if (c > ' ' && c < 0x7f) {
            out += c;
            continue;
        }
        bool known = false;
        for (const Symbol &s : kSymbols)
            if (text.substr(i).starts_with(s.spelling)) {
                out += s.as;
                i += s.spelling.size() - 1;
                known = true;
                break;
            }
        if (!known)
            return false;
    }
    struct Word {
        std::string_view spelling;
        char as;
    };
    // The word last, or before a tolerance letter ("4k7 ohm J").
    const bool lettered = !out.empty() && out.back() >= 'A' && out.back() <= 'Z';
    for (std::size_t drop : {std::size_t{0}, std::size_t{lettered}}) {
        const std::string_view head = std::string_view(out).substr(0, out.size() - drop);
        for (const Word w :
             {Word{"ohms", kOhm}, Word{"ohm", kOhm}, Word{"farads", kFarad}, Word{"farad", kFarad}})
            if (endsWithFolded(head, w.spelling)) {
                const char letter = out.back();
                out.resize(head.size() - w.spelling.size());
                out += w.as;
                if (drop)
                    out += letter;
                return true;
            }
    }
    return true;
}

// A letter that scales a value: after the number ("47k") or standing for its point ("4k7").
struct ScaleLetter {
    char letter;
    int exponent;
    bool pointOnly;          // "1F0", "1R5" pF, "4R7" µH: never at the end
    bool unitNeeded = false; // "4,7 kF", never "4k7" read as kilofarads
};

// clang-format off
// E closing a value is the ohm as many boards write it ("33E", "100E").
constexpr std::array<ScaleLetter, 13> kResistorLetters{{
    {'R', 0, false}, {'r', 0, false}, {'E', 0, false}, {'e', 0, false}, {'L', -3, false},
    {'m', -3, false}, {'u', -6, false, true}, {'k', 3, false}, {'K', 3, false}, {'M', 6, false},
    {'G', 9, false}, {'g', 9, false}, {'T', 12, false},
}};
// M and K are the ±20 % and ±10 % letters on capacitors (k is kilo only before F, for the largest
// supercapacitors); upper-case P, N and U are how the prefixes are typed in capitals ("100NF").
constexpr std::array<ScaleLetter, 10> kCapacitorLetters{{
    {'p', -12, false}, {'P', -12, false}, {'n', -9, false}, {'N', -9, false}, {'u', -6, false},
    {'U', -6, false}, {'m', -3, false}, {'k', 3, false, true}, {'F', 0, true}, {'R', -12, true},
}};
// Inductor codes count in microhenries: R is the point, N the point in nanohenries ("47N").
constexpr std::array<ScaleLetter, 8> kInductorLetters{{
    {'p', -12, false}, {'n', -9, false}, {'N', -9, false}, {'u', -6, false}, {'U', -6, false},
    {'m', -3, false}, {'k', 3, false, true}, {'R', -6, true},
}};
// clang-format on

std::optional<ScaleLetter> scaleLetter(PartKind kind, char c) {
    const auto find = [c](const auto &table) -> std::optional<ScaleLetter> {
        for (const ScaleLetter &s : table)
            if (s.letter == c)
                return s;
        return std::nullopt;
    };
    switch (kind) {
    case PartKind::Resistor:
        return find(kResistorLetters);
    case PartKind::Capacitor:
        return find(kCapacitorLetters);
    case PartKind::Inductor:
        return find(kInductorLetters);
    }
    return std::nullopt;
}

// What a part of the kind can be: a zero-ohm link, but no capacitor of 104 kF.
struct KindRange {
    Decimal lowest, highest;
    bool zero;
};
KindRange rangeOf(PartKind kind) {
    switch (kind) {
    case PartKind::Resistor:
        return {Decimal{1, -6}, Decimal{1, 12}, true}; // 1 µΩ shunts to 1 TΩ
    case PartKind::Capacitor:
        return {Decimal{1, -15}, Decimal{1, 4}, false}; // 1 fF to 10 kF supercapacitors
    case PartKind::Inductor:
        return {Decimal{1, -11}, Decimal{1, 3}, false}; // 0,01 nH to 1 kH
    }
    return {};
}

// Capacitor and inductor codes without a letter: one or two digits are the value, a third the
// number of zeros (8 and 9 x0,01 and x0,1 on capacitors), in pF or µH.
std::optional<Decimal> codeValue(std::string_view digits, PartKind kind, std::string &why) {
    const int unitExponent = kind == PartKind::Capacitor ? -12 : -6;
    if (digits.size() <= 2)
        return Decimal::of(std::stoull(std::string(digits)), unitExponent);
    if (digits.size() != 3) {
        why = kind == PartKind::Capacitor
                  ? "birimi olmayan sayı; birimiyle yazın (4700p, 100n, 10u)"
                  : "birimi olmayan sayı; birimiyle yazın (1mH, 470u, 47n)";
        return std::nullopt;
    }
    const int third = digits[2] - '0';
    int zeros = third;
    if (kind == PartKind::Capacitor && third >= 8)
        zeros = third - 10;
    else if (third >= 7) {
        why = message({"üçüncü rakam ", std::string_view(&digits[2], 1), " kodda kullanılmaz"});
        return std::nullopt;
    }
    return Decimal::of(std::stoull(std::string(digits.substr(0, 2))), unitExponent + zeros);
}

} // namespace

// A part's value has at most three digits, so its thousands grouped end in 0: "4,705" and every
// value written back with its prefix ("1,234 Ω") are decimals alone.
std::string groupedThousands(std::string_view number) {
    const std::size_t point = number.find_first_of(",.");
    if (point == std::string_view::npos || point < 1 || point > 3 || number.front() == '0' ||
        number.size() != point + 4 || number.back() != '0' ||
        number.find_first_of(",.", point + 1) != std::string_view::npos)
        return {};
    const std::string whole = message({number.substr(0, point), number.substr(point + 1)});
    std::string_view fraction = number.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    const std::string decimal =
        message({number.substr(0, point), fraction.empty() ? "" : ",", fraction});
    return message({"belirsiz: binlik ayırıcıyla ", whole, ", ondalık olarak ", decimal,
                    " olabilir; ", whole, " ya da ", decimal, " yazın"});
}

std::string_view kindWord(PartKind kind) {
    switch (kind) {
    case PartKind::Resistor:
        return "direnç";
    case PartKind::Capacitor:
        return "kondansatör";
    case PartKind::Inductor:
        return "bobin";
    }
    return {};
}

EncodeResult valueToEncode(std::string_view text, PartKind kind) {
    std::optional<Decimal> value;
    char letter = 0;
    if (!text.empty() && text.find_first_not_of("0123456789,.") == std::string_view::npos) {
        // "0,1" on a capacitor is 0,1 µF far more often than 0,1 pF: the unit is asked for, as
        // when reading.
        if (kind == PartKind::Capacitor && text.find_first_of(",.") != std::string_view::npos)
            return {std::nullopt, message({quoted(text), ": ", kBareCapacitorDecimal})};
        if (const std::string why = groupedThousands(text); !why.empty())
            return {std::nullopt, message({quoted(text), ": ", why})};
        const int codeUnit = kind == PartKind::Capacitor  ? -12
                             : kind == PartKind::Inductor ? -6
                                                          : 0;
        if (const auto number = scanNumber(text))
            value = multiply(*number, Decimal{1, codeUnit});
    } else {
        const PartValueResult r = readPartValue(text, kind);
        if (!r.reading)
            return {std::nullopt, r.error};
        value = r.reading->value;
        if (r.reading->tolerance)
            letter = r.reading->tolerance->letter;
    }
    if (!value || value->isZero())
        return {std::nullopt, message({quoted(text), ": okunamayan değer"})};
    return {value, {}, letter};
}

PicofaradsResult picofaradsToEncode(std::string_view text) {
    const EncodeResult r = valueToEncode(text, PartKind::Capacitor);
    if (!r.value)
        return {std::nullopt, r.error};
    return {multiply(*r.value, Decimal{1, 12}), {}, r.toleranceLetter};
}

std::string_view unitOf(PartKind kind) {
    return kind == PartKind::Resistor ? "Ω" : kind == PartKind::Capacitor ? "F" : "H";
}

std::optional<ToleranceMark> toleranceOfLetter(char letter, PartKind kind, const Decimal &value) {
    if (kind == PartKind::Resistor) {
        const auto t = toleranceLettered(letter);
        return t ? std::optional(ToleranceMark{letter, t->percent, {}, false}) : std::nullopt;
    }
    struct Row {
        char letter;
        Decimal percent;
        bool capacitorOnly;
    };
    // clang-format off
    static constexpr std::array<Row, 9> kLetters{{
        {'B', {1, -1}, true}, {'C', {25, -2}, true}, {'D', {5, -1}, true}, {'F', {1, 0}, false},
        {'G', {2, 0}, false}, {'H', {25, -1}, true}, {'J', {5, 0}, false}, {'K', {1, 1}, false},
        {'M', {2, 1}, false},
    }};
    // clang-format on
    if (letter == 'Z')
        return kind == PartKind::Capacitor ? std::optional(ToleranceMark{letter, {}, {}, true})
                                           : std::nullopt;
    for (const Row &r : kLetters) {
        if (r.letter != letter || (r.capacitorOnly && kind != PartKind::Capacitor))
            continue;
        // Below 10 pF B, C and D are picofarads: ±0,1 pF.
        if (r.capacitorOnly && letter != 'H' && value < Decimal{1, -11})
            return ToleranceMark{letter, {}, *multiply(r.percent, Decimal{1, -12}), false};
        return ToleranceMark{letter, r.percent, {}, false};
    }
    return std::nullopt;
}

PartValueResult readPartValue(std::string_view text, PartKind kind) {
    const std::string_view shown = trimmed(text);
    const auto refuse = [&](std::string_view why) {
        return PartValueResult{std::nullopt, message({quoted(shown), ": ", why})};
    };
    // Built only when needed: most texts of a long list are read.
    const auto notUnderstood = [kind] {
        return message({kindWord(kind), " değeri olarak okunamadı"});
    };
    // Most texts are plain ASCII without blanks or a unit word (each has an o or an a: "ohm",
    // "farad"), read as they stand.
    thread_local std::string buffer;
    std::string_view s = shown;
    const bool plain = std::all_of(shown.begin(), shown.end(), [](char c) {
        return c > ' ' && c < 0x7f && folded(c) != 'o' && folded(c) != 'a';
    });
    if (!plain) {
        if (!normalised(shown, kind, buffer))
            return refuse(notUnderstood());
        s = buffer;
    }

    // The number, with a letter after it or standing for its point.
    std::string number;
    std::size_t i = 0, digitCount = 0;
    bool point = false;
    const auto readDigits = [&] {
        for (; i < s.size() && isDigit(s[i]); ++i, ++digitCount)
            number += s[i];
    };
    readDigits();
    std::string grouped;
    if (i < s.size() && isPoint(s[i])) {
        point = true;
        number += '.';
        ++i;
        readDigits();
        grouped = groupedThousands(number);
    }
    int scale = 0;
    bool letter = false, unitNeeded = false, prefix = false;
    // An exponent: "4.7e3", "1e-9". Without a point or a sign, a resistor's "1e5" is 10^5 Ω to
    // some and 1,5 Ω (E the ohm's point) to others.
    if (i + 1 < s.size() && folded(s[i]) == 'e' && digitCount > 0) {
        std::size_t j = i + 1;
        const bool sign = s[j] == '-' || s[j] == '+';
        j += sign;
        const std::size_t first = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j - first > 2) // no part is 10^100 of anything, nor E the point before three digits
            return refuse(notUnderstood());
        if (j > first) {
            int exponent = 0;
            for (std::size_t k = first; k < j; ++k)
                exponent = exponent * 10 + (s[k] - '0');
            exponent = s[i + 1] == '-' ? -exponent : exponent;
            if (kind == PartKind::Resistor && !sign && !point) {
                const std::string_view after = s.substr(first, j - first);
                const auto power = scanNumber(number);
                const std::string asPower =
                    power && power->exponent + exponent <= 12
                        ? prefixedText(Decimal{power->significand, power->exponent + exponent}, "Ω")
                        : message({number, "×10^", after, " Ω"});
                return refuse(message({"belirsiz: üs olarak ", asPower, ", E ohm harfi olarak ",
                                       number, ",", after, " Ω olabilir; üs için ", number, "e+",
                                       after, ", ohm için ", number, "R", after, " yazın"}));
            }
            i = j;
            scale = exponent;
            letter = prefix = true;
        }
    }
    if (!letter && kind == PartKind::Resistor &&
        endsWithFolded(std::string_view(s).substr(0, i + 3), "meg") && i + 3 <= s.size()) {
        // "2meg5": meg stands for the point as k does.
        scale = 6;
        letter = true;
        i += 3;
        if (i < s.size() && isDigit(s[i]) && !point) {
            number += '.';
            point = true;
            readDigits();
        }
    } else if (!letter && kind == PartKind::Capacitor && i + 1 < s.size() && s[i] == 'f' &&
               (s[i + 1] == 'F' || s[i + 1] == kFarad)) {
        // "100fF" is femtofarads; f alone is the farad ("1f").
        scale = -15;
        letter = prefix = true;
        ++i;
    } else if (!letter && i < s.size()) {
        if (const auto l = scaleLetter(kind, s[i])) {
            const bool digitsFollow = i + 1 < s.size() && isDigit(s[i + 1]);
            if (digitsFollow && !point) {
                ++i;
                number += '.';
                point = true;
                readDigits();
                scale = l->exponent;
                letter = true;
            } else if (!digitsFollow && !l->pointOnly) {
                ++i;
                scale = l->exponent;
                letter = true;
            }
            unitNeeded = letter && l->unitNeeded;
            prefix = letter && l->letter != 'R' && folded(l->letter) != 'e';
        }
    }
    if (digitCount == 0)
        return refuse(notUnderstood());

    // The unit, then a tolerance letter. On a capacitor a capital F behind a bare whole number is
    // the ±1 % letter of a code ("104F"), behind a prefix or a point the farad, as f is anywhere.
    // On a resistor R behind a prefix is the ohm, as shunts are listed ("10mR").
    bool unit = false;
    if (i < s.size()) {
        const char c = s[i];
        unit = (kind == PartKind::Resistor && (c == kOhm || (c == 'R' && prefix))) ||
               (kind == PartKind::Capacitor &&
                (c == kFarad || c == 'f' || (c == 'F' && (letter || point)))) ||
               (kind == PartKind::Inductor && (c == 'H' || c == 'h'));
        i += unit;
    }
    if (unitNeeded && !unit)
        return refuse(notUnderstood());
    char toleranceLetter = 0;
    if (i < s.size() && s[i] >= 'A' && s[i] <= 'Z')
        toleranceLetter = s[i++];
    // Behind a prefix the other kind's unit is no tolerance letter: "100nF" is no inductor of
    // 100 nH at ±1 %, "10uH" no capacitor at ±2,5 %.
    if (prefix && !unit &&
        ((kind == PartKind::Inductor && toleranceLetter == 'F') ||
         (kind == PartKind::Capacitor && toleranceLetter == 'H')))
        return refuse(notUnderstood());
    if (i != s.size())
        return refuse(notUnderstood());
    // No one groups the thousands of kilo- or milliohms, but "4,700 pF" and "1.000 Ω" are.
    if (!grouped.empty() && !(kind == PartKind::Resistor && scale != 0))
        return refuse(grouped);

    std::optional<Decimal> value;
    const bool bare = !letter && !unit && !point;
    // "1F": a capacitor of one farad, or the code for 1 pF at ±1 %? Parts lists write both.
    if (bare && kind == PartKind::Capacitor && number.size() <= 2 && toleranceLetter == 'F')
        return refuse(message({"belirsiz: farad için ", number, " F ya da ", number,
                               "F0, kod için ", number, "pF F yazın"}));
    if (bare && kind != PartKind::Resistor) {
        std::string why;
        value = codeValue(number, kind, why);
        if (!value)
            return refuse(why.empty() ? notUnderstood() : why);
    } else {
        if (!letter && !unit && kind != PartKind::Resistor)
            return refuse(kind == PartKind::Capacitor
                              ? kBareCapacitorDecimal
                              : "birimi olmayan sayı; birimiyle yazın (0,1m, 4,7u)");
        if (number.front() == '.')
            number.insert(number.begin(), '0');
        if (number.back() == '.')
            number.pop_back();
        value = scanNumber(number);
        if (!value)
            return refuse(notUnderstood());
        if (!value->isZero())
            value->exponent += scale;
    }

    const KindRange range = rangeOf(kind);
    if (value->isZero() ? !range.zero : (*value < range.lowest || *value > range.highest))
        return refuse(message({"bir ", kindWord(kind), " için olanaksız değer"}));
    PartValue reading{kind, *value, {}};
    if (toleranceLetter) {
        reading.tolerance = toleranceOfLetter(toleranceLetter, kind, *value);
        if (!reading.tolerance)
            return refuse(message(
                {"bilinmeyen tolerans harfi ", quoted(std::string_view(&toleranceLetter, 1))}));
    }
    return {reading, {}};
}

} // namespace codes
