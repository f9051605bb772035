// SPDX-License-Identifier: GPL-3.0-or-later
// KiCad schematics read directly, as a parts list: KiCad 6 to 8 (.kicad_sch, S-expressions) and
// KiCad 5 (.sch). The whole hierarchy is walked from the top sheet; a sheet placed twice gives
// both sets of references, as its instances name them. Units of one symbol count once; power
// symbols, flags and parts left out of the bill of materials are no parts; a part marked "do not
// populate" is read but not fitted. Files are read by the caller: a sheet is asked for by its path
// relative to the top sheet's folder, and a sheet outside that folder is refused.
#pragma once

#include "parts_list.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

enum class SchematicFormat { None, KiCad, KiCad5 };

// What a text is, from its start: "(kicad_sch" or "EESchema Schematic File".
SchematicFormat schematicFormat(std::string_view text);
// Whether a file name says schematic: ".kicad_sch" or ".sch", in any case.
bool schematicFileName(std::string_view name);

struct SheetText {
    std::string text;
    std::string error; // why the file could not be read: "böyle bir dosya yok"
};
// A sheet's file by its path relative to the top sheet's folder, parted by "/" ("amp/in.sch").
using SheetLoader = std::function<SheetText(const std::string &path)>;

struct SchematicPart {
    std::string reference; // "R5", as the instance names it
    std::string value;     // the Value field as written
    bool fitted = true;    // false: marked do not populate
};

struct Schematic {
    std::vector<SchematicPart> parts; // in the order of their references: R2 before R10
    std::string error;                // the schematic cannot be read: nothing of it is kept
};

// `topName` is the top sheet's own file name ("board.kicad_sch"), so that a sheet placing the top
// one is known as a loop; it may be empty.
Schematic readSchematic(std::string_view topName, std::string_view topText,
                        const SheetLoader &load);

// The parts checked as the same references given one a line as "REF VALUE"; a part marked do
// not populate is takılmayacak.
CheckedPartsList checkSchematic(const Schematic &schematic);

// The fitted parts as "REF VALUE" lines, for whatever reads parts lists.
std::string schematicAsList(const Schematic &schematic);

} // namespace codes
