// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal values for the marking codes: a significand and a power of ten, so that 4k7 is
// 47 x 10^2 and never 4699.999... Written with the decimal comma, with an SI prefix, or as plain
// JSON numbers; what people type is read by readPartValue (part_value.h) and the readers of
// typed_numbers.h.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace codes {

struct Decimal {
    std::uint64_t significand = 0; // no trailing zeros; 0 for zero
    int exponent = 0;              // 0 for zero

    static constexpr int kMaxDigits = 18;

    // significand x 10^exponent, normalised; nullopt when the significand has more than 18
    // significant digits.
    static std::optional<Decimal> of(std::uint64_t significand, int exponent);

    bool isZero() const { return significand == 0; }
    int digitCount() const; // of the significand; 1 for zero
    // The power of ten of the leading digit: 4700 -> 3, 0,47 -> -1.
    int magnitude() const { return digitCount() - 1 + exponent; }
    double toDouble() const;

    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);
    friend bool operator==(const Decimal &a, const Decimal &b) = default;
};

// a x b, a + b and a - b (for a >= b) exactly; nullopt past 18 significant digits.
std::optional<Decimal> multiply(const Decimal &a, const Decimal &b);
std::optional<Decimal> add(const Decimal &a, const Decimal &b);
std::optional<Decimal> subtract(const Decimal &a, const Decimal &b);

// The append* forms write the same text onto the end of out: answers for a long parts list are
// built in one string rather than from many small ones.

// "4700" -> "4700", 0,047 -> "0,047": positional, decimal comma, no grouping.
std::string commaText(const Decimal &value);
void appendCommaText(std::string &out, const Decimal &value);
// With the SI prefix that leaves 1 to 999 before the comma: 4700 and "Ω" -> "4,7 kΩ",
// 0,47 -> "470 mΩ", 0 -> "0 Ω". From pico to giga.
std::string prefixedText(const Decimal &value, std::string_view unit);
void appendPrefixedText(std::string &out, const Decimal &value, std::string_view unit);
// A resistance with its prefix: "4,7 kΩ".
std::string ohmsText(const Decimal &value);
void appendOhmsText(std::string &out, const Decimal &value);
// A plain JSON number: "4700", "0.047".
std::string jsonNumber(const Decimal &value);
void appendJsonNumber(std::string &out, const Decimal &value);
// (to - from) / from x 100 in hundredths of a percent, exactly, then rounded once, half away from
// zero: from 3,2 to 3,3 is 3,125 % -> 313. nullopt when from is zero or the values lie too far
// apart to line up.
std::optional<std::int64_t> percentChangeHundredths(const Decimal &from, const Decimal &to);
// Hundredths of a percent as a number with two decimals at most: -208 -> "-2,08" (comma) or
// "-2.08", 310 -> "3.1", 0 -> "0".
std::string percentText(std::int64_t hundredths, char point);
void appendPercentText(std::string &out, std::int64_t hundredths, char point);

} // namespace codes
