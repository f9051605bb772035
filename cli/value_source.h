// SPDX-License-Identifier: GPL-3.0-or-later
// Where the designer's forms take their resistors from: a standard series across the decades, or
// a stock file of one value a line. And the texts of deviations, which these forms give finer
// than the two decimals of the series form.
#pragma once

#include "form.h"

#include "codes/decimal.h"

#include <span>
#include <string>
#include <vector>

namespace cli {

// The --seri, --stok and --tolerans options, for the forms that take them.
extern const FormOption kSeriesOption;
extern const FormOption kStockOption;
extern const FormOption kToleranceOption;

struct ValueSource {
    std::vector<codes::Decimal> values;
    std::string name;  // "E24" or the stock file's name
    std::string error; // a usage error
    codes::Decimal tolerancePercent{};
};
// From --seri (default `fallback`) or --stok; an error for both, an unknown series, or a stock
// file that is missing, empty or has a line that is no value. The tolerance is --tolerans, else
// the series' own, else a stock list's default.
ValueSource valuesFrom(const GivenOptions &given, std::string_view fallback);

} // namespace cli
