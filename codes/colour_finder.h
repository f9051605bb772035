// SPDX-License-Identifier: GPL-3.0-or-later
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

// The items of the finders' tolerance boxes, with what choosing each shows on the tolerance band.
struct ToleranceChoice {
    std::string_view text;  // the four-band tolerance text of the colour
    std::string_view label; // empty for the first item, which clears the band
    std::uint32_t fillRgb;
};

// A colour's item: its four-band tolerance text, its name (or a stand-in) and its fill.
constexpr ToleranceChoice choiceOf(Colour c, std::string_view label = {}) {
    return {ColourTable[c].toleranceFourBand, label.empty() ? ColourTable[c].name : label,
            ColourTable[c].fillRgb};
}

inline constexpr std::array<ToleranceChoice, 10> ToleranceChoices{{
    {"Seçiniz...", "", 0},
    choiceOf(Gri),
    choiceOf(Mor),
    choiceOf(Mavi),
    choiceOf(Yesil),
    choiceOf(Kahverengi),
    choiceOf(Kirmizi),
    choiceOf(Altin),
    choiceOf(Gumus),
    choiceOf(Renksiz, "- (Renksiz)"),
}};

const ToleranceChoice *toleranceChoice(std::string_view text);

} // namespace codes
