// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistance.h"

#include "number_text.h"

namespace codes {

ResistanceTexts resistanceTexts(std::string_view digitText, std::string_view multiplierText) {
    const double ohms = readCommaNumber(digitText) * readCommaNumber(multiplierText);
    const double kilo = ohms / 1000;
    const double mega = kilo / 1000;
    const double giga = mega / 1000;
    ResistanceTexts t;
    t[Ohm] = generalNumberText(ohms);
    t[Kilo] = StripTrailingZeros(groupedNumberText(kilo));
    t[Mega] = StripTrailingZeros(groupedNumberText(mega));
    t[Giga] = StripTrailingZeros(groupedNumberText(giga));
    t[Milli] = generalNumberText(ohms * 1000);
    t[Micro] = t[Milli] + "000";
    t[Nano] = t[Micro] + "000";
    t[Pico] = t[Nano] + "000";
    return t;
}

} // namespace codes
