// SPDX-License-Identifier: GPL-3.0-or-later
// A page's reading as a screen reader speaks it: short, one value with its unit prefix, the
// tolerance, the voltage ("4,7 kΩ, ± %5"; "100 nF, ± %10, 250 V"). Built from the texts the
// page shows, so that what is heard is what is seen.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace codes {

// The band texts "47" and "100" -> "4,7 kΩ"; "10" and "0,1" -> "1 Ω". Empty when either text
// is empty or not a number.
std::string spokenResistance(std::string_view digitText, std::string_view multiplierText);

// The band texts in picofarads, "10" and "10000" -> "100 nF". Empty as above.
std::string spokenCapacitance(std::string_view digitText, std::string_view multiplierText);

// A shown tolerance text, "J = ± % 5  Tolerans" or "± % 10 Tolerans" -> "± %5", "± %10";
// empty when the text holds no percentage.
std::string spokenTolerance(std::string_view toleranceText);

// The non-empty parts joined by ", ".
std::string spokenReading(std::initializer_list<std::string_view> parts);

// A reading found from a typed value, after the colours found: "Sarı, Mor, Kırmızı: 4,7 kΩ".
std::string spokenWithColours(std::span<const std::string> colours, std::string_view reading);

// What a resistor page says once a value is typed in its finder: the colours found before the
// reading, and the value typed first when the bands show another, the nearest they can carry
// ("4750: 4 bantla Sarı, Mor, Kırmızı: 4,7 kΩ"). shownOhms is the ohm value the page shows,
// empty while it shows none. The reading alone when nothing is typed or nothing is read.
std::string spokenFoundReading(std::string_view typed, std::string_view shownOhms, int bandCount,
                               std::span<const std::string> colours, std::string_view reading);

} // namespace codes
