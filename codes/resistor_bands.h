// SPDX-License-Identifier: GPL-3.0-or-later
// Resistor colour bands both ways, three to six bands (IEC 60062): two or three digits, a
// multiplier, a tolerance (three bands: ±20 %), and on six bands a temperature coefficient.
// Digits, multipliers and tolerances are the colour table's own, the window's; only the
// temperature coefficients are new here.
#pragma once

#include "colour_table.h"
#include "decimal.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace codes {

// IEC 60062 temperature coefficients in ppm/K; 0 where the colour has none.
inline constexpr std::array<int, ColourCount> kTempcoPpm{250, 100, 50, 15, 25, 20, 10,
                                                         5,   1,   0,  0,  0,  0};

struct Tolerance {
    char letter;     // 'J'
    Decimal percent; // 5
    Colour colour;
};
// The tolerances of the colour table, by letter (F G D C B A J K M); nullopt for any other.
std::optional<Tolerance> toleranceLettered(char letter);
std::optional<Tolerance> toleranceOf(Colour colour);

struct BandReading {
    std::vector<Colour> bands;
    Decimal ohms;
    Decimal tolerancePercent;
    std::optional<int> tempcoPpm; // six bands
    Decimal minimum, maximum;     // the tolerance's range
};

// Band colours to a reading. The message names the band whose colour cannot stand there.
struct BandResult {
    std::optional<BandReading> reading;
    std::string error;
};
BandResult readBands(std::span<const Colour> bands);

// A value to the colours of 4, 5 or 6 bands, exactly. When the bands cannot carry the value the
// error names the nearest values they can carry.
struct EncodeRequest {
    Decimal ohms;
    int bandCount = 4;        // 4, 5 or 6
    char toleranceLetter = 0; // 0: J on four bands, F on five and six
    int tempcoPpm = 100;      // six bands
};
BandResult encodeBands(const EncodeRequest &request);

} // namespace codes
