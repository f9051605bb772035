// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_table.h"

namespace codes {

// Scans the table for a byte-exact Turkish name, so "Mavi" gives row 6, Mavi, but "mavi" gives
// nullopt.
std::optional<Colour> colourByName(std::string_view name) {
    for (int i = 0; i < ColourCount; ++i)
        if (ColourTable[i].name == name)
            return static_cast<Colour>(i);
    return std::nullopt;
}

} // namespace codes
