// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking_readings.h"

#include "capacitor_markings.h"
#include "colour_names.h"
#include "inductor_markings.h"
#include "message.h"
#include "number_text.h"
#include "part_value.h"
#include "printed_codes.h"
#include "value_codes.h"

#include <algorithm>

namespace codes {

namespace {

// Finds the readings one typed marking allows, for one part kind or for all three. Colour words
// are tried first, and when the colour reader accepts the text the band decoders alone decide.
// Otherwise printed codes, then plain values, then a bare voltage code are tried in turn. Hits
// pass through addReading, which drops repeats, so the order of the tries is the order of the
// list. Values are kept in ohms, farads or henries, so picofarads and microhenries are scaled on
// the way in. The functions at the end give the display texts for kinds and values.
constexpr Decimal kPico{1, -12};
constexpr Decimal kMicro{1, -6};

// No kind chosen means that all parts are wanted.
bool wanted(std::optional<PartKind> kind, PartKind part) { return !kind || *kind == part; }

// A printed code's or a typed value's tolerance, its percentage and its letter as marked.
template <class Tolerance>
MarkingReading withTolerance(MarkingReading reading, const std::optional<Tolerance> &tolerance) {
    // The letter is copied even when the percentage is empty, as for a tolerance in picofarads,
    // because answerMarking needs it to write the code back with its letter.
    if (tolerance) {
        reading.tolerancePercent = tolerance->percent;
        reading.toleranceLetter = tolerance->letter;
    }
    return reading;
}

// The first reading of a value wins and a later one is dropped whole, with its tolerance, volts
// and kind. Callers must therefore add the likelier reading first.
void addReading(std::vector<MarkingReading> &out, MarkingReading reading) {
    // The same value of the same part read twice (a value and an SMD code alike) is one reading.
    const auto voltageOnly = [](const MarkingReading &r) {
        return r.how == MarkingKind::VoltageCode;
    };
    // A voltage code is stored with the value zero, so value and part alone would make it equal to
    // a capacitor reading of 0 F. Comparing voltageOnly as well keeps the two apart.
    const bool known = std::any_of(out.begin(), out.end(), [&](const MarkingReading &r) {
        return r.part == reading.part && r.value == reading.value &&
               voltageOnly(r) == voltageOnly(reading);
    });
    if (!known)
        out.push_back(std::move(reading));
}

void readColoursOf(std::span<const Colour> bands, std::optional<PartKind> kind,
                   MarkingReadings &out) {
    if (wanted(kind, PartKind::Resistor)) {
        const BothWays both = readBothWays(bands);
        for (std::size_t i = 0; i < both.readings.size(); ++i) {
            const BandReading &r = both.readings[i];
            // Readings after the first come from the other end. The first one does too when the
            // bands make sense only backwards.
            const bool otherEnd = both.backwardOnly || i > 0;
            addReading(out.readings,
                       {PartKind::Resistor,
                        otherEnd ? MarkingKind::ColoursOtherEnd : MarkingKind::Colours, r.ohms,
                        r.tolerancePercent, r});
        }
        if (both.readings.empty())
            out.error = both.error;
    }
    if (wanted(kind, PartKind::Inductor)) {
        const BandResult r = readInductorBands(bands);
        if (r.reading) {
            // For inductors the field named ohms holds microhenries: 470 there becomes 470 × 10^-6
            // = 0,00047 H. If the product cannot be formed, no reading is added.
            if (const auto henries = multiply(r.reading->ohms, kMicro))
                addReading(out.readings, {PartKind::Inductor, MarkingKind::Colours, *henries,
                                          r.reading->tolerancePercent, r.reading});
        } else if (out.error.empty()) {
            // Set only if the resistor branch left no error, so with both parts wanted the
            // resistor's reason is the one kept.
            out.error = r.error;
        }
        // The military code is an extra reading: its failure leaves the error untouched. It is
        // stored without bands, so no colour names follow it in the answer line.
        const MilitaryInductorResult military = readMilitaryInductorBands(bands);
        if (military.reading)
            if (const auto henries = multiply(military.reading->microhenries, kMicro))
                addReading(out.readings, {PartKind::Inductor,
                                          MarkingKind::MilitaryColours,
                                          *henries,
                                          military.reading->tolerancePercent,
                                          {},
                                          {}});
    }
}

} // namespace

MarkingReadings readMarking(std::string_view text, std::optional<PartKind> kind) {
    MarkingReadings out;
    text = trimmed(text);
    // Blank text gives neither readings nor an error.
    if (text.empty())
        return out;

    // Colours first: a word that names a colour reads as nothing else.
    if (const ColourWords words = readColourWords(text); words.error.empty()) {
        // One part may fail while the other reads, so an error left by the failing one is cleared
        // once there is a reading. The return comes even with no readings, which lets the band
        // decoder's own reason reach the caller instead of the general one below.
        readColoursOf(words.bands, kind, out);
        if (!out.readings.empty())
            out.error.clear();
        return out;
    }

    if (wanted(kind, PartKind::Resistor)) {
        const SmdResult smd = readSmdCode(text);
        if (smd.reading)
            addReading(out.readings,
                       {PartKind::Resistor,
                        smd.reading->eia96 ? MarkingKind::Eia96Code : MarkingKind::SmdCode,
                        smd.reading->ohms,
                        {},
                        {}});
        // Other ways to read the same SMD code follow the main one, each labelled by its own eia96
        // flag.
        for (const SmdReading &alternative : smd.alternatives)
            addReading(out.readings,
                       {PartKind::Resistor,
                        alternative.eia96 ? MarkingKind::Eia96Code : MarkingKind::SmdCode,
                        alternative.ohms,
                        {},
                        {}});
    }
    if (wanted(kind, PartKind::Capacitor)) {
        const CapacitorResult cap = readCapacitorCode(text);
        if (cap.reading)
            if (const auto farads = multiply(cap.reading->picofarads, kPico)) {
                addReading(out.readings,
                           withTolerance(
                               {PartKind::Capacitor, MarkingKind::CapacitorCode, *farads, {}, {}},
                               cap.reading->tolerance));
            }
        if (const VoltageMarkingResult m = readVoltageMarking(text); m.reading)
            if (const auto farads = multiply(m.reading->capacitor.picofarads, kPico))
                addReading(out.readings, withTolerance({PartKind::Capacitor,
                                                        MarkingKind::CodeWithVoltage,
                                                        *farads,
                                                        {},
                                                        {},
                                                        m.reading->volts},
                                                       m.reading->capacitor.tolerance));
        if (const TwoCharacterResult two = readTwoCharacterCode(text); two.reading)
            if (const auto farads = multiply(two.reading->picofarads, kPico))
                addReading(out.readings,
                           {PartKind::Capacitor, MarkingKind::TwoCharacterCode, *farads, {}, {}});
        if (const ElectrolyticResult e = readElectrolyticCode(text); e.reading)
            if (const auto farads = multiply(e.reading->picofarads, kPico))
                addReading(out.readings, {PartKind::Capacitor,
                                          MarkingKind::ElectrolyticCode,
                                          *farads,
                                          {},
                                          {},
                                          e.reading->volts});
    }
    // A plain value last: a bare "472" on a part is a code far more often than 472 Ω.
    for (const PartKind part : {PartKind::Resistor, PartKind::Capacitor, PartKind::Inductor})
        if (wanted(kind, part))
            if (const PartValueResult r = readPartValue(text, part); r.reading) {
                // "4n7" was already read as a capacitor code, 4700 pF × 10^-12 = 4,7 nF, so the
                // equal plain value is dropped by addReading and the code's label stays.
                addReading(out.readings,
                           withTolerance({part, MarkingKind::Value, r.reading->value, {}, {}},
                                         r.reading->tolerance));
            }
    // A voltage code alone ("2A") says a capacitor's rating, though no value.
    if (wanted(kind, PartKind::Capacitor))
        if (const auto volts = voltageCoded(text))
            addReading(out.readings,
                       {PartKind::Capacitor, MarkingKind::VoltageCode, Decimal{}, {}, {}, volts});

    if (out.readings.empty()) {
        // The colour reader rejected this text above, or the function would have returned there,
        // so its error is not empty here. "sarx" gets that error; "47x" has digits and gets the
        // general one.
        const ColourWords words = readColourWords(text);
        // A text of letters alone was probably meant as colours: say which word is no colour.
        const bool lettersOnly =
            std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        out.error = lettersOnly ? words.error : message({quoted(text), ": okunamayan işaret"});
    }
    return out;
}

std::string_view markingKindText(MarkingKind how) {
    // There is no default case, so compilers that check switches over enums can warn when a new
    // kind lacks a text.
    switch (how) {
    case MarkingKind::Value:
        return "değer";
    case MarkingKind::SmdCode:
        return "SMD kodu";
    case MarkingKind::Eia96Code:
        return "EIA-96 kodu";
    case MarkingKind::CapacitorCode:
        return "kondansatör kodu";
    case MarkingKind::TwoCharacterCode:
        return "SMD kondansatör kodu";
    case MarkingKind::ElectrolyticCode:
        return "tantal ya da elektrolitik kodu";
    case MarkingKind::CodeWithVoltage:
        return "kondansatör kodu ve gerilimi";
    case MarkingKind::VoltageCode:
        return "gerilim kodu";
    case MarkingKind::Colours:
        return "renkler";
    case MarkingKind::ColoursOtherEnd:
        return "renkler, öbür uçtan";
    case MarkingKind::MilitaryColours:
        return "askerî renk kodu";
    }
    return {};
}

std::string_view partKindText(PartKind kind) {
    switch (kind) {
    case PartKind::Resistor:
        return "Direnç";
    case PartKind::Capacitor:
        return "Kondansatör";
    case PartKind::Inductor:
        return "Bobin";
    }
    return {};
}

// The value must be in the base unit, as readMarking stores it. The prefix is chosen here: 10^-7 F
// shows as 100 nF.
std::string partValueText(const Decimal &value, PartKind kind) {
    return prefixedText(value, unitOf(kind));
}

} // namespace codes
