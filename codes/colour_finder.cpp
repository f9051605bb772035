// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_finder.h"

#include <vector>

namespace codes {

namespace {

// Decodes UTF-8 loosely: a malformed byte counts as one character of its own, so any bytes give
// a defined sequence.
std::vector<char32_t> characters(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 1;
        if (i + len > text.size())
            len = 1;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                len = 1;
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(len == 1 && b >= 0x80 ? 0xFFFD : c);
        i += len;
    }
    return out;
}

std::optional<BandWrite> digitBand(char32_t c) {
    if (auto colour = digitColour(c))
        return BandWrite{*colour, ColourTable[*colour].digitText};
    return std::nullopt;
}

BandWrite multiplierBand(int exponent) {
    const Colour c = multiplierColour(exponent);
    return {c, ColourTable[c].multiplierText};
}

} // namespace

FinderBands findBands(std::string_view text, int digitBands) {
    FinderBands bands;
    const auto chars = characters(text);
    const int n = static_cast<int>(chars.size());
    const int digits = digitBands == 3 ? 3 : 2;
    if (n == 0)
        return bands;
    if (n > digits) {
        for (int i = 0; i < digits; ++i)
            bands[i] = digitBand(chars[i]);
        bands[digits] = multiplierBand(n - digits);
        return bands;
    }
    // A short value: the leading characters stand alone; the last one carries the black zeros
    // behind it and the fractional multiplier, so a non-digit there writes none of them.
    for (int i = 0; i + 1 < n; ++i)
        bands[i] = digitBand(chars[i]);
    if (auto last = digitBand(chars[n - 1])) {
        bands[n - 1] = last;
        for (int i = n; i < digits; ++i)
            bands[i] = BandWrite{Siyah, ColourTable[Siyah].digitText};
        bands[digits] = multiplierBand(n - digits);
    }
    return bands;
}

const ToleranceChoice *toleranceChoice(std::string_view text) {
    for (const auto &choice : ToleranceChoices)
        if (choice.text == text)
            return &choice;
    return nullptr;
}

} // namespace codes
