// SPDX-License-Identifier: GPL-3.0-or-later
// Values as designers write them in schematics, parts lists and stock files ("4K7", "330R",
// "0R5", "1meg", "10 kOhm", "100nF", "2u2", "4n7"), the short resistor notation of IEC 60062 for
// writing them back ("2k2", "0R47"), and which standard series a tolerance calls for.
#pragma once

#include "decimal.h"
#include "e_series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

enum class PartKind { Resistor, Capacitor, Inductor };

// The value alone, in ohms, farads or henries, as readPartValue (part_value.h) reads it.
std::optional<Decimal> readDesignerValue(std::string_view text, PartKind kind);

// The short notation, the letter standing for the point: 2200 "2k2", 300 "300", 4,7 "4R7",
// 0,47 "0R47", 10^7 "10M".
std::string shortOhmsText(const Decimal &ohms);

// A positive value rounded to `digits` significant digits: 195,3488 -> 195,35 with 5.
Decimal roundedDecimal(double value, int digits);

// The values a search may choose parts from: each once, rising, without zero.
std::vector<Decimal> partValues(std::vector<Decimal> values);

// The series a tolerance calls for: up to 0,5 % E192, 1 % E96, 2 % E48, 5 % E24, 10 % E12,
// 20 % E6, beyond that E3.
const ESeries &seriesForTolerance(const Decimal &percent);

// Whether a value is standard at a tolerance: in the series the tolerance calls for or in a
// coarser one (1 % parts are sold in the E24 values as well as the E96 ones: 220 Ω ±1 % is
// standard though E96 has 221).
bool standardAtTolerance(const Decimal &value, const Decimal &percent);
// Whether a value is in the series or a coarser one: 4,7 in E12 (it is in E3), 5,1 not.
bool inSeriesOrCoarser(const Decimal &value, const ESeries &series);

// The tolerance a series' parts are sold at: E3 and E6 ±20 %, E12 ±10 %, E24 ±5 %, E48 ±2 %,
// E96 ±1 %, E192 ±0,5 %.
Decimal seriesTolerance(const ESeries &series);
// A stock list's parts, unless told otherwise: the common carbon and thick-film resistor.
inline constexpr Decimal kStockTolerancePercent{5, 0};
// A tolerance as typed, in percent: "5", "0,5", "%5", "± %1", "1 %", or its letter ("J", "F");
// nullopt for anything else or above 50 %. Zero is allowed: ideal parts.
std::optional<Decimal> readTolerancePercent(std::string_view text);

// A tolerance as answers write it: "± %5".
std::string toleranceText(const Decimal &percent);
// A figure of a design answer to four significant digits, with its prefix: "362,5 µA".
std::string fourDigitsText(double value, std::string_view unit);
// low–high to four significant digits, the prefix written once when both share it:
// "3,065–3,544 V", "950 Ω–1,05 kΩ".
std::string rangeText(double low, double high, std::string_view unit);

// Values one a line, as a stock list keeps them: blank lines and lines beginning with "#" are
// skipped. The error names the first line that is no value of the kind (or zero).
struct ValueList {
    std::vector<Decimal> values;
    std::string error;
};
ValueList readValueLines(std::string_view text, PartKind kind);
// One line of such a list, numbered from 1, its value added to out; false, with out.error set,
// when it is no value.
bool addValueLine(std::string_view line, std::size_t number, PartKind kind, ValueList &out);
// Values with blanks, semicolons or line ends between ("4k7 10k; 2k2"); the error names the first
// word that is no value.
ValueList readValueWords(std::string_view text, PartKind kind);

} // namespace codes
