// SPDX-License-Identifier: GPL-3.0-or-later
#include "printed_codes.h"

#include "e_series.h"
#include "message.h"
#include "number_text.h"

#include <array>

namespace codes {

namespace {

struct Eia96Letter {
    char letter;
    int exponent;
};
constexpr std::array<Eia96Letter, 12> kEia96Letters{{
    {'Z', -3},
    {'Y', -2},
    {'R', -2},
    {'X', -1},
    {'S', -1},
    {'A', 0},
    {'B', 1},
    {'H', 1},
    {'C', 2},
    {'D', 3},
    {'E', 4},
    {'F', 5},
}};

constexpr std::string_view kMicroSign = "\u00B5"; // µ
constexpr std::string_view kGreekMu = "\u03BC";   // μ

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

SmdResult readSmdCode(std::string_view code) {
    // Built only when needed: most codes in a parts list are read.
    const auto bad = [code] { return message({quoted(code), ": bilinmeyen SMD kodu"}); };
    std::optional<SmdReading> eia96;
    if (code.size() == 3 && allDigits(code.substr(0, 2)) && !allDigits(code.substr(2))) {
        const char letter = upper(code[2]);
        for (const Eia96Letter &l : kEia96Letters)
            if (l.letter == letter) {
                const int index = (code[0] - '0') * 10 + (code[1] - '0');
                if (letter == 'R') {
                    // "10R" on a part is 10 Ω; as EIA-96 (×0,01) it is rare.
                    if (index >= 1 && index <= 96)
                        eia96 = SmdReading{*Decimal::of(std::uint64_t{kE96[index - 1]}, l.exponent),
                                           true};
                    break;
                }
                if (index < 1 || index > 96)
                    return {std::nullopt,
                            {},
                            message({quoted(code), ": EIA-96 sırası 01 ile 96 arasıdır"})};
                return {SmdReading{*Decimal::of(std::uint64_t{kE96[index - 1]}, l.exponent), true},
                        {},
                        {}};
            }
    }
    if (const auto r = code.find_first_of("Rr"); r != std::string_view::npos) {
        const std::string_view before = code.substr(0, r), after = code.substr(r + 1);
        if ((before.empty() || allDigits(before)) && (after.empty() || allDigits(after)) &&
            !(before.empty() && after.empty()))
            if (const auto v = readValue(message({before, "R", after}))) {
                SmdResult result{SmdReading{*v, false}, {}, {}};
                if (eia96 && eia96->ohms != *v)
                    result.alternatives.push_back(*eia96);
                return result;
            }
        return {std::nullopt, {}, bad()};
    }
    if (!allDigits(code) || code.size() > 4)
        return {std::nullopt, {}, bad()};
    if (code.find_first_not_of('0') == std::string_view::npos)
        return {SmdReading{Decimal{}, false}, {}, {}}; // a zero-ohm link
    if (code.size() < 3)
        return {std::nullopt, {}, bad()};
    const std::string_view digits = code.substr(0, code.size() - 1);
    return {SmdReading{*Decimal::of(std::stoull(std::string(digits)), code.back() - '0'), false},
            {},
            {}};
}

CapacitorResult readCapacitorCode(std::string_view typed) {
    const auto bad = [typed] { return message({quoted(typed), ": bilinmeyen kondansatör kodu"}); };
    // Blanks between the parts carry nothing ("100 nF", "104 K"); Greek mu is the micro sign.
    std::string compact;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == ' ' || typed[i] == '\t')
            continue;
        if (typed.substr(i).starts_with(kGreekMu)) {
            compact += kMicroSign;
            i += kGreekMu.size() - 1;
            continue;
        }
        compact += typed[i];
    }
    std::string_view code = compact;
    // Behind a unit prefix a closing F is the unit: "100nF", "0,1uF", "4n7F".
    if (code.find_first_of("pPnNuU") != std::string_view::npos ||
        code.find(kMicroSign) != std::string_view::npos)
        if (code.ends_with('F') || code.ends_with('f'))
            code.remove_suffix(1);
    CapacitorReading reading;
    // A tolerance letter at the end.
    if (!code.empty()) {
        const char last = upper(code.back());
        CapacitorTolerance t{last, {}, {}, false};
        switch (last) {
        case 'B':
            t.picofarads = Decimal{1, -1};
            break;
        case 'C':
            t.picofarads = Decimal{25, -2};
            break;
        case 'D':
            t.picofarads = Decimal{5, -1};
            break;
        case 'F':
            t.percent = Decimal{1, 0};
            break;
        case 'G':
            t.percent = Decimal{2, 0};
            break;
        case 'H':
            t.percent = Decimal{25, -1};
            break;
        case 'J':
            t.percent = Decimal{5, 0};
            break;
        case 'K':
            t.percent = Decimal{1, 1};
            break;
        case 'M':
            t.percent = Decimal{2, 1};
            break;
        case 'Z':
            t.plus80minus20 = true;
            break;
        default:
            break;
        }
        if (t.percent || t.picofarads || t.plus80minus20) {
            reading.tolerance = t;
            code.remove_suffix(1);
        }
    }
    if (allDigits(code) && code.size() == 3) {
        const int third = code[2] - '0';
        if (third == 7)
            return {std::nullopt, message({quoted(code), ": üçüncü rakam 7 kullanılmaz"})};
        const int exponent = third == 8 ? -2 : third == 9 ? -1 : third;
        reading.picofarads = *Decimal::of(std::stoull(std::string(code.substr(0, 2))), exponent);
        return {reading, {}};
    }
    if (allDigits(code) && code.size() <= 2) {
        reading.picofarads = *Decimal::of(std::stoull(std::string(code)), 0);
        return {reading, {}};
    }
    // R-style notation: the unit letter stands for the point, or ends the value.
    std::string value(code);
    int exponent = 0;
    std::size_t letters = 0;
    for (char &c : value) {
        const char u = upper(c);
        if (u == 'P' || u == 'N' || u == 'U' || u == 'R') {
            exponent = u == 'N' ? 3 : u == 'U' ? 6 : 0; // R, like p, stands for the point in pF
            c = 'R';
            ++letters;
        }
    }
    if (const auto micro = value.find(kMicroSign); micro != std::string::npos) {
        const std::string_view v(value);
        value = message({v.substr(0, micro), "R", v.substr(micro + kMicroSign.size())});
        exponent = 6;
        ++letters;
    }
    if (letters != 1)
        return {std::nullopt, bad()};
    const auto v = readValue(value);
    if (!v)
        return {std::nullopt, bad()};
    reading.picofarads = *multiply(*v, Decimal{1, exponent});
    return {reading, {}};
}

} // namespace codes
