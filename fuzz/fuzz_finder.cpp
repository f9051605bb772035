// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes typed or pasted into a finder: every band written holds a digit or a multiplier text
// of the colour table, in the band that takes it; an all-digit value writes every band.
#include "codes/colour_finder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace codes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const int digitBands = data[0] % 2 ? 3 : 2;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const FinderBands bands = findBands(text, digitBands);
    for (int b = 0; b < 4; ++b) {
        if (!bands[b])
            continue;
        if (b > digitBands)
            std::abort(); // the tolerance band is never the finder's value
        const BandColour &c = ColourTable[bands[b]->colour];
        const std::string_view expected = b < digitBands ? c.digitText : c.multiplierText;
        if (expected.empty() || bands[b]->bandText != expected)
            std::abort();
    }
    bool allDigits = !text.empty();
    for (char ch : text)
        allDigits &= ch >= '0' && ch <= '9';
    if (allDigits) {
        for (int b = 0; b <= digitBands; ++b)
            if (!bands[b])
                std::abort();
        // The leading digits are the typed ones; the multiplier counts the rest, up to 10^6.
        const int n = static_cast<int>(text.size());
        for (int b = 0; b < digitBands; ++b)
            if (b < n && bands[b]->bandText != text.substr(static_cast<std::size_t>(b), 1))
                std::abort();
        int exponent = n - digitBands;
        exponent = exponent > 6 ? 6 : exponent;
        const std::string_view mult = bands[digitBands]->bandText;
        const std::string_view powers[] = {"0,01", "0,1",   "1",      "10",     "100",
                                           "1000", "10000", "100000", "1000000"};
        if (mult != powers[exponent + 2])
            std::abort();
    }
    return 0;
}
