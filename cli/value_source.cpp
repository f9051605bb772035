// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_source.h"

#include "text_lines.h"

#include "codes/combinations.h"
#include "codes/designer_values.h"
#include "codes/e_series.h"
#include "codes/message.h"
#include "codes/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace cli {

using codes::message;
using codes::quoted;

const FormOption kSeriesOption{"--seri", "SERİ",
                               "E3 E6 E12 E24 E48 E96 E192, 0,1 Ω ile 10 MΩ arası"};
const FormOption kStockOption{"--stok", "DOSYA", "eldeki değerler, satırda bir değer (4k7, 330R)"};

const FormOption kToleranceOption{"--tolerans", "%",
                                  "parçaların toleransı (varsayılan serininki, stokta %5)"};

namespace {

ValueSource readValues(const GivenOptions &given, std::string_view fallback) {
    const auto series = given.find("--seri"), stock = given.find("--stok");
    if (series != given.end() && stock != given.end())
        return {{}, {}, "--seri ile --stok birlikte verilmez"};
    if (stock == given.end()) {
        const std::string_view name = series == given.end() ? fallback : series->second;
        const codes::ESeries *s = codes::seriesNamed(name);
        if (!s)
            return {
                {}, {}, message({quoted(name), ": bilinmeyen seri (E3 E6 E12 E24 E48 E96 E192)"})};
        return {
            codes::valuesAcrossDecades(*s), std::string(s->name), {}, codes::seriesTolerance(*s)};
    }
    const std::string &file = stock->second;
    TextLines lines(file, "stok dosyası");
    codes::ValueList list;
    TextLine line;
    while (lines.next(line)) {
        if (!line.problem.empty())
            return {{},
                    {},
                    message({quoted(file), ": ", std::to_string(line.number),
                             ". satır: ", line.problem})};
        if (!codes::addValueLine(line.text, line.number, codes::PartKind::Resistor, list))
            return {{}, {}, message({quoted(file), ": ", list.error})};
    }
    if (!lines.error().empty())
        return {{}, {}, lines.error()};
    ValueSource source{std::move(list.values), file, {}, codes::kStockTolerancePercent};
    if (source.values.empty())
        return {{}, {}, message({quoted(file), ": stok dosyasında değer yok"})};
    return source;
}

} // namespace

ValueSource valuesFrom(const GivenOptions &given, std::string_view fallback) {
    ValueSource source = readValues(given, fallback);
    if (const auto it = given.find("--tolerans"); source.error.empty() && it != given.end()) {
        const auto percent = codes::readTolerancePercent(it->second);
        if (!percent)
            return {
                {},
                {},
                message({"--tolerans ", quoted(it->second),
                         ": 0 ile 50 arası bir yüzde ya da tolerans harfi olmalı (5, 0,5, J)"})};
        source.tolerancePercent = *percent;
    }
    return source;
}

} // namespace cli
