// SPDX-License-Identifier: GPL-3.0-or-later
#include "inductor_markings.h"

#include "designer_values.h"
#include "iec60062.h"
#include "message.h"

#include <cstdint>

namespace codes {

namespace {

Decimal dec(std::uint64_t significand, int exponent) { return *Decimal::of(significand, exponent); }

int digitOf(Colour c) { return kIecColours[static_cast<std::size_t>(c)].digit; }
std::string_view nameOf(Colour c) { return kIecColours[static_cast<std::size_t>(c)].name; }

std::optional<Decimal> militaryTolerance(Colour c) {
    switch (c) {
    case Gumus:
        return dec(10, 0);
    case Altin:
        return dec(5, 0);
    case Siyah:
        return dec(20, 0);
    case Kahverengi:
    case Kirmizi:
    case Turuncu:
    case Sari:
        return dec(static_cast<std::uint64_t>(digitOf(c)), 0);
    default:
        return std::nullopt;
    }
}

std::string bandError(int band, Colour c, std::string_view why) {
    return message({std::to_string(band), ". değer bandı ", nameOf(c), ": ", why});
}

// Two significant figures of a value: 4,7 is 47 and power 1 (47 x 10^(1-2)); nullopt with more.
struct Figures {
    int digits; // 10 to 99
    int power;  // value = digits x 10^(power - 2)
};
std::optional<Figures> figuresOf(const Decimal &v) {
    if (v.isZero() || v.digitCount() > 2)
        return std::nullopt;
    const int digits = static_cast<int>(v.significand) * (v.digitCount() == 1 ? 10 : 1);
    return Figures{digits, v.magnitude() + 1};
}

} // namespace

MilitaryInductorResult readMilitaryInductorBands(std::span<const Colour> bands) {
    MilitaryInductorReading reading;
    if (bands.size() >= 4 && bands.front() == Gumus) {
        reading.silverFirst = true;
        bands = bands.subspan(1);
    }
    if (bands.size() != 3 && bands.size() != 4)
        return {std::nullopt, "askeri kodda geniş gümüş bant, üç değer bandı ve tolerans bandı "
                              "olur (Gümüş Kırmızı Altın Kırmızı Altın)"};
    const Colour a = bands[0], b = bands[1], c = bands[2];
    const auto digitBand = [&](int band, Colour colour) -> std::optional<std::string> {
        if (digitOf(colour) < 0)
            return bandError(band, colour, "burada rakam ya da ondalık nokta (altın) olur");
        return std::nullopt;
    };
    if (a == Altin || b == Altin) {
        reading.goldPoint = true;
        const Colour d1 = a == Altin ? b : a, d2 = c;
        if (auto e = digitBand(a == Altin ? 2 : 1, d1))
            return {std::nullopt, *e};
        if (auto e = digitBand(3, d2))
            return {std::nullopt, *e};
        const auto digits = static_cast<std::uint64_t>(digitOf(d1) * 10 + digitOf(d2));
        reading.microhenries = dec(digits, a == Altin ? -2 : -1);
    } else {
        if (auto e = digitBand(1, a))
            return {std::nullopt, *e};
        if (auto e = digitBand(2, b))
            return {std::nullopt, *e};
        int power = 0;
        if (c == Altin || c == Gumus)
            power = c == Altin ? -1 : -2;
        else if (digitOf(c) >= 0 && digitOf(c) <= 4)
            power = digitOf(c);
        else
            return {std::nullopt,
                    bandError(3, c, "çarpan siyahtan sarıya, altın ya da gümüş olur")};
        reading.microhenries = dec(static_cast<std::uint64_t>(digitOf(a) * 10 + digitOf(b)), power);
    }
    if (reading.microhenries.isZero())
        return {std::nullopt, "değer sıfır"};
    if (bands.size() == 4) {
        reading.tolerancePercent = militaryTolerance(bands[3]);
        if (!reading.tolerancePercent)
            return {
                std::nullopt,
                message({"tolerans bandı ", nameOf(bands[3]),
                         ": gümüş, altın, siyah, kahverengi, kırmızı, turuncu ya da sarı olur"})};
    }
    return {reading, {}};
}

std::optional<std::array<Colour, 3>> militaryValueBandsFor(const Decimal &microhenries) {
    const auto f = figuresOf(microhenries);
    if (!f)
        return std::nullopt;
    const auto colour = [](int digit) { return static_cast<Colour>(digit); };
    const Colour d1 = colour(f->digits / 10), d2 = colour(f->digits % 10);
    if (f->power >= 2 && f->power <= 6)
        return std::array{d1, d2, colour(f->power - 2)};
    if (f->power == 1)
        return std::array{d1, Altin, d2};
    if (f->power == 0)
        return std::array{Altin, d1, d2};
    if (f->power == -1 && f->digits % 10 == 0)
        return std::array{Altin, Siyah, d1};
    return std::nullopt;
}

CodeFor inductorCodeFor(const Decimal &henries) {
    const Decimal nanohenries = *multiply(henries, dec(1, 9));
    const auto code = [](const Decimal &nh) -> std::string {
        const auto f = figuresOf(nh);
        if (!f)
            return {};
        const char d1 = static_cast<char>('0' + f->digits / 10);
        const char d2 = static_cast<char>('0' + f->digits % 10);
        // nh = digits x 10^(power - 2): power 1 is 1 to 9,9 nH, power 4 10 to 99 µH.
        switch (f->power) {
        case 1:
            return {d1, 'N', d2};
        case 2:
            return {d1, d2, 'N'};
        case 3:
            return {'R', d1, d2};
        case 4:
            return {d1, 'R', d2};
        default:
            if (f->power < 1 || f->power > 11)
                return {};
            return {d1, d2, static_cast<char>('0' + f->power - 5)};
        }
    };
    if (std::string c = code(nanohenries); !c.empty())
        return {c, std::nullopt, {}};
    // The nearest value of two figures, within 1 nH to 99 H.
    Decimal nearest = dec(1, 0);
    if (nanohenries >= dec(99, 9)) {
        nearest = dec(99, 9);
    } else if (nanohenries > dec(1, 0)) {
        nearest = roundedDecimal(nanohenries.toDouble(), 2);
    }
    return {{}, *multiply(nearest, dec(1, -9)), code(nearest)};
}

} // namespace codes
