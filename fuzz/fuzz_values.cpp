// SPDX-License-Identifier: GPL-3.0-or-later
// Values as people write them: a value read back from its own text is the same value; colours
// found for it read back to it exactly, or the refusal says why; its nearest standard value lies
// between the neighbours it names.
#include "codes/decimal.h"
#include "codes/e_series.h"
#include "codes/number_scan.h"
#include "codes/resistor_bands.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto v = codes::scanNumber(text);
    if (!v)
        return 0;
    if (codes::scanNumber(codes::commaText(*v)) != v ||
        codes::scanNumber(codes::jsonNumber(*v)) != v)
        std::abort();
    for (int bands : {4, 5, 6}) {
        const auto r = codes::encodeBands({*v, bands});
        if (r.reading ? r.reading->ohms != *v : r.error.empty())
            std::abort();
        // One black band alone is a zero-ohm link, read by no band reader.
        if (r.reading && r.reading->bands.size() == 1
                ? !v->isZero()
                : r.reading && codes::readBands(r.reading->bands).reading->ohms != *v)
            std::abort();
    }
    if (!v->isZero()) {
        const codes::Nearest n = codes::nearestIn(*codes::seriesNamed("E24"), *v);
        if (n.below > *v || n.above < *v || (n.nearest != n.below && n.nearest != n.above))
            std::abort();
    }
    return 0;
}
