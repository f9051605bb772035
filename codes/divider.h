// SPDX-License-Identifier: GPL-3.0-or-later
// A voltage divider from two standard values. R1 is the upper resistor, from the input to the
// output; R2 the lower one, from the output to ground: Vout = Vin x R2 / (R1 + R2), so the ratio
// R1 / R2 is (Vin - Vout) / Vout.
#pragma once

#include "decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

struct DividerRequest {
    // R1 / R2 wanted, as numerator / denominator: 47 / 1, or (5 - 1,2) / 1,2.
    Decimal numerator, denominator;
    bool byOutput = false;       // rank by the output voltage's deviation, not the ratio's
    std::vector<Decimal> values; // the values to choose from
    std::optional<double> total; // R1 + R2 to stay near, in ohms
    int count = 5;
    double tolerancePercent = 0; // of both parts, for each pair's range
};

struct Divider {
    Decimal upper, lower;        // R1, R2
    double ratio = 0;            // R1 / R2
    bool exact = false;          // the ratio is the one asked for, exactly
    double deviationPercent = 0; // of the ratio, or of Vout when ranked by it
    // R1 / R2 at the worst ends of the parts' tolerance: R1 low and R2 high, and the reverse.
    double ratioLow = 0, ratioHigh = 0;
    double totalOhms = 0;  // R1 + R2
    double outputOhms = 0; // R1 ‖ R2, what a load on the output sees
};

// A divider on Vin, nominal values but for the output's worst-case range.
struct DividerLoad {
    double vout = 0, voutLow = 0, voutHigh = 0;
    double amperes = 0; // through both resistors, unloaded
    double upperWatts = 0, lowerWatts = 0;
};
DividerLoad dividerLoad(double vin, const Divider &divider);
// R1 / R2 from its low to its high end, four significant digits: "31,33–70,5".
std::string ratioRangeText(const Divider &divider);

// The pairs whose ratio comes closest, best first, one pair for each ratio: among the pairs with
// the same ratio, the one whose R1 + R2 is nearest the total asked for, or without one the pair
// that sits nearest 10 kΩ (R1 x R2 nearest 10^8 Ω²). Empty unless the ratio is above zero.
std::vector<Divider> bestDividers(const DividerRequest &request);

// R1 / R2 for Vin and Vout as numerator and denominator; nullopt unless 0 < Vout < Vin.
std::optional<std::pair<Decimal, Decimal>> dividerRatio(const Decimal &vin, const Decimal &vout);

// Vout of a divider for Vin: Vin / (1 + R1 / R2).
double dividerOutput(double vin, const Divider &divider);

} // namespace codes
