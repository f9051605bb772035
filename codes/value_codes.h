// SPDX-License-Identifier: GPL-3.0-or-later
// The other direction of the printed and banded codes, and the readings a band sequence allows:
// values to SMD resistor codes and ceramic capacitor codes, a resistor read from both ends, and
// the inductor colour code.
#pragma once

#include "decimal.h"
#include "resistor_bands.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace codes {

struct CodeFor {
    std::string code;               // the code that carries the value exactly; empty if none
    std::optional<Decimal> nearest; // when none does: the nearest value one carries, if any
    std::string nearestCode;
};

struct SmdCodes {
    CodeFor threeDigit; // "472", "4R7", "R47"
    CodeFor fourDigit;  // "4701", "47R5"
    CodeFor eia96;      // "01C"
};
// For a value in ohms, zero or above. A code that comes nowhere near the value offers no nearest:
// a milliohm shunt is never "000", the zero-ohm link.
SmdCodes smdCodesFor(const Decimal &ohms);

// The three-digit capacitor code for a value in picofarads above zero: two digits and the
// number of zeros, 9 for x0,1 and 8 for x0,01 ("104", "479", "478"). From 100 µF up no code
// and no nearest one: the largest code is 996, 99 µF.
CodeFor capacitorCodeFor(const Decimal &picofarads);

// A capacitor's or inductor's code with the tolerance letter typed with its value after it, as on
// the part ("472J", "100K"); the nearest code too. No letter (0) leaves the codes as they are.
CodeFor withToleranceLetter(CodeFor codes, char toleranceLetter);

// A resistor's bands read from the end given and from the other end: the forward reading first
// when it is valid, then the backward one when it is valid too (a gold or silver band cannot
// stand first, so most four-band parts have one reading). The backward reading's bands are
// listed in its own order. Empty when neither end reads; the error is the forward one's.
struct BothWays {
    std::vector<BandReading> readings;
    bool backwardOnly = false; // the sequence reads only from the other end
    std::string error;
};
BothWays readBothWays(std::span<const Colour> bands);

// The inductor colour code: two digits, a multiplier (gold x0,1, silver x0,01) and a tolerance
// band, or three bands at ±20 %; the value in microhenries in the reading's ohms field.
BandResult readInductorBands(std::span<const Colour> bands);

} // namespace codes
