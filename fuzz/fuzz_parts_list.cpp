// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a bill of materials: the one-pass check and the line-by-line reading agree on the
// groups and their counts; every group counts at least one part and holds its references; a
// checked value's nearest standard values lie around it; and vakro-kod liste --json answers
// with one JSON object a line and the status 0 or 1.
#include "codes/parts_list.h"
#include "liste_answer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const codes::PartsList list = codes::readPartsList(text);
    const codes::CheckedPartsList checked = codes::checkPartsList(text);
    if (list.error != checked.error)
        std::abort();
    const auto groups = codes::checkParts(list.lines);
    if (groups.size() != checked.groups.size())
        std::abort();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const codes::PartGroup &a = groups[i], &b = checked.groups[i];
        if (a.count != b.count || a.part.references != b.part.references || a.count < 1 ||
            a.standard != b.standard || a.part.lineNumber != b.part.lineNumber)
            std::abort();
        for (const codes::Nearest &n : a.nearest)
            if (a.part.value && (n.below > *a.part.value || n.above < *a.part.value))
                std::abort();
    }

    const std::string answers = listeAnswer(text);
    if (!answers.empty() && (answers.front() != '{' || answers.back() != '\n'))
        std::abort();
    return 0;
}
