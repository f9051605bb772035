// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal.h"
#include "double_chars.h"
#include "number_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace codes {

namespace {

// Room for the product of two significands; a GCC and clang extension, hence __extension__.
__extension__ typedef unsigned __int128 Wide;

// Does exact arithmetic, comparison, parsing and printing on values held as a significand times a
// power of ten. What scanNumber, multiply, add and subtract work out passes through normalised,
// which strips trailing zeros and refuses more than 18 digits, so equal values end up with equal
// fields. Sums, differences and percent changes first go through aligned, which brings both
// operands to one exponent in 128 bits. The Decimal writers end in appendPositional, while
// percentages are printed from plain integers. The only state shared between calls is constant
// tables.
constexpr std::array<std::uint64_t, 20> kPowers = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    // The last entry is 10^19, the largest power of ten that 64 bits hold.
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

int digitsOf(std::uint64_t n) {
    int d = 1;
    // The bound of 20 comes first so that the index stops at 19. Zero counts as one digit.
    while (d < 20 && n >= kPowers[static_cast<std::size_t>(d)])
        ++d;
    return d;
}

// The significand's digits with the point placed, positional, appended to out.
void appendPositional(std::string &out, const Decimal &v, char point) {
    // Twenty characters hold the longest 64-bit number, so to_chars cannot run out of room.
    char buffer[20];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, v.significand).ptr;
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    if (v.exponent >= 0) {
        // Zero gets no padding whatever its exponent, so it prints as a single "0". 47 x 10^2 gets
        // two zeros: "4700".
        out.append(digits).append(v.isZero() ? 0 : static_cast<std::size_t>(v.exponent), '0');
        return;
    }
    const auto fraction = static_cast<std::size_t>(-v.exponent);
    // With no digit left for the whole part, a 0 is written and the gap filled: 47 x 10^-3 has two
    // digits for three places, giving "0", the point, one "0" and "47".
    if (digits.size() <= fraction) {
        out.append("0").append(1, point).append(fraction - digits.size(), '0').append(digits);
        return;
    }
    const std::size_t whole = digits.size() - fraction;
    out.append(digits.substr(0, whole)).append(1, point).append(digits.substr(whole));
}

std::string positional(const Decimal &v, char point) {
    std::string text;
    appendPositional(text, v, point);
    return text;
}

// Brings a value to its one normal form, which the defaulted operator== depends on: 470 x 10^1 and
// 47 x 10^2 both become 47 x 10^2. The digit limit is tested after the zeros are stripped, so a
// long product that ends in zeros can still fit.
std::optional<Decimal> normalised(Wide significand, int exponent) {
    // Zero has to leave here, as the loops below would divide it by ten without end.
    if (significand == 0)
        return Decimal{};
    if (significand >> 64 == 0) {
        // The common case, without 128-bit division.
        auto narrow = static_cast<std::uint64_t>(significand);
        while (narrow % 10 == 0) {
            narrow /= 10;
            ++exponent;
        }
        if (narrow >= kPowers[Decimal::kMaxDigits])
            return std::nullopt;
        return Decimal{narrow, exponent};
    }
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    if (significand >= kPowers[Decimal::kMaxDigits])
        return std::nullopt;
    return Decimal{static_cast<std::uint64_t>(significand), exponent};
}

} // namespace

std::optional<Decimal> Decimal::of(std::uint64_t significand, int exponent) {
    return normalised(significand, exponent);
}

int Decimal::digitCount() const { return digitsOf(significand); }

double Decimal::toDouble() const {
    // The value is written out in decimal and read back as a double, so no inexact power such as
    // 10^-1 is multiplied in here.
    double value = 0;
    const std::string text = positional(*this, '.');
    doubleFromChars(text.data(), text.data() + text.size(), value);
    return value;
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b) {
    // Zero has no leading digit to compare: its magnitude() is 0, which would rank it above 0,5
    // with -1.
    if (a.isZero() || b.isZero())
        return a.significand <=> b.significand;
    // The powers of ten of the leading digits (magnitude()), then, when they are the same, the
    // significands lined up on the same number of digits.
    const int da = a.digitCount(), db = b.digitCount();
    if (da + a.exponent != db + b.exponent)
        return da + a.exponent <=> db + b.exponent;
    // The shorter significand is padded to the length of the longer: 4700 against 4750 is 47
    // against 475, compared as 470 and 475. Up to 18 digits each, the padded numbers still fit 64
    // bits.
    const std::uint64_t sa =
        a.significand * kPowers[static_cast<std::size_t>(std::max(da, db) - da)];
    const std::uint64_t sb =
        b.significand * kPowers[static_cast<std::size_t>(std::max(da, db) - db)];
    return sa <=> sb;
}

