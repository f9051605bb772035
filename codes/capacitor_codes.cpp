// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacitor_codes.h"

#include "number_text.h"

namespace codes {

std::string_view polyesterBandText(int band, Colour colour) {
    if (band == 1 || band == 2)
        return colour <= Beyaz ? ColourTable[colour].digitText : std::string_view{};
    for (const auto &row : PolyesterBandTable)
        if (row.band == band && row.colour == colour)
            return row.text;
    return {};
}

Capacitance capacitanceTexts(std::string_view digitText, std::string_view multiplierText) {
    const double pico = readCommaNumber(digitText) * readCommaNumber(multiplierText);
    const double nano = pico / 1000;
    return {generalNumberText(pico), generalNumberText(nano), generalNumberText(nano / 1000)};
}

std::span<const TrimmerRow> trimmerColours(std::string_view type) {
    std::size_t first = 0;
    while (first < TrimmerTable.size() && TrimmerTable[first].type != type)
        ++first;
    std::size_t last = first;
    while (last < TrimmerTable.size() && TrimmerTable[last].type == type)
        ++last;
    return std::span<const TrimmerRow>(TrimmerTable).subspan(first, last - first);
}

const TrimmerType *trimmerType(std::string_view type) {
    for (const auto &t : TrimmerTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

const TrimmerRow *findTrimmer(std::string_view type, std::string_view colour) {
    for (const auto &row : trimmerColours(type))
        if (row.colour == colour)
            return &row;
    return nullptr;
}

} // namespace codes
