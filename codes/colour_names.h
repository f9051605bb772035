// SPDX-License-Identifier: GPL-3.0-or-later
// Colour names as people type them: the Turkish names of the band colours, their English names,
// in any letter case, with or without the Turkish letters ("Kırmızı", "kirmizi", "KIRMIZI",
// "red"), or the two initials the labels print ("Kı", "ki"). An unknown name gets the nearest
// known one as a suggestion.
#pragma once

#include "iec60062.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

// Also the two initials the labels print ("Kı", "ki", "KI" for Kırmızı; "sa mo ki al").
std::optional<Colour> colourNamed(std::string_view typed);

// For one letter, the colours whose initials it begins, as "Ka (kahverengi), Kı (kırmızı)"; empty
// for any other text or a letter no colour begins with.
std::string initialsBegunBy(std::string_view typed);

// The Turkish name in lower case, as messages quote it: "kırmızı".
std::string_view lowerColourName(Colour colour);

// The Turkish name, in lower case, that a name that is none was probably meant to be: the name it
// begins ("kahve" -> "kahverengi"), or one a slip or two away ("kirmzi" -> "kırmızı"); empty
// when none is that close, rather than a guess that misleads.
std::string nearestColourName(std::string_view typed);

// Levenshtein distance over bytes: how many edits turn one spelling into the other.
std::size_t editDistance(std::string_view a, std::string_view b);

// Lower case without Turkish letters: "Kırmızı" -> "kirmizi", "GÜMÜŞ" -> "gumus".
std::string foldName(std::string_view text);

// The question particle that follows a word by Turkish vowel harmony: "kırmızı" mı, "deger" mi,
// "mor" mu, "gümüş" mü.
std::string_view questionParticle(std::string_view word);

// The colours of a band sequence typed as words, with blanks, commas or hyphens between
// ("sarı mor kırmızı altın", "yellow-violet-red-gold"). The error names the first word that is no
// colour, with the name it was probably meant to be.
struct ColourWords {
    std::vector<Colour> bands;
    std::string error;
};
ColourWords readColourWords(std::string_view input);

} // namespace codes