std::optional<Decimal> multiply(const Decimal &a, const Decimal &b) {
    // Two 18-digit significands multiply to less than 10^36, which 128 bits hold. 2 x 5 gives 10,
    // normalised to 1 x 10^1.
    return normalised(static_cast<Wide>(a.significand) * b.significand, a.exponent + b.exponent);
}

namespace {
// Both significands on the lower exponent; nullopt when that does not fit.
std::optional<std::pair<Wide, Wide>> aligned(const Decimal &a, const Decimal &b, int &e) {
    // A zero operand does not set the exponent, since its own exponent of 0 says nothing about
    // scale. 4700 and 0,5 meet at -1, as 47000 and 5.
    e = std::min(a.isZero() ? b.exponent : a.exponent, b.isZero() ? a.exponent : b.exponent);
    Wide sa = a.significand, sb = b.significand;
    // Stopping below 2^100 keeps the next multiplication by ten from overflowing and leaves
    // percentChangeHundredths room for its factor of 20000. A zero needs no scaling and ends the
    // loop at once.
    for (int k = a.exponent; k > e && sa; --k)
        if ((sa *= 10) >> 100)
            return std::nullopt;
    for (int k = b.exponent; k > e && sb; --k)
        if ((sb *= 10) >> 100)
            return std::nullopt;
    return std::pair{sa, sb};
}
} // namespace

std::optional<Decimal> add(const Decimal &a, const Decimal &b) {
    int e = 0;
    const auto s = aligned(a, b, e);
    return s ? normalised(s->first + s->second, e) : std::nullopt;
}

std::optional<Decimal> subtract(const Decimal &a, const Decimal &b) {
    int e = 0;
    const auto s = aligned(a, b, e);
    // Decimal has no sign, so a smaller minuend gives nullopt. Equal operands give zero.
    return s && s->first >= s->second ? normalised(s->first - s->second, e) : std::nullopt;
}

// Reads digits with at most one point and one scale letter, which may itself stand for the point.
// In "4k70" the k sets scale 3, the 7 and 0 are two fraction digits and the last 0 is pending, so
// the exponent is 3 - 2 + 1 = 2 and the result 47 x 10^2. Signs and inner blanks are refused.
std::optional<Decimal> scanNumber(std::string_view text) {
    if (text.ends_with("Ω"))
        text.remove_suffix(std::string_view("Ω").size());
    // The digits go straight into the significand; zeros after the last other digit wait in
    // trailingZeros, as they only move the exponent unless another digit follows.
    std::uint64_t significand = 0;
    int significantDigits = 0, trailingZeros = 0, fractionDigits = 0;
    bool anyDigit = false, afterPoint = false, letterSeen = false;
    int scale = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Leading zeros after the point count here too, though they are not significant:
            // "0,047" has three fraction digits and becomes 47 x 10^-3.
            fractionDigits += afterPoint;
            if (c == '0') {
                trailingZeros += significantDigits > 0;
                continue;
            }
            // Pending zeros turn out to lie between digits, so they now count as significant. The
            // limit is tested before they are multiplied in, which keeps the significand within 64
            // bits.
            significantDigits += trailingZeros + 1;
            if (significantDigits > Decimal::kMaxDigits)
                return std::nullopt;
            for (; trailingZeros > 0; --trailingZeros)
                significand *= 10;
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
            continue;
        }
        int letterScale = 0;
        switch (c) {
        case ',':
        case '.':
            if (afterPoint)
                return std::nullopt;
            afterPoint = true;
            continue;
        case 'R':
        case 'r':
            letterScale = 0;
            break;
        // Case matters for this letter alone: m is a thousandth, M a million.
        case 'm':
            letterScale = -3;
            break;
        case 'k':
        case 'K':
            letterScale = 3;
            break;
        case 'M':
            letterScale = 6;
            break;
        case 'G':
        case 'g':
            letterScale = 9;
            break;
        default:
            return std::nullopt;
        }
        // One letter: at the end, or standing for the point (then no other point).
        if (letterSeen)
            return std::nullopt;
        letterSeen = true;
        // A letter before the end takes the place of the point, so "4k7" passes and "4,7k2" does
        // not. At the end it only scales, as in "4,7k".
        const bool atEnd = i + 1 == text.size();
        if (!atEnd) {
            if (afterPoint)
                return std::nullopt;
            afterPoint = true;
        }
        scale = letterScale;
    }
    // Turns away empty text and a lone point or letter.
    if (!anyDigit)
        return std::nullopt;
    if (significand == 0)
        return Decimal{};
    return Decimal::of(significand, scale - fractionDigits + trailingZeros);
}

