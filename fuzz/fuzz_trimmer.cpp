// SPDX-License-Identifier: GPL-3.0-or-later
// Any type and colour text: the look-up finds a row exactly when one has both texts, letter for
// letter.
#include "codes/capacitor_codes.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto split = text.find('\n');
    const std::string_view type = text.substr(0, split);
    const std::string_view colour =
        split == text.npos ? std::string_view{} : text.substr(split + 1);
    const codes::TrimmerRow *found = codes::findTrimmer(type, colour);
    const codes::TrimmerRow *expected = nullptr;
    for (const auto &row : codes::TrimmerTable)
        if (row.type == type && row.colour == colour)
            expected = &row;
    if (found != expected)
        std::abort();
    return 0;
}
