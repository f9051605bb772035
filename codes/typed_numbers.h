// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers people type that are no part's value: a voltage, a ratio, a length in millimetres. Each
// kind has one reader here, by the value reader's rules (part_value.h): "," and "." are both the
// point, and a number whose point has three digits after it ending in 0 ("1.000", "2,500 V") is
// refused as ambiguous, never read as a thousand or as one. A prefix is read only before the
// kind's unit: "470mV" is 0,47 V, "2m" no length and no voltage.
#pragma once

#include "decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace codes {

struct NumberResult {
    std::optional<Decimal> value;
    std::string error; // why the text was not read, naming it
};

// A voltage above zero: "5", "3,3", "1.2V", "12 V", "6V3" (V the point, as capacitors and parts
// lists write it), "470mV", "1kV".
NumberResult readVoltage(std::string_view text);
// A ratio above zero, such as R1/R2: "47", "3,17"; no unit, no prefix.
NumberResult readRatio(std::string_view text);
// A length in millimetres, zero allowed: "12", "2,5", "3 mm".
NumberResult readMillimetres(std::string_view text);

} // namespace codes
