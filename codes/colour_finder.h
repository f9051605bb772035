// A typed value in ohms to the band colours of a four- or five-band resistor: the first digits
// become the digit bands, the count of the remaining characters picks the multiplier. Digits past
// the significant ones are dropped, not rounded.
#pragma once

#include "colour_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace codes {

struct BandWrite {
    Colour colour;
    std::string_view bandText; // a digit or a multiplier text of the colour table
};

// One entry per value band (digits, then the multiplier); nullopt leaves the band as it is.
using FinderBands = std::array<std::optional<BandWrite>, 4>;

// digitBands is 2 or 3. The text is UTF-8; characters are counted, not bytes. A character that is
// not an ASCII digit selects no colour, and the bands written together with it stay too.
FinderBands findBands(std::string_view text, int digitBands);

// The key filter of the value boxes: Backspace and the ASCII digits only.
constexpr bool admitsFinderKey(char32_t c) { return c == 8 || (c >= U'0' && c <= U'9'); }

// The items of the finders' tolerance boxes, with what choosing each shows on the tolerance band.
struct ToleranceChoice {
    std::string_view text;
    std::string_view label; // empty for the first item, which clears the band
    std::uint32_t fillRgb;
};

// clang-format off
inline constexpr std::array<ToleranceChoice, 10> ToleranceChoices{{
    {"Seçiniz...",              "",            0},
    {"A = ± % 0,05 Tolerans",   "Gri",         ColourTable[Gri].fillRgb},
    {"B = ± % 0,1 Tolerans",    "Mor",         ColourTable[Mor].fillRgb},
    {"C = ± % 0,25 Tolerans",   "Mavi",        ColourTable[Mavi].fillRgb},
    {"D = ± % 0,5  Tolerans",   "Yeşil",       ColourTable[Yesil].fillRgb},
    {"F = ± % 1  Tolerans",     "Kahverengi",  ColourTable[Kahverengi].fillRgb},
    {"G = ± % 2  Tolerans",     "Kırmızı",     ColourTable[Kirmizi].fillRgb},
    {"J = ± % 5  Tolerans",     "Altın",       ColourTable[Altin].fillRgb},
    {"K = ± % 10 Tolerans",     "Gümüş",       ColourTable[Gumus].fillRgb},
    {"M = ± % 20 Tolerans",     "- (Renksiz)", ColourTable[Renksiz].fillRgb},
}};
// clang-format on

const ToleranceChoice *toleranceChoice(std::string_view text);

} // namespace codes
