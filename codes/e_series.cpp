// SPDX-License-Identifier: GPL-3.0-or-later
#include "e_series.h"

#include "colour_names.h"
#include "message.h"

#include <algorithm>

namespace codes {

namespace {

// The value's significant digits as 100 to 999, when three digits carry it exactly.
std::optional<std::uint16_t> threeDigits(const Decimal &value) {
    if (value.isZero() || value.digitCount() > 3)
        return std::nullopt;
    auto digits = static_cast<std::uint16_t>(value.significand);
    while (digits < 100)
        digits = static_cast<std::uint16_t>(digits * 10);
    return digits;
}

Decimal member(std::uint16_t digits, int exponent) {
    return *Decimal::of(std::uint64_t{digits}, exponent);
}

} // namespace

const ESeries *seriesNamed(std::string_view name) {
    const std::string folded = foldName(name);
    for (const ESeries &s : kESeries)
        if (foldName(s.name) == folded)
            return &s;
    return nullptr;
}

// For each three digits 100 to 999, a bit for each series that has them: worked out once, as
// parts lists ask for every line.
constexpr auto kMembership = [] {
    std::array<std::uint8_t, 900> bits{};
    for (std::size_t s = 0; s < kESeries.size(); ++s)
        for (std::uint16_t v : kESeries[s].values)
            bits[v - 100u] = static_cast<std::uint8_t>(bits[v - 100u] | (1u << s));
    return bits;
}();
static_assert(kESeries.size() <= 8);

unsigned seriesBits(const Decimal &value) {
    const auto three = threeDigits(value);
    return three ? kMembership[*three - 100u] : 0u;
}

std::vector<std::string_view> seriesOf(const Decimal &value) {
    std::vector<std::string_view> names;
    const unsigned bits = seriesBits(value);
    for (std::size_t s = 0; s < kESeries.size(); ++s)
        if (bits & (1u << s))
            names.push_back(kESeries[s].name);
    return names;
}

Nearest nearestIn(const ESeries &series, const Decimal &value) {
    // The decade of the value: members d x 10^(m - 2) with m its magnitude; the neighbours of the
    // decade's ends come from the decades around it. Candidate i is the decade's (i - 1)th member,
    // 0 the last of the decade below and n + 1 the first of the one above.
    const int e = value.magnitude() - 2;
    const std::size_t n = series.values.size();
    const auto candidate = [&](std::size_t i) {
        return i == 0  ? member(series.values.back(), e - 1)
               : i > n ? member(series.values.front(), e + 1)
                       : member(series.values[i - 1], e);
    };
    // The first candidate at or above the value, by bisection (the candidates rise).
    std::size_t low = 0, high = n + 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (candidate(middle) < value)
            low = middle + 1;
        else
            high = middle;
    }
    const Decimal above = candidate(low);
    const Decimal below = above == value ? above : candidate(low - 1);
    // Both gaps exactly: series members and the value share their decade, so they line up.
    const auto up = subtract(above, value), down = subtract(value, below);
    const Decimal nearest = up && down && *down < *up ? below : above;
    return {below, above, nearest, percentChangeHundredths(value, nearest).value_or(0)};
}

std::string seriesNamesText(unsigned bits) {
    std::string text;
    for (std::size_t s = 0; s < kESeries.size(); ++s)
        if (bits & (1u << s))
            text.append(text.empty() ? "" : ", ").append(kESeries[s].name);
    return text.empty() ? text : text + " serisi";
}

std::array<Neighbours, 2> standardNeighbours(const Decimal &value) {
    const auto around = [&](std::string_view name) {
        const Nearest n = nearestIn(*seriesNamed(name), value);
        return Neighbours{name, n, percentChangeHundredths(value, n.below).value_or(0),
                          percentChangeHundredths(value, n.above).value_or(0)};
    };
    return {around("E24"), around("E96")};
}

std::string seriesText(const Decimal &value, std::string_view unit) {
    if (const unsigned bits = seriesBits(value); bits || value.isZero())
        return bits ? seriesNamesText(bits) : "standart serilerde yok";
    const auto side = [&](const Decimal &standard, std::int64_t change) {
        return message({prefixedText(standard, unit), " (%", change > 0 ? "+" : "",
                        percentText(change, ','), ")"});
    };
    std::string text = "standart serilerde yok; en yakın";
    for (const Neighbours &n : standardNeighbours(value))
        text += message({n.series == "E24" ? " " : "; ", n.series, ": ",
                         side(n.nearest.below, n.belowHundredths), " ya da ",
                         side(n.nearest.above, n.aboveHundredths)});
    return text;
}

} // namespace codes
