// SPDX-License-Identifier: GPL-3.0-or-later
// A resistor reading in the eight units the result boxes show, from the band texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace codes {

// Screen order of the result boxes, top to bottom.
enum ResultUnit : int { Giga, Mega, Kilo, Ohm, Pico, Nano, Micro, Milli, ResultUnitCount };

using ResistanceTexts = std::array<std::string, ResultUnitCount>;

// digitText: the digit bands joined ("47", "047"); multiplierText: "0,01" to "1000000".
// Kilo, mega and giga come already stripped of trailing zeros. The units below the milliohm
// append zeros to text rather than multiply, so the largest values show in full.
ResistanceTexts resistanceTexts(std::string_view digitText, std::string_view multiplierText);

} // namespace codes
