// SPDX-License-Identifier: GPL-3.0-or-later
// Colour names as people type them: the Turkish names of the colour table, their English names,
// in any letter case, with or without the Turkish letters ("Kırmızı", "kirmizi", "KIRMIZI",
// "red"). An unknown name gets the nearest known one as a suggestion.
#pragma once

#include "colour_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace codes {

std::optional<Colour> colourNamed(std::string_view typed);

// The Turkish name in lower case, as messages quote it: "kırmızı".
std::string_view lowerColourName(Colour colour);

// The Turkish name, in lower case, nearest to a name that is none ("kirmzi" -> "kırmızı").
std::string nearestColourName(std::string_view typed);

// Lower case without Turkish letters: "Kırmızı" -> "kirmizi", "GÜMÜŞ" -> "gumus".
std::string foldName(std::string_view text);

} // namespace codes
