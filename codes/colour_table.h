// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen band colours of the resistor colour code, with every text the window writes for
// them. Plain data: the pages read it, nothing writes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace codes {

struct BandColour {
    std::string_view name;           // Turkish colour name
    std::string_view panelCaption;   // one blank, then the name
    std::uint32_t fillRgb;           // 0xRRGGBB
    std::uint32_t captionRgb;        // black or white, for contrast with the fill
    std::string_view labelText;      // written into a band's colour-name label
    std::string_view digitText;      // empty: not a digit colour
    std::string_view multiplierText; // empty: not a multiplier colour; decimal comma
    std::string_view toleranceFourBand;
    std::string_view toleranceFiveBand;
};

// Row positions; the order is the on-screen order of the digit columns, then the three
// non-digit colours.
enum Colour : int {
    Siyah,
    Kahverengi,
    Kirmizi,
    Turuncu,
    Sari,
    Yesil,
    Mavi,
    Mor,
    Gri,
    Beyaz,
    Altin,
    Gumus,
    Renksiz,
    ColourCount
};

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// clang-format off
inline constexpr std::array<BandColour, ColourCount> ColourTable{{
    {"Siyah",      " Siyah",      0x000000, kWhite, "Siyah",      "0", "1",       "",                        ""},
    {"Kahverengi", " Kahverengi", 0x800000, kWhite, "Kahverengi", "1", "10",      "F = ± % 1  Tolerans",     "F = ± % 1  Tolerans"},
    {"Kırmızı",    " Kırmızı",    0xFF0000, kWhite, "Kırmızı",    "2", "100",     "G = ± % 2  Tolerans",     "G = ± % 2  Tolerans"},
    {"Turuncu",    " Turuncu",    0xFF8000, kWhite, "Turuncu",    "3", "1000",    "",                        ""},
    {"Sarı",       " Sarı",       0xFFFF00, kBlack, "Sarı",       "4", "10000",   "",                        ""},
    {"Yeşil",      " Yeşil",      0x1AC606, kWhite, "Yeşil",      "5", "100000",  "D = ± % 0,5  Tolerans",   "D = ± % 0,5  Tolerans"},
    {"Mavi",       " Mavi",       0x0000FF, kWhite, "Mavi",       "6", "1000000", "C = ± % 0,25 Tolerans",   "C = ± % 0,25  Tolerans"},
    {"Mor",        " Mor",        0xA21A97, kWhite, "Mor",        "7", "",        "B = ± % 0,1 Tolerans",    "B = ± % 0,1  Tolerans"},
    {"Gri",        " Gri",        0xC0C0C0, kBlack, "Gri",        "8", "",        "A = ± % 0,05 Tolerans",   "A = ± % 0,05 Tolerans"},
    {"Beyaz",      " Beyaz",      0xFFFFFF, kBlack, "Beyaz",      "9", "",        "",                        ""},
    {"Altın",      " Altın",      0xC7C17A, kWhite, "Altın",      "",  "0,1",     "J = ± % 5  Tolerans",     "J = ± % 5  Tolerans"},
    {"Gümüş",      " Gümüş",      0xDDDDDD, kBlack, "Gümüş",      "",  "0,01",    "K = ± % 10 Tolerans",     "K = ± % 10 Tolerans"},
    {"Renksiz",    " Renksiz",    0xE7E3EA, kBlack, "-",          "",  "",        "M = ± % 20 Tolerans",     "M = ± % 20 Tolerans"},
}};
// clang-format on

// Every panel caption is the name behind exactly one blank.
constexpr bool captionsFollowNames() {
    for (const auto &c : ColourTable)
        if (c.panelCaption.size() != c.name.size() + 1 || c.panelCaption[0] != ' ' ||
            c.panelCaption.substr(1) != c.name)
            return false;
    return true;
}
static_assert(captionsFollowNames());

// The digit rows come first, in digit order.
constexpr bool digitsInOrder() {
    for (int d = 0; d < 10; ++d)
        if (ColourTable[d].digitText.size() != 1 || ColourTable[d].digitText[0] != '0' + d)
            return false;
    return true;
}
static_assert(digitsInOrder());

// The colour whose digit is the character c, if c is an ASCII digit.
constexpr std::optional<Colour> digitColour(char32_t c) {
    if (c < U'0' || c > U'9')
        return std::nullopt;
    return static_cast<Colour>(c - U'0');
}

// The colour of the multiplier 10^exponent, exponent -2 (Gümüş) to 6 (Mavi).
constexpr Colour multiplierColour(int exponent) {
    if (exponent <= -2)
        return Gumus;
    if (exponent == -1)
        return Altin;
    return static_cast<Colour>(exponent > 6 ? 6 : exponent);
}
static_assert(ColourTable[multiplierColour(6)].multiplierText == "1000000");
static_assert(ColourTable[multiplierColour(-2)].multiplierText == "0,01");

} // namespace codes
