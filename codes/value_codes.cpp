// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_codes.h"

#include "e_series.h"
#include "message.h"

#include <algorithm>
#include <array>

namespace codes {

namespace {

std::uint64_t powerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The value on a grid of 10^step: the nearer of the grid points around it (the lower on a tie).
Decimal onGrid(const Decimal &v, int step) {
    if (v.exponent >= step)
        return v;
    const std::uint64_t divisor = powerOfTen(std::min(step - v.exponent, 19));
    const std::uint64_t below = v.significand / divisor, rest = v.significand % divisor;
    return *Decimal::of(rest * 2 > divisor ? below + 1 : below, step);
}

// v as `digits` decimal digits, zero-padded on the left, with the point moved by `shift`.
std::string digitsOf(const Decimal &v, int shift, int digits) {
    const Decimal scaled{v.significand, v.exponent + shift};
    std::string text = commaText(scaled);
    text.insert(0, static_cast<std::size_t>(std::max(0, digits - static_cast<int>(text.size()))),
                '0');
    return text;
}

// Resistor codes of `sig` significant digits and a multiplier digit, with R for the point below
// 10^(sig-1): "4R7", "R05", "47R5". nullopt when the value needs more digits.
std::optional<std::string> resistorCode(const Decimal &v, int sig) {
    if (v.isZero())
        return std::string(static_cast<std::size_t>(sig + 1), '0');
    const int top = std::max(v.magnitude(), -1);
    const int lowest = top - sig + 1; // the place of the last digit the code holds
    if (v.exponent < lowest || v.magnitude() > sig - 1 + 9)
        return std::nullopt;
    if (v.magnitude() >= sig - 1) // digits and the number of zeros
        return digitsOf(v, -lowest, sig) + std::to_string(lowest);
    const std::string digits = digitsOf(v, -lowest, sig);
    const std::string_view d(digits);
    const auto point = static_cast<std::size_t>(top + 1);
    return message({d.substr(0, point), "R", d.substr(point)});
}

CodeFor resistorCodeFor(const Decimal &v, int sig) {
    if (const auto code = resistorCode(v, sig))
        return {*code, std::nullopt, {}};
    const int top = std::max(v.magnitude(), -1);
    Decimal nearest = onGrid(v, top - sig + 1);
    if (nearest.magnitude() > sig - 1 + 9) // past "999" x 10^9: the largest
        nearest = *Decimal::of(powerOfTen(sig) - 1, 9);
    // A milliohm shunt rounded to "000" would be marked as a zero-ohm link.
    if (nearest.isZero())
        return {};
    return {{}, nearest, resistorCode(nearest, sig).value_or("")};
}

constexpr std::array<char, 9> kEia96Letters{'Z', 'Y', 'X', 'A', 'B', 'C', 'D', 'E', 'F'};

std::optional<std::string> eia96Code(const Decimal &v) {
    if (v.isZero() || v.digitCount() > 3)
        return std::nullopt;
    const int multiplier = v.magnitude() - 2;
    if (multiplier < -3 || multiplier > 5)
        return std::nullopt;
    const auto three = static_cast<std::uint16_t>(v.significand * powerOfTen(3 - v.digitCount()));
    const auto at = std::find(kE96.begin(), kE96.end(), three);
    if (at == kE96.end())
        return std::nullopt;
    const auto index = at - kE96.begin() + 1;
    return message({index < 10 ? "0" : "", std::to_string(index),
                    std::string(1, kEia96Letters[static_cast<std::size_t>(multiplier + 3)])});
}

} // namespace

SmdCodes smdCodesFor(const Decimal &ohms) {
    SmdCodes codes{resistorCodeFor(ohms, 2), resistorCodeFor(ohms, 3), {}};
    if (const auto code = eia96Code(ohms)) {
        codes.eia96.code = *code;
    } else if (!ohms.isZero()) {
        // The codes run from 01Z (100 mΩ) to 96F (97,6 MΩ): just past an end that code is the
        // nearest, farther off there is none.
        Decimal nearest = nearestIn(*seriesNamed("E96"), ohms).nearest;
        if (nearest == Decimal{976, -4})
            nearest = Decimal{1, -1};
        else if (nearest == Decimal{1, 8})
            nearest = Decimal{976, 5};
        if (const auto nearestCode = eia96Code(nearest)) {
            codes.eia96.nearest = nearest;
            codes.eia96.nearestCode = *nearestCode;
        }
    }
    return codes;
}

CodeFor capacitorCodeFor(const Decimal &picofarads) {
    auto code = [](const Decimal &v) -> std::optional<std::string> {
        const int zeros = v.magnitude() - 1;
        if (v.isZero() || v.exponent < zeros || zeros < -2 || zeros > 6)
            return std::nullopt;
        const char last = zeros == -2 ? '8' : zeros == -1 ? '9' : static_cast<char>('0' + zeros);
        return digitsOf(v, -zeros, 2) + last;
    };
    if (const auto c = code(picofarads))
        return {*c, std::nullopt, {}};
    Decimal nearest = onGrid(picofarads, picofarads.magnitude() - 1);
    if (nearest.magnitude() < -1)
        nearest = Decimal{1, -1}; // "108" is the smallest
    // From 100 µF up there is no code: "996" (99 µF) is the largest, and 4,7x off is no answer.
    if (nearest.magnitude() > 7)
        return {};
    return {{}, nearest, code(nearest).value_or("")};
}

CodeFor withToleranceLetter(CodeFor codes, char toleranceLetter) {
    if (toleranceLetter)
        for (std::string *code : {&codes.code, &codes.nearestCode})
            if (!code->empty())
                *code += toleranceLetter;
    return codes;
}

BothWays readBothWays(std::span<const Colour> bands) {
    BothWays both;
    const BandResult forward = readBands(bands);
    // Read backwards only where the last band could be a first one (and there are six bands at
    // most): most parts end in a gold or silver tolerance band, and a reading refused is a message
    // built for nothing.
    BandResult backward;
    if (bands.size() <= Bands::kMax && !bands.empty() &&
        kIecColours[static_cast<std::size_t>(bands.back())].digit >= 0) {
        Bands reversed;
        for (auto c = bands.rbegin(); c != bands.rend(); ++c)
            reversed.push_back(*c);
        // A leading black band is no marking: never offered as the other end's reading.
        if (!std::equal(reversed.begin(), reversed.end(), bands.begin(), bands.end()) &&
            reversed.data()[0] != Siyah)
            backward = readBands(reversed);
    }
    if (forward.reading)
        both.readings.push_back(*forward.reading);
    else
        both.error = forward.error;
    if (backward.reading) {
        both.readings.push_back(*backward.reading);
        both.backwardOnly = !forward.reading;
    }
    return both;
}

BandResult readInductorBands(std::span<const Colour> bands) {
    if (bands.size() != 3 && bands.size() != 4)
        return {std::nullopt,
                message({std::to_string(bands.size()), " bant: bobinde 3 ya da 4 bant olur"})};
    // Inductors have a black tolerance band (±20 %, as on three bands), which resistors lack.
    if (bands.size() == 4 && bands[3] == Siyah) {
        BandResult r = readBands(bands.first(3));
        if (r.reading)
            r.reading->bands = Bands(bands);
        return r;
    }
    return readBands(bands);
}

} // namespace codes
