// SPDX-License-Identifier: GPL-3.0-or-later
// Any double, and any pair of band texts: the number texts are positional with the fixed
// separators, never an exponent; the general text reads back to the value.
#include "codes/number_text.h"
#include "codes/resistance.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void checkGeneral(double x) {
    const std::string t = codes::generalNumberText(x);
    if (!std::isfinite(x))
        return;
    if (t.find_first_not_of("-0123456789,") != std::string::npos)
        std::abort();
    if (t.find(',') != t.rfind(','))
        std::abort();
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e-3 && magnitude <= 1e12) {
        const double back = codes::readCommaNumber(t[0] == '-' ? t.substr(1) : t);
        if (std::fabs(back - magnitude) > magnitude * 1e-14)
            std::abort();
    }
}

void checkGrouped(double x) {
    const std::string t = codes::groupedNumberText(x);
    if (!std::isfinite(x))
        return;
    const auto comma = t.find(',');
    if (comma == std::string::npos || t.size() - comma - 1 != 10)
        std::abort();
    if (t.find_first_not_of("0123456789", comma + 1) != std::string::npos)
        std::abort();
    // The integer part: digits in groups of three behind an optional sign.
    const std::string_view integer(t.data() + (t[0] == '-'), comma - (t[0] == '-'));
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const bool point = (integer.size() - i) % 4 == 0;
        if (point ? integer[i] != '.' : (integer[i] < '0' || integer[i] > '9'))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        checkGeneral(x);
        checkGrouped(x);
    }
    // Band texts of any content: the eight texts always come out, the small units by appending.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto split = text.find('|');
    const auto texts = codes::resistanceTexts(text.substr(0, split),
                                              split == text.npos ? "" : text.substr(split + 1));
    if (texts[codes::Micro] != texts[codes::Milli] + "000" ||
        texts[codes::Pico] != texts[codes::Nano] + "000")
        std::abort();
    return 0;
}
