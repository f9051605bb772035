// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_reading.h"

#include "decimal.h"
#include "number_scan.h"

#include <optional>

namespace codes {

namespace {

// Turns band and tolerance texts into short Turkish phrases, keeping no state between calls.
// Resistance and capacitance share one path: both texts are scanned as numbers, multiplied,
// shifted by a power of ten and given a unit prefix. Failure travels as an empty string, and the
// joining functions leave empty pieces out, so results can be passed on unchecked. The sentence
// for a typed value is built on the one that puts colours before a reading.
std::optional<Decimal> product(std::string_view digitText, std::string_view multiplierText,
                               int exponent) {
    if (digitText.empty() || multiplierText.empty())
        return std::nullopt;
    const auto digits = scanNumber(digitText);
    const auto multiplier = scanNumber(multiplierText);
    if (!digits || !multiplier)
        return std::nullopt;
    auto value = multiply(*digits, *multiplier);
    // The shift touches just the exponent, so the digits stay exact; a zero is the same at any
    // power of ten and skips it.
    if (value && !value->isZero())
        value = Decimal::of(value->significand, value->exponent + exponent);
    return value;
}

} // namespace

std::string spokenResistance(std::string_view digitText, std::string_view multiplierText) {
    const auto ohms = product(digitText, multiplierText, 0);
    return ohms ? prefixedText(*ohms, "Ω") : std::string();
}

std::string spokenCapacitance(std::string_view digitText, std::string_view multiplierText) {
    // The product is in picofarads, hence 10^-12: "10" and "10000" give 100000 pF, which is 10^-7
    // F and reads "100 nF".
    const auto farads = product(digitText, multiplierText, -12);
    return farads ? prefixedText(*farads, "F") : std::string();
}

std::string spokenTolerance(std::string_view toleranceText) {
    // "± %" may stand apart ("± % 5"): the number is what follows the percent sign.
    const auto percent = toleranceText.find('%');
    if (percent == std::string_view::npos)
        return {};
    auto begin = toleranceText.find_first_not_of(' ', percent + 1);
    if (begin == std::string_view::npos)
        return {};
    // With no space after the number, end is npos, and the length computed below still reaches
    // past the text, so substr takes all that is left.
    const auto end = toleranceText.find(' ', begin);
    const std::string_view number = toleranceText.substr(begin, end - begin);
    return number.empty() ? std::string() : "± %" + std::string(number);
}

std::string spokenReading(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        // An absent part leaves no stray separator: "4,7 kΩ", "" and "250 V" give "4,7 kΩ, 250 V".
        if (part.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += part;
    }
    return text;
}

std::string spokenWithColours(std::span<const std::string> colours, std::string_view reading) {
    std::string text;
    for (const std::string &colour : colours) {
        if (!text.empty())
            text += ", ";
        text += colour;
    }
    // Without colours the reading stands alone, and without a reading the colours do, so no colon
    // is left dangling.
    if (text.empty())
        return std::string(reading);
    return reading.empty() ? text : text + ": " + std::string(reading);
}

std::string spokenFoundReading(std::string_view typed, std::string_view shownOhms, int bandCount,
                               std::span<const std::string> colours, std::string_view reading) {
    if (typed.empty() || reading.empty())
        return std::string(reading);
    std::string said = spokenWithColours(colours, reading);
    // "047" is the 47 the page shows: leading zeros are no difference.
    std::string_view value = typed;
    // Stops at one character, so "000" is compared as "0" and not as an empty text.
    while (value.size() > 1 && value.front() == '0')
        value.remove_prefix(1);
    // Texts are compared here, not numbers, so shownOhms has to be written as a user would type
    // it.
    if (shownOhms.empty() || value == shownOhms)
        return said;
    return std::string(typed) + ": " + std::to_string(bandCount) + " bantla " + said;
}

} // namespace codes
