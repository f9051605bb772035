// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer_values.h"

#include "message.h"
#include "number_scan.h"
#include "number_text.h"
#include "part_value.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace codes {

// Turns the text of part values, tolerances and stock lists into exact Decimals, and figures back
// into short text. Single values go through readPartValue, and the two list readers call
// readDesignerValue for each entry, stopping at the first bad one with an error and no values.
// Tolerances are mapped to a standard series by position in kESeries, whose order the tables and
// bit masks here must match. Computed doubles pass through roundedDecimal before they are printed.
std::optional<Decimal> readDesignerValue(std::string_view text, PartKind kind) {
    const PartValueResult r = readPartValue(text, kind);
    return r.reading ? std::optional(r.reading->value) : std::nullopt;
}

std::string shortOhmsText(const Decimal &ohms) {
    static constexpr std::array<char, 4> kLetters{'R', 'k', 'M', 'G'};
    // Values below 1 stay in the R group, as there is no smaller letter: 0,47 has magnitude -1 and
    // group 0. Values past giga stay with G.
    const int group = ohms.isZero() ? 0 : std::clamp(ohms.magnitude() / 3, 0, 3);
    Decimal scaled = ohms;
    if (!ohms.isZero())
        scaled.exponent -= 3 * group;
    // The comma is a placeholder that the letter overwrites: 2200 becomes "2,2", then "2k2".
    // Without a comma the letter goes at the end, and is left out for plain ohms: "300".
    std::string text = commaText(scaled);
    const char letter = kLetters[static_cast<std::size_t>(group)];
    // 0R47, not R47: a bare R in front reads as a part reference (R1, R47) in a list.
    if (const auto comma = text.find(','); comma != std::string::npos)
        text[comma] = letter;
    else if (group > 0)
        text += letter;
    return text;
}

Decimal roundedDecimal(double value, int digits) {
    // Written as a negated test so that NaN is caught along with zero and negatives; all of these
    // give zero.
    if (!(value > 0) || !std::isfinite(value))
        return Decimal{};
    // Chosen so that the significand has the wanted number of digits: 195,3488 to 5 digits gives 2
    // - 5 + 1 = -2, and 19534,88 rounds to 19535.
    int exponent = static_cast<int>(std::floor(std::log10(value))) - digits + 1;
    double significand = std::round(value / std::pow(10.0, exponent));
    // Rounding can carry into one more digit: 9,9996 to 4 digits gives 10000, brought back to 1000
    // with the exponent raised by one.
    if (significand >= std::pow(10.0, digits)) {
        significand = std::round(significand / 10);
        ++exponent;
    }
    // The dereference relies on digits being at most 18, the most that Decimal::of accepts.
    return *Decimal::of(static_cast<std::uint64_t>(significand), exponent);
}

std::vector<Decimal> partValues(std::vector<Decimal> values) {
    // unique drops neighbours only, so the sort must come first. bestDividers also needs the
    // rising order for its binary search.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::erase_if(values, [](const Decimal &v) { return v.isZero(); });
    return values;
}

const ESeries &seriesForTolerance(const Decimal &percent) {
    struct Step {
        Decimal upTo;
        std::size_t series;
    };
    static const std::array<Step, 6> kSteps{{
        {{5, -1}, 6},
        {{1, 0}, 5},
        {{2, 0}, 4},
        {{5, 0}, 3},
        {{1, 1}, 2},
        {{2, 1}, 1},
    }};
    // The first limit not exceeded wins, so the steps must stay in rising order: 3 % passes over
    // 0,5, 1 and 2 and stops at 5, place 3.
    for (const Step &s : kSteps)
        if (percent <= s.upTo)
            return kESeries[s.series];
    return kESeries[0];
}

bool inSeriesOrCoarser(const Decimal &value, const ESeries &series) {
    // Bits 0 to the series' place in kESeries.
    const auto place = static_cast<unsigned>(&series - kESeries.data());
    // The mask keeps the series' own bit and those of the coarser ones: place 3 gives 16 - 1 = 15,
    // bits 0 to 3.
    return (seriesBits(value) & ((2u << place) - 1)) != 0;
}

bool standardAtTolerance(const Decimal &value, const Decimal &percent) {
    return inSeriesOrCoarser(value, seriesForTolerance(percent));
}

