// SPDX-License-Identifier: GPL-3.0-or-later
// Codes printed on parts: SMD resistor codes (three and four digits, R notation, EIA-96) and the
// codes of ceramic capacitors (three digits in pF, R/p/n/u notation, a tolerance letter).
#pragma once

#include "decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace codes {

struct SmdReading {
    Decimal ohms;
    bool eia96 = false;
};
struct SmdResult {
    std::optional<SmdReading> reading;
    std::string error;
};
// "472" 4,7 kΩ, "4702" 47 kΩ, "4R7", "R10", "0R0", "000"; EIA-96 "01C" 10 kΩ: two digits for
// the E96 value 100 to 976, then Z ×0,001, Y or R ×0,01, X or S ×0,1, A ×1, B or H ×10, C ×100,
// D ×1000, E ×10^4, F ×10^5. Two digits and R read as EIA-96.
SmdResult readSmdCode(std::string_view code);

struct CapacitorTolerance {
    char letter;
    std::optional<Decimal> percent;    // F G H J K M
    std::optional<Decimal> picofarads; // B C D: an absolute tolerance
    bool plus80minus20 = false;        // Z
};

struct CapacitorReading {
    Decimal picofarads;
    std::optional<CapacitorTolerance> tolerance;
};
struct CapacitorResult {
    std::optional<CapacitorReading> reading;
    std::string error;
};
// "104" 100 nF (third digit the zeros; 8 ×0,01, 9 ×0,1), "47" 47 pF, "4n7", "2u2", "100p",
// "1p5", "0,1u"; any of them with a tolerance letter behind: "104K".
CapacitorResult readCapacitorCode(std::string_view code);

} // namespace codes
