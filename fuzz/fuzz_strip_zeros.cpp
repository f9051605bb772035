// SPDX-License-Identifier: GPL-3.0-or-later
// Any text: the stripped text is a prefix of the input that lost only zeros behind the first
// comma (and that comma when nothing else followed it); stripping twice changes nothing more.
#include "codes/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string in(reinterpret_cast<const char *>(data), size);
    const std::string out = codes::StripTrailingZeros(in);
    if (in.compare(0, out.size(), out) != 0)
        std::abort();
    const auto comma = in.find(',');
    if (comma == std::string::npos) {
        if (out != in)
            std::abort();
        return 0;
    }
    const std::string removed = in.substr(out.size());
    for (std::size_t i = 0; i < removed.size(); ++i) {
        const bool isTheComma = out.size() + i == comma;
        if (removed[i] != '0' && !isTheComma)
            std::abort();
    }
    if (out.size() > comma && out.back() == '0')
        std::abort();
    if (codes::StripTrailingZeros(out) != out)
        std::abort();
    return 0;
}
