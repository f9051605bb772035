// SPDX-License-Identifier: GPL-3.0-or-later
// The whole answer to one typed marking, as the Kodlar pages show it (the tools window's and the
// web app's): every reading as a line with its series, the codes of the first reading the other
// way, its colour bands, and the sentence said when the typing pauses.
#pragma once

#include "part_value.h"
#include "resistor_bands.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

// The choices of part kind, in list order; "Her biri" reads the text as every kind.
struct MarkingKindChoice {
    std::string_view text;
    std::optional<PartKind> kind;
};
inline constexpr std::array<MarkingKindChoice, 4> MarkingKindChoices{{
    {"Her biri", std::nullopt},
    {"Direnç", PartKind::Resistor},
    {"Kondansatör", PartKind::Capacitor},
    {"Bobin", PartKind::Inductor},
}};

// Shown where a code has no answer.
inline constexpr std::string_view kNoCode = "—";

// The bands' colour names behind one blank each: "Sarı Mor Kırmızı Altın".
std::string bandNames(std::span<const Colour> bands);

struct MarkingAnswer {
    std::vector<std::string> lines; // the readings, or why there is none
    std::string threeDigit = std::string(kNoCode), fourDigit = std::string(kNoCode),
                eia96 = std::string(kNoCode), capacitorCode = std::string(kNoCode),
                twoCharacter = std::string(kNoCode), inductorCode = std::string(kNoCode);
    Bands fourBands, fiveBands;       // empty when the value has none
    std::string fourNames, fiveNames; // the bands' names, or why there are none
    std::string spoken;               // what a screen reader is told
};

MarkingAnswer answerMarking(std::string_view text, std::optional<PartKind> kind);

} // namespace codes