std::string commaText(const Decimal &value) { return positional(value, ','); }

void appendCommaText(std::string &out, const Decimal &value) { appendPositional(out, value, ','); }

void appendPrefixedText(std::string &out, const Decimal &value, std::string_view unit) {
    static constexpr std::array<std::string_view, 8> kPrefixes{"p", "n", "µ", "m",
                                                               "",  "k", "M", "G"};
    // This is magnitude / 3 rounded down. Integer division rounds towards zero, so negatives are
    // handled apart: -1 and -3 give group -1, -4 gives -2.
    int group = value.isZero()           ? 0
                : value.magnitude() >= 0 ? value.magnitude() / 3
                                         : -((-value.magnitude() + 2) / 3);
    // Values outside pico to giga stay on the end prefix, with more digits or leading zeros: 10^13
    // prints as "10000 G".
    group = std::clamp(group, -4, 3);
    Decimal scaled = value;
    // Only the exponent moves, so the value stays exact and normalised: 4700 goes from 47 x 10^2
    // to 47 x 10^-1, "4,7" with k.
    scaled.exponent -= 3 * group;
    if (value.isZero())
        scaled = Decimal{};
    appendPositional(out, scaled, ',');
    out.append(" ").append(kPrefixes[static_cast<std::size_t>(group + 4)]).append(unit);
}

std::string prefixedText(const Decimal &value, std::string_view unit) {
    std::string text;
    appendPrefixedText(text, value, unit);
    return text;
}

std::string ohmsText(const Decimal &value) { return prefixedText(value, "Ω"); }

void appendOhmsText(std::string &out, const Decimal &value) { appendPrefixedText(out, value, "Ω"); }

std::string jsonNumber(const Decimal &value) { return positional(value, '.'); }

void appendJsonNumber(std::string &out, const Decimal &value) { appendPositional(out, value, '.'); }

std::optional<std::int64_t> percentChangeHundredths(const Decimal &from, const Decimal &to) {
    int e = 0;
    // The zero test comes first because f is the divisor below.
    const auto s = from.isZero() ? std::nullopt : aligned(from, to, e);
    if (!s)
        return std::nullopt;
    const auto [f, t] = *s;
    // Unsigned numbers cannot go negative, so the size of the change is rounded and the sign put
    // back at the end. From 3,3 to 3,2 this is (20000 + 33) / 66 = 303, returned as -303.
    const Wide difference = t >= f ? t - f : f - t;
    // round(difference x 10000 / f), half away from zero: floor((2 x d x 10000 + f) / (2 f)).
    const Wide rounded = (difference * 20000 + f) / (2 * f);
    if (rounded > Wide{INT64_MAX})
        return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(rounded);
    return t >= f ? magnitude : -magnitude;
}

void appendPercentText(std::string &out, std::int64_t hundredths, char point) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const std::uint64_t magnitude = hundredths < 0 ? 0 - static_cast<std::uint64_t>(hundredths)
                                                   : static_cast<std::uint64_t>(hundredths);
    // The sign is written apart from the whole part, which may be 0: -5 prints as "-0,05".
    if (hundredths < 0)
        out += '-';
    char buffer[20];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 100).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
    // The tens digit is written even when 0, or 208 would read 2,8. A final 0 is dropped, so 310
    // gives "3,1", and a whole percentage gets no point.
    if (const std::uint64_t fraction = magnitude % 100) {
        out += point;
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10)
            out += static_cast<char>('0' + fraction % 10);
    }
}

std::string percentText(std::int64_t hundredths, char point) {
    std::string text;
    appendPercentText(text, hundredths, point);
    return text;
}

} // namespace codes
