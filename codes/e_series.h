// SPDX-License-Identifier: GPL-3.0-or-later
// The standard values of IEC 60063: the series E3 to E192 as the standard tabulates them (not the
// rounded powers of ten: E24 has 2,7 and 3,0 where the formula gives 2,6 and 3,2; E192 has 9,20
// where it gives 9,19).
#pragma once

#include "decimal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

struct ESeries {
    std::string_view name;                 // "E12"
    std::span<const std::uint16_t> values; // one decade, as 100 to 988 (three digits)
};

// clang-format off
inline constexpr std::array<std::uint16_t, 3> kE3{100, 220, 470};
inline constexpr std::array<std::uint16_t, 6> kE6{100, 150, 220, 330, 470, 680};
inline constexpr std::array<std::uint16_t, 12> kE12{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
inline constexpr std::array<std::uint16_t, 24> kE24{
    100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
    330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
inline constexpr std::array<std::uint16_t, 48> kE48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
inline constexpr std::array<std::uint16_t, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
inline constexpr std::array<std::uint16_t, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};
// clang-format on

inline constexpr std::array<ESeries, 7> kESeries{{
    {"E3", kE3},
    {"E6", kE6},
    {"E12", kE12},
    {"E24", kE24},
    {"E48", kE48},
    {"E96", kE96},
    {"E192", kE192},
}};

// Each series rises, and each of E3 to E12 and E48 to E96 is every other value of the next: a
// value typed wrong in one table breaks a check.
constexpr bool everyOther(std::span<const std::uint16_t> coarse,
                          std::span<const std::uint16_t> fine) {
    if (fine.size() != 2 * coarse.size())
        return false;
    for (std::size_t i = 0; i < coarse.size(); ++i)
        if (coarse[i] != fine[2 * i])
            return false;
    for (std::size_t i = 1; i < fine.size(); ++i)
        if (fine[i] <= fine[i - 1])
            return false;
    return true;
}
static_assert(everyOther(kE3, kE6) && everyOther(kE6, kE12) && everyOther(kE12, kE24));
static_assert(everyOther(kE48, kE96) && everyOther(kE96, kE192));

const ESeries *seriesNamed(std::string_view name); // "E24" or "e24"

// The names of the series the value belongs to, coarsest first; none for zero.
std::vector<std::string_view> seriesOf(const Decimal &value);
// The same as a bit for each series of kESeries (bit 0 for E3), without building a list.
unsigned seriesBits(const Decimal &value);

struct Nearest {
    Decimal below, above; // equal to the value when it is in the series
    // The closer of the two, exactly; on a tie the upper, as rounding half away from zero does
    // (1,1 in E12 -> 1,2, and 11 -> 12 alike).
    Decimal nearest;
    std::int64_t deviationHundredths; // (nearest - value) / value x 100, in 0,01 %, rounded once
};
// For a value above zero.
Nearest nearestIn(const ESeries &series, const Decimal &value);

// A value's neighbours in one of the series designers reach for first, each side with how far it
// lies from the value (in 0,01 %).
struct Neighbours {
    std::string_view series;
    Nearest nearest;
    std::int64_t belowHundredths, aboveHundredths;
};
// For a value above zero in no series: its neighbours in E24, then in E96.
std::array<Neighbours, 2> standardNeighbours(const Decimal &value);

// The series of a set of seriesBits as people read them: "E3, E6, E12, E24, E192 serisi"; empty
// for none.
std::string seriesNamesText(unsigned bits);

// Where a value stands among the standard values, in its unit ("Ω", "F", "H"): the series it
// belongs to, or for a value above zero in none its neighbours in E24 and E96 with how far each
// lies from it, "standart serilerde yok; en yakın E24: 16 kΩ (%-4,95) ya da 18 kΩ (%+6,93); E96:
// 16,5 kΩ (%-1,98) ya da 16,9 kΩ (%+0,39)": the question asked most while designing.
std::string seriesText(const Decimal &value, std::string_view unit);

} // namespace codes
