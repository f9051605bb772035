// SPDX-License-Identifier: GPL-3.0-or-later
// The markings of inductors beyond the four-band colour code: the military colour code, in which
// a gold band among the value bands is the decimal point, and the printed code of SMD inductors
// in microhenries written from a value.
#pragma once

#include "colour_table.h"
#include "decimal.h"
#include "value_codes.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace codes {

// The military code: a wide silver band first (it may be left out when typing), three value
// bands and a tolerance band (silver ±10 %, gold ±5, black ±20, brown ±1, red ±2, orange ±3,
// yellow ±4). Gold in the first or second value band is the decimal point and the others are
// digits: red gold red 2,2 µH, gold yellow violet 0,47 µH. Without it the third value band is
// the multiplier (black to yellow, gold x0,1, silver x0,01): red violet orange 27 000 µH.
struct MilitaryInductorReading {
    Decimal microhenries;
    std::optional<Decimal> tolerancePercent; // none when the tolerance band was left out
    bool silverFirst = false;                // the wide silver band was typed
    bool goldPoint = false;                  // a gold band stood for the point
};
struct MilitaryInductorResult {
    std::optional<MilitaryInductorReading> reading;
    std::string error;
};
MilitaryInductorResult readMilitaryInductorBands(std::span<const Colour> bands);

// The three value bands of a value in microhenries, the point in gold below 10 µH; nullopt when
// they cannot carry it (more than two significant figures, below 0,01 or above 990 000 µH).
std::optional<std::array<Colour, 3>> militaryValueBandsFor(const Decimal &microhenries);

// The printed code of an SMD inductor for a value in henries: three digits in microhenries from
// 10 µH ("101" 100 µH), R for the point from 0,1 µH ("4R7", "R47") and N for it in nanohenries
// below ("47N", "2N2"); when two figures cannot carry the value, the nearest code that does (1 nH
// to 99 H).
CodeFor inductorCodeFor(const Decimal &henries);

} // namespace codes
