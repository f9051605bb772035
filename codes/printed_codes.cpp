// SPDX-License-Identifier: GPL-3.0-or-later
#include "printed_codes.h"

#include "e_series.h"
#include "message.h"
#include "number_scan.h"
#include "number_text.h"
#include "part_value.h"

#include <array>

namespace codes {

namespace {

// A multiplier letter of an EIA-96 code and the power of ten it puts on the three-digit base
// value.
struct Eia96Letter {
    char letter;
    int exponent;
};
// Y and R, X and S, and B and H are pairs with the same exponent. Letters are stored in upper
// case, so the typed one goes through upper() before the search.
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

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

// Tries the notations in order: two digits and a letter (EIA-96), R as the decimal point, then
// plain digits with a power of ten last. "01C" is 100 × 10^2 = 10 kΩ.
SmdResult readSmdCode(std::string_view code) {
    // Built only when needed: most codes in a parts list are read.
    const auto bad = [code] { return message({quoted(code), ": bilinmeyen SMD kodu"}); };
    std::optional<SmdReading> eia96;
    if (code.size() == 3 && allDigits(code.substr(0, 2)) && !allDigits(code.substr(2))) {
        const char letter = upper(code[2]);
        for (const Eia96Letter &l : kEia96Letters)
            if (l.letter == letter) {
                const int index = (code[0] - '0') * 10 + (code[1] - '0');
                // R alone is ambiguous, so its EIA-96 value is only kept aside and the loop left:
                // "10R" goes on to read as 10 Ω, with 124 × 0,01 = 1,24 Ω as the alternative. An
                // index outside 01 to 96 is no error here, unlike for the other letters.
                if (letter == 'R') {
                    // "10R" on a part is 10 Ω; as EIA-96 (×0,01) it is rare.
                    if (index >= 1 && index <= 96)
                        eia96 = SmdReading{*Decimal::of(std::uint64_t{kE96[index - 1]}, l.exponent),
                                           true};
                    break;
                }
                // Must come before the lookup: the index counts from 1, and kE96[index - 1] would
                // run outside the table for 00 or 97.
                if (index < 1 || index > 96)
                    return {std::nullopt,
                            {},
                            message({quoted(code), ": EIA-96 sırası 01 ile 96 arasıdır"})};
                return {SmdReading{*Decimal::of(std::uint64_t{kE96[index - 1]}, l.exponent), true},
                        {},
                        {}};
            }
    }
    // "4R7" is 4,7 Ω and "R47" 0,47 Ω. Digits may be absent on one side but not on both.
    if (const auto r = code.find_first_of("Rr"); r != std::string_view::npos) {
        const std::string_view before = code.substr(0, r), after = code.substr(r + 1);
        if ((before.empty() || allDigits(before)) && (after.empty() || allDigits(after)) &&
            !(before.empty() && after.empty()))
            if (const auto v = scanNumber(message({before, "R", after}))) {
                SmdResult result{SmdReading{*v, false}, {}, {}};
                if (eia96 && eia96->ohms != *v)
                    result.alternatives.push_back(*eia96);
                return result;
            }
        return {std::nullopt, {}, bad()};
    }
    // The limit of four digits also keeps std::stoull below from overflowing.
    if (!allDigits(code) || code.size() > 4)
        return {std::nullopt, {}, bad()};
    // Tested before the minimum length, so that a lone "0" is accepted while "47" is refused.
    if (code.find_first_not_of('0') == std::string_view::npos)
        return {SmdReading{Decimal{}, false}, {}, {}}; // a zero-ohm link
    if (code.size() < 3)
        return {std::nullopt, {}, bad()};
    // The last digit is the exponent: "472" is 47 × 10^2 = 4700 Ω, "1001" is 100 × 10^1 = 1000 Ω.
    const std::string_view digits = code.substr(0, code.size() - 1);
    return {SmdReading{*Decimal::of(std::stoull(std::string(digits)), code.back() - '0'), false},
            {},
            {}};
}

CapacitorResult readCapacitorCode(std::string_view typed) {
    const PartValueResult r = readPartValue(typed, PartKind::Capacitor);
    if (!r.reading)
        return {std::nullopt, r.error};
    // readPartValue answers in farads; 10^12 turns 100 nF into 100000 pF.
    const auto picofarads = [](const Decimal &farads) { return *multiply(farads, Decimal{1, 12}); };
    CapacitorReading reading{picofarads(r.reading->value), {}};
    // An absolute tolerance is a capacitance too and needs the same conversion; a percentage is
    // passed on unchanged.
    if (const auto &t = r.reading->tolerance)
        reading.tolerance = CapacitorTolerance{
            t->letter, t->percent,
            t->absolute ? std::optional(picofarads(*t->absolute)) : std::nullopt, t->plus80minus20};
    return {reading, {}};
}

} // namespace codes
