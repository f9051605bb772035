// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list checked against the values in the drawers: a stock file of one value a line, its
// resistors, capacitors and inductors each in their own drawer, and for every part of the list
// whether it is there; if not, the nearest that is, and a pair in stock that makes it.
#pragma once

#include "designer_values.h"
#include "parts_list.h"
#include "text_decoder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

// A stock file's line is a resistor when it reads as one ("4k7", "330R", "100", "1M"), as the
// combination search's stock lists are; otherwise an inductor when it ends in its unit H
// ("10uH"), else a capacitor ("100n", "4u7", "22pF"). A 0 Ω line (a drawer of links) is allowed
// and checks nothing: a link is no value to look up.
struct Stock {
    std::array<std::vector<Decimal>, 3> drawers; // by PartKind, each rising, each value once
    std::string error;                           // names the first line that is no value
    const std::vector<Decimal> &of(PartKind kind) const {
        return drawers[static_cast<std::size_t>(kind)];
    }
};

// One line of a stock file; false, with stock.error set, for a line that is no value or that the
// decoder could not read (too long, a NUL). Blank lines and lines beginning with "#" are skipped.
bool addStockLine(const TextLine &line, Stock &stock);
// After the last line: each drawer sorted, and an error for a file that holds no value at all.
void endStock(Stock &stock);
// A whole stock file's bytes, decoded as every file is.
Stock readStock(std::string_view bytes);

// Every fitted R, C or L of the list looked up in its drawer: in stock is a good answer, anything
// else a problem with the nearest in stock and, when two parts in stock come closer and within
// the part's tolerance (as written, else a stock part's), which two and how they are joined.
// Groups not read as fitted parts keep their state; so does a 0 Ω link.
void checkAgainstStock(std::vector<PartGroup> &groups, const Stock &stock);

// What a group checked against the stock says, for people: "stokta var", "stokta yok; iki
// parçayla: 10 kΩ ve 10 kΩ paralel = 5 kΩ (tam); en yakın tek parça 4,7 kΩ (%-6)".
std::string stockVerdict(const PartGroup &group);

} // namespace codes
