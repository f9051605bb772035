// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a KiCad schematic whose every sheet is that same text: the walk ends (a sheet
// placing itself, a loop, a hierarchy too deep or too wide is refused); a refusal keeps no part;
// what is read is checked with every part counted once; and vakro-kod liste on it from the
// standard input answers with the status 0 or 1.
#include "codes/schematic.h"
#include "liste_answer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const codes::SheetLoader same = [&text](const std::string &) {
        return codes::SheetText{text, {}};
    };
    const codes::Schematic s = codes::readSchematic("top.kicad_sch", text, same);
    if (!s.error.empty() && !s.parts.empty())
        std::abort();
    const codes::CheckedPartsList checked = codes::checkSchematic(s);
    if (checked.error.empty() == checked.groups.empty())
        std::abort();
    std::size_t counted = 0;
    for (const codes::PartGroup &g : checked.groups)
        counted += g.count;
    if (checked.error.empty() && counted != s.parts.size())
        std::abort();

    if (codes::schematicFormat(text) == codes::SchematicFormat::None)
        return 0;
    (void)listeAnswer(text);
    return 0;
}
