// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_numbers.h"

#include "message.h"
#include "number_scan.h"
#include "number_text.h"
#include "part_value.h"

#include <algorithm>

namespace codes {

namespace {

// What sets one kind of number apart; everything else is the same rule for all.
struct NumberKind {
    std::string_view name;     // as messages say it: "gerilim"
    std::string_view unit;     // may follow the number, blanks between, in any letter case
    bool unitAsPoint;          // "6V3"
    bool prefixes;             // m or k right before the unit
    bool zero;                 // zero is a value of the kind
    std::string_view examples; // shown when a text is not read
};
constexpr NumberKind kVolts{"gerilim", "V", true, true, false, "5, 3,3, 1.2V, 6V3, 470mV"};
constexpr NumberKind kRatio{"oran", "", false, false, false, "47, 3,17"};
constexpr NumberKind kMillimetres{"milimetre", "mm", false, false, true, "12, 2,5, 3 mm"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the unit stands in text, in any letter case, from `from` on; npos when it does not.
std::size_t unitAt(std::string_view text, std::string_view unit, std::size_t from) {
    for (std::size_t i = from; !unit.empty() && i + unit.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < unit.size() && folded(text[i + k]) == folded(unit[k]))
            ++k;
        if (k == unit.size())
            return i;
    }
    return std::string_view::npos;
}

NumberResult readNumber(std::string_view typed, const NumberKind &kind) {
    const std::string_view shown = trimmed(typed);
    const auto refuse = [&](std::string_view why) {
        return NumberResult{std::nullopt, message({quoted(shown), ": ", why})};
    };
    const auto notRead = [&] {
        return refuse(message({kind.name, " olarak okunamadı (", kind.examples, ")"}));
    };
    std::string_view s = shown;
    bool unit = false;
    if (!kind.unit.empty() && s.size() >= kind.unit.size() &&
        unitAt(s, kind.unit, s.size() - kind.unit.size()) != std::string_view::npos) {
        s = trimmed(s.substr(0, s.size() - kind.unit.size()));
        unit = true;
    }
    int scale = 0;
    if (unit && kind.prefixes && !s.empty() && (s.back() == 'm' || folded(s.back()) == 'k')) {
        scale = s.back() == 'm' ? -3 : 3;
        s = trimmed(s.substr(0, s.size() - 1));
    }
    std::string number(s);
    // "6V3": the unit between digits is the point.
    if (const std::size_t at = unitAt(number, kind.unit, 0);
        kind.unitAsPoint && scale == 0 && at != std::string::npos && at > 0 &&
        isDigit(number[at - 1]) && at + kind.unit.size() < number.size() &&
        isDigit(number[at + kind.unit.size()]))
        number = message({std::string_view(number).substr(0, at), ",",
                          std::string_view(number).substr(at + kind.unit.size())});
    const std::size_t points = std::count(number.begin(), number.end(), ',') +
                               std::count(number.begin(), number.end(), '.');
    if (number.find_first_not_of("0123456789,.") != std::string::npos || points > 1)
        return notRead();
    // As on part values, nobody groups the thousands of kilo- or millivolts.
    if (const std::string grouped = groupedThousands(number); !grouped.empty() && scale == 0)
        return refuse(grouped);
    auto value = scanNumber(number);
    if (!value)
        return notRead();
    if (value->isZero() && !kind.zero)
        return refuse(message({kind.name, " sıfırdan büyük olmalı"}));
    if (!value->isZero())
        value->exponent += scale;
    return {value, {}};
}

} // namespace

NumberResult readVoltage(std::string_view text) { return readNumber(text, kVolts); }

NumberResult readRatio(std::string_view text) { return readNumber(text, kRatio); }

NumberResult readMillimetres(std::string_view text) { return readNumber(text, kMillimetres); }

} // namespace codes
