// SPDX-License-Identifier: GPL-3.0-or-later
// Every reading one typed marking allows: a value as designers write it, an SMD resistor code, a
// capacitor code, resistor colours from either end, inductor colours. "104" is 100 kΩ on an SMD
// resistor, 100 nF on a ceramic capacitor and 104 Ω as a plain value; all three are readings.
#pragma once

#include "decimal.h"
#include "designer_values.h"
#include "resistor_bands.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

enum class MarkingKind {
    Value,
    SmdCode,
    Eia96Code,
    CapacitorCode,
    TwoCharacterCode,
    ElectrolyticCode,
    CodeWithVoltage, // "2A104J", "104K 63V"
    VoltageCode,     // "2A" alone: a rated voltage, no value (value is zero, volts set)
    Colours,
    ColoursOtherEnd,
    MilitaryColours
};

struct MarkingReading {
    PartKind part;
    MarkingKind how;
    Decimal value; // ohms, farads or henries
    std::optional<Decimal> tolerancePercent;
    std::optional<BandReading> bands;  // read from colours: the bands in reading order
    std::optional<Decimal> volts = {}; // a tantalum or electrolytic part's rated voltage
    char toleranceLetter = 0;          // the letter as marked: 'J' of "4n7J" and "472J"
};

struct MarkingReadings {
    std::vector<MarkingReading> readings; // each value of each kind once, the likelier first
    std::string error;                    // why nothing read, when nothing did
};

// The readings of text for the part kind given, or for every kind.
MarkingReadings readMarking(std::string_view text, std::optional<PartKind> kind);

// "SMD kodu", "renkler": how the reading came about, as the tools window says it.
std::string_view markingKindText(MarkingKind how);
// "Direnç", "Kondansatör", "Bobin".
std::string_view partKindText(PartKind kind);
// The value with its unit and prefix: "4,7 kΩ", "100 nF", "10 µH".
std::string partValueText(const Decimal &value, PartKind kind);

} // namespace codes