Decimal seriesTolerance(const ESeries &series) {
    // In the order of kESeries, in tenths of a percent.
    static constexpr std::array<std::uint64_t, kESeries.size()> kTenths{200, 200, 100, 50,
                                                                        20,  10,  5};
    for (std::size_t i = 0; i < kESeries.size(); ++i)
        if (kESeries[i].name == series.name)
            return *Decimal::of(kTenths[i], -1);
    return kStockTolerancePercent;
}

std::optional<Decimal> readTolerancePercent(std::string_view text) {
    text = trimmed(text);
    // Signs and blanks may come in any order, so passes repeat until one strips nothing. "± %1"
    // loses ± and the blank in the first pass and % in the second. ± takes more than one byte in
    // UTF-8, hence strings rather than characters.
    for (bool more = true; more;) {
        more = false;
        for (std::string_view sign : {"±", "%", " "})
            if (text.starts_with(sign)) {
                text.remove_prefix(sign.size());
                more = true;
            }
    }
    while (text.ends_with('%') || text.ends_with(' '))
        text.remove_suffix(1);
    if (text.size() == 1 && !allDigits(text)) {
        const auto mark = toleranceOfLetter(text.front(), PartKind::Resistor, Decimal{1, 3});
        return mark && mark->percent ? mark->percent : std::nullopt;
    }
    // Digits and a decimal point only: "5k" or "1m" is no percentage.
    if (text.empty() || text.find_first_not_of("0123456789,.") != std::string_view::npos)
        return std::nullopt;
    // scanNumber still has to refuse a second point. Its own scale letters were ruled out above,
    // as it would read "5k" as 5000.
    const auto percent = scanNumber(text);
    return percent && *percent <= Decimal{5, 1} ? percent : std::nullopt;
}

std::string toleranceText(const Decimal &percent) { return "± %" + commaText(percent); }

std::string fourDigitsText(double value, std::string_view unit) {
    // Zero, negative and non-finite figures come out as 0 with the unit, as roundedDecimal gives
    // zero for them.
    return prefixedText(roundedDecimal(value, 4), unit);
}

std::string rangeText(double low, double high, std::string_view unit) {
    std::string a = fourDigitsText(low, unit);
    const std::string b = fourDigitsText(high, unit);
    // The blank is part of what is compared: " Ω" does not end "1,05 kΩ", so 950 Ω keeps its unit,
    // while two figures in " V" share one.
    const auto space = a.rfind(' ');
    if (space != std::string::npos && b.ends_with(std::string_view(a).substr(space)))
        a.erase(space);
    return message({a, "–", b});
}

bool addValueLine(std::string_view line, std::size_t number, PartKind kind, ValueList &out) {
    line = trimmed(line);
    // Skipped lines count as success, so the caller reads on.
    if (line.empty() || line.front() == '#')
        return true;
    const auto v = readDesignerValue(line, kind);
    if (!v || v->isZero()) {
        out.error =
            message({std::to_string(number), ". satır ", quoted(line),
                     kind == PartKind::Resistor ? " bir direnç değeri değil" : " bir değer değil"});
        // Values from earlier lines go too, so a failed list cannot pass for a shorter one.
        out.values.clear();
        return false;
    }
    out.values.push_back(*v);
    return true;
}

ValueList readValueLines(std::string_view text, PartKind kind) {
    ValueList out;
    // Blank and comment lines are numbered as well, so the number in an error is the line's place
    // in the text.
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (!addValueLine(text.substr(0, end), number, kind, out))
            break;
        // The last line may lack a line end; the bound then keeps the removal within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

// Blanks separate values, so a value with a blank inside counts as two words. Zero is kept here,
// unlike in addValueLine, and empty text gives an empty list without an error.
ValueList readValueWords(std::string_view text, PartKind kind) {
    ValueList out;
    constexpr std::string_view kBetween = " \t\r\n;";
    std::size_t at = 0;
    while ((at = text.find_first_not_of(kBetween, at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kBetween, at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const auto v = readDesignerValue(word, kind);
        if (!v)
            return {{}, message({quoted(word), ": okunamayan değer"})};
        out.values.push_back(*v);
        at = end;
    }
    return out;
}

} // namespace codes
