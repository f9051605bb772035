// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"
#include "double_chars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace codes {

namespace {

// Digits of |x| split at the decimal point, from the exact binary value (no rounding).
struct Decimal {
    std::string integer; // no leading zeros, "0" for values below 1
    std::string fraction;
};

// Exact for every double from about 2^-89 up, which covers the only caller's range after it has
// dealt with smaller values.
Decimal exactDecimal(double magnitude) {
    std::array<char, 512> buf{};
    auto [end, ec] = fixedChars(buf.data(), buf.data() + buf.size(), magnitude, 100);
    std::string_view s(buf.data(), ec == std::errc() ? end - buf.data() : 0);
    auto dot = s.find('.');
    Decimal d{std::string(s.substr(0, dot)), dot == s.npos ? "" : std::string(s.substr(dot + 1))};
    if (d.integer.empty())
        d.integer.assign(1, '0');
    return d;
}

std::string nonFinite(double x) {
    if (std::isnan(x))
        return "NaN";
    return x < 0 ? "-∞" : "∞";
}

// Adds one unit at the last digit of a digit string; returns the carry out of the front.
bool increment(std::string &digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string grouped(const std::string &integer) {
    std::string out;
    const auto n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += '.';
        out += integer[i];
    }
    return out;
}

} // namespace

std::string generalNumberText(double x) {
    if (!std::isfinite(x))
        return nonFinite(x);
    if (x == 0)
        return "0";
    // d.dddddddddddddde±XX: fifteen significant digits, correctly rounded.
    std::array<char, 64> buf{};
    auto [end, ec] = scientificChars(buf.data(), buf.data() + buf.size(), std::fabs(x), 14);
    if (ec != std::errc())
        return "0";
    std::string_view s(buf.data(), end - buf.data());
    const auto e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);

    std::string integer, fraction;
    const int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0) {
        integer = "0";
        fraction.assign(static_cast<std::size_t>(-pointAt), '0').append(digits);
    } else if (pointAt >= static_cast<int>(digits.size())) {
        integer = digits;
        integer.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        integer = digits.substr(0, static_cast<std::size_t>(pointAt));
        fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = x < 0 ? "-" : "";
    out += integer;
    if (!fraction.empty())
        out.append(1, ',').append(fraction);
    return out;
}

std::string groupedNumberText(double x) {
    if (!std::isfinite(x))
        return nonFinite(x);
    constexpr int kDecimals = 10;
    constexpr int kSignificant = 10;
    // Far below the last decimal shown: rounds to zero whatever the tie rule.
    if (std::fabs(x) < 1e-11)
        return std::string("0,").append(kDecimals, '0');

    Decimal d = exactDecimal(std::fabs(x));
    d.fraction.resize(100, '0');
    // Power of ten of the leading digit.
    int lead;
    if (d.integer != "0") {
        lead = static_cast<int>(d.integer.size()) - 1;
    } else {
        lead = -1 - static_cast<int>(d.fraction.find_first_not_of('0'));
    }
    // Keep digits down to 10^-keep: whichever of the two limits keeps fewer.
    const int keep = std::min(kDecimals, kSignificant - 1 - lead);

    std::string all = d.integer + d.fraction;
    const int point = static_cast<int>(d.integer.size());
    const int cut = point + keep; // digits kept from the front
    // Round half away from zero on the exact digits. cut is 10 or 11: ten significant digits
    // from the leading one, or the point and ten decimals below 1.
    const auto at = static_cast<std::size_t>(cut);
    const bool roundUp = at < all.size() && all[at] >= '5';
    for (auto i = at; i < all.size(); ++i)
        all[i] = '0';
    if (roundUp) {
        std::string kept = all.substr(0, at);
        if (increment(kept))
            kept.insert(kept.begin(), '1');
        all.replace(0, at, kept);
    }
    const int newPoint = static_cast<int>(all.size()) - static_cast<int>(d.fraction.size());
    std::string integer = newPoint > 0 ? all.substr(0, static_cast<std::size_t>(newPoint)) : "0";
    std::string fraction = all.substr(static_cast<std::size_t>(std::max(newPoint, 0)), kDecimals);
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);

    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (x < 0 && !zero) ? "-" : "";
    return out.append(grouped(integer)).append(1, ',').append(fraction);
}

std::string StripTrailingZeros(std::string_view text) {
    std::string t(text);
    const auto comma = t.find(',');
    if (comma == std::string::npos)
        return t;
    while (t.size() > comma + 1 && t.back() == '0')
        t.pop_back();
    if (t.size() == comma + 1)
        t.pop_back();
    return t;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

double readCommaNumber(std::string_view text) {
    const auto comma = text.find(',');
    if (!allDigits(text.substr(0, comma)) ||
        (comma != std::string_view::npos && !allDigits(text.substr(comma + 1))))
        return 0;
    std::string s(text);
    if (comma != std::string_view::npos)
        s[comma] = '.';
    double value = 0;
    doubleFromChars(s.data(), s.data() + s.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::string deviationText(double percent, char point) {
    if (percent == 0 || !std::isfinite(percent))
        return "0";
    const int decimals =
        std::clamp(2 - static_cast<int>(std::floor(std::log10(std::abs(percent)))), 2, 12);
    std::array<char, 64> buf{};
    const auto [end, ec] = fixedChars(buf.data(), buf.data() + buf.size(), percent, decimals);
    std::string text(buf.data(), ec == std::errc() ? end : buf.data());
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.'))
        text.pop_back();
    if (text == "-0" || text.empty())
        return "0";
    for (char &c : text)
        if (c == '.')
            c = point;
    // JSON numbers take no plus sign.
    return text.front() != '-' && point == ',' ? "+" + text : text;
}

} // namespace codes
