// SPDX-License-Identifier: GPL-3.0-or-later
// The capacitor tables: the band meanings of polyester film capacitors and the body colours of
// trimmer capacitors with their ranges.
#pragma once

#include "colour_table.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace codes {

// Polyester bands: 1 and 2 digits, 3 the multiplier in pF, 4 tolerance, 5 rated voltage.
struct PolyesterBand {
    int band; // 1 to 5
    Colour colour;
    std::string_view text;
};

// Screen order within each band. Film capacitors mark ±5 % green and ±10 % white.
// clang-format off
inline constexpr std::array<PolyesterBand, 9> PolyesterBandTable{{
    {3, Turuncu, "1000"}, {3, Sari, "10000"}, {3, Yesil, "100000"},
    {4, Siyah, "± % 20 Tolerans"}, {4, Yesil, "± % 5 Tolerans"}, {4, Beyaz, "± % 10 Tolerans"},
    {5, Kahverengi, "100 V"}, {5, Kirmizi, "250 V"}, {5, Sari, "400 V"},
}};
// clang-format on
// Bands 1 and 2 are the digit rows of the colour table with their digit texts.

// The text a polyester band colour writes into its band edit; empty when the band has no such
// colour.
std::string_view polyesterBandText(int band, Colour colour);

struct Capacitance {
    std::string pico, nano, micro;
};
// "47" and "1000" give 47000, 47 and 0,047.
Capacitance capacitanceTexts(std::string_view digitText, std::string_view multiplierText);

struct TrimmerRow {
    std::string_view type;
    std::string_view colour;
    std::string_view capacitance;
    std::string_view voltage;
};

struct TrimmerType {
    std::string_view type;
    std::string_view picture; // resource name
};

// clang-format off
inline constexpr std::array<TrimmerType, 7> TrimmerTypes{{
    {"Minyatür CV Seramik Trimer", "TK6"},
    {"Minyatür Seramik Trimer", "TK7"},
    {"Minyatür Tek Turlu Trimer", "TK5"},
    {"Minyatür Trimer (5mm)", "TK4"},
    {"Yüzey Temaslı Seramik Kondansatör (2mm)", "TK1"},
    {"Yüzey Temaslı Seramik Kondansatör (3mm)", "TK3"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "TK2"},
}};

inline constexpr std::array<TrimmerRow, 31> TrimmerTable{{
    {"Minyatür CV Seramik Trimer", "Kırmızı", "1,5..6 pf", "200 Vdc"},
    {"Minyatür CV Seramik Trimer", "Renksiz", "2,8..12,5 pf", "200 Vdc"},
    {"Minyatür CV Seramik Trimer", "Mavi", "3,5..20 pf", "200 Vdc"},
    {"Minyatür CV Seramik Trimer", "Sarı", "5..30 pf", "200 Vdc"},
    {"Minyatür CV Seramik Trimer", "Yeşil", "5,5..50 pf", "200 Vdc"},
    {"Minyatür Seramik Trimer", "Mavi", "1,5..5 pf", "100 Vdc"},
    {"Minyatür Seramik Trimer", "Beyaz", "3..11 pf", "100 Vdc"},
    {"Minyatür Seramik Trimer", "Kırmızı", "4,2..20 pf", "100 Vdc"},
    {"Minyatür Seramik Trimer", "Yeşil", "5,2..30 pf", "100 Vdc"},
    {"Minyatür Seramik Trimer", "Turuncu", "6..50 pf", "50 Vdc"},
    {"Minyatür Tek Turlu Trimer", "Sarı", "2..10 pf", "100 Vdc"},
    {"Minyatür Tek Turlu Trimer", "Yeşil", "2..22 pf", "100 Vdc"},
    {"Minyatür Tek Turlu Trimer", "Sarı(2)", "5,5..65 pf", "100 Vdc"},
    {"Minyatür Trimer (5mm)", "Sarı", "1,4..10 pf", "150 Vdc"},
    {"Minyatür Trimer (5mm)", "Yeşil", "3,5..20 pf", "150 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Beyaz", "1,4..3 pf", "25 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Açık Yeşil", "2,5..6 pf", "25 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Açık Yeşil(2)", "3..10 pf", "25 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (2mm)", "Kahverengi", "4,5..20 pf", "25 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Kahverengi", "1,4..3 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Mavi", "2..6 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Beyaz", "3..10 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (3mm)", "Kırmızı", "5..20 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Kahverengi", "1,4..3 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Mavi", "2..6 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Beyaz", "3..10 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Kırmızı", "4,5..20 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Yeşil", "6,5..30 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Sarı", "8,5..40 pf", "100 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Siyah", "4..25 pf", "50 Vdc"},
    {"Yüzey Temaslı Seramik Kondansatör (4mm)", "Siyah(2)", "7..50 pf", "50 Vdc"},
}};
// clang-format on

// A type's rows lie together, in the order of TrimmerTypes.
constexpr bool trimmerRowsGrouped() {
    std::size_t row = 0;
    for (const auto &t : TrimmerTypes) {
        if (row >= TrimmerTable.size() || TrimmerTable[row].type != t.type)
            return false;
        while (row < TrimmerTable.size() && TrimmerTable[row].type == t.type)
            ++row;
    }
    return row == TrimmerTable.size();
}
static_assert(trimmerRowsGrouped());

// The rows of one type in list order; empty for an unknown type.
std::span<const TrimmerRow> trimmerColours(std::string_view type);
const TrimmerType *trimmerType(std::string_view type);
// Exact, case-sensitive match on both texts; nullptr when none.
const TrimmerRow *findTrimmer(std::string_view type, std::string_view colour);

} // namespace codes
