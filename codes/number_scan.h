// SPDX-License-Identifier: GPL-3.0-or-later
// The lexer under the readers of codes/, for their use alone: text that reaches it has already
// been judged by a reader (readPartValue, readVoltage, readMillimetres, readRatio, a code's own
// rules), which owns what a text means. Other folders include those readers, never this header.
#pragma once

#include "decimal.h"

#include <optional>
#include <string_view>

namespace codes {

// Digits with "," or "." as the point, and with one multiplier letter either at the end or
// standing for the point: "4700", "4,7", "4k7", "4R7", "R47", "2M2", "1G", "470m" (m milli, M
// mega, k or K kilo, G giga, R or r the point alone). A trailing "Ω" is allowed. Nothing groups
// thousands here: the readers refuse "1.000" before it comes this far. nullopt for anything else,
// for a sign, and for more than 18 significant digits.
std::optional<Decimal> scanNumber(std::string_view text);

} // namespace codes
