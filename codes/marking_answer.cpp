// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking_answer.h"

#include "capacitor_markings.h"
#include "e_series.h"
#include "iec60062.h"
#include "inductor_markings.h"
#include "marking_readings.h"
#include "message.h"
#include "number_text.h"
#include "value_codes.h"

#include <algorithm>

namespace codes {

namespace {

std::string readingLine(const MarkingReading &r) {
    if (r.how == MarkingKind::VoltageCode)
        return message(
            {partKindText(r.part), ", ", markingKindText(r.how), ": ", commaText(*r.volts), " V"});
    std::string line = message({partKindText(r.part), " (", markingKindText(r.how),
                                "): ", partValueText(r.value, r.part)});
    if (r.tolerancePercent)
        line += message({" ± %", commaText(*r.tolerancePercent)});
    if (r.volts)
        line += message({" ", commaText(*r.volts), " V"});
    if (r.bands)
        line += message({" — ", bandNames(r.bands->bands)});
    return message({line, " · ", seriesText(r.value, unitOf(r.part))});
}

// The code that carries the value, or the nearest value one carries. Capacitor codes count in
// picofarads, the rest in the part's own unit.
std::string codeText(const CodeFor &c, PartKind kind) {
    if (!c.code.empty())
        return c.code;
    const int unitExponent = kind == PartKind::Capacitor ? -12 : 0;
    if (c.nearest)
        if (const auto nearest = multiply(*c.nearest, Decimal{1, unitExponent}))
            return message({"yok; en yakın ", partValueText(*nearest, kind), ": ", c.nearestCode});
    return std::string(kNoCode);
}

} // namespace

std::string bandNames(std::span<const Colour> bands) {
    std::string names;
    for (const Colour c : bands) {
        if (!names.empty())
            names += ' ';
        names += kIecColours[static_cast<std::size_t>(c)].name;
    }
    return names;
}

MarkingAnswer answerMarking(std::string_view typed, std::optional<PartKind> chosen) {
    std::string text(typed);
    // A ceramic dielectric, alone or after a value ("X7R", "100n X7R"), says a capacitor.
    std::optional<PartKind> kind = chosen;
    std::optional<Dielectric> dielectric;
    std::optional<Decimal> dielectricPf; // the value before the dielectric
    if (kind != PartKind::Resistor && kind != PartKind::Inductor) {
        ValueThenDielectric split = readValueThenDielectric(text);
        if (split.dielectric) {
            dielectric = std::move(split.dielectric);
            dielectricPf = split.picofarads;
            kind = PartKind::Capacitor;
            text = std::string(split.valueText);
        }
    }
    MarkingReadings found;
    if (!text.empty() || !dielectric) {
        found = readMarking(text, kind);
    } else if (const std::string &c = dielectric->code;
               (c.front() == 'N' || c.front() == 'P') && allDigits(c.substr(1))) {
        // A sign and digits alone are a printed value as well ("n47" is 470 pF, "p5" 0,5 pF):
        // both are shown, the value first.
        found = readMarking(typed, chosen);
        found.error.clear();
    }

    MarkingAnswer answer;
    for (const MarkingReading &r : found.readings)
        answer.lines.push_back(readingLine(r));
    if (answer.lines.empty() && !found.error.empty())
        answer.lines.push_back(found.error);
    if (dielectric) {
        answer.lines.push_back(
            message({"Dielektrik ", dielectric->code, ": ",
                     joinedWith(dielectricLines(*dielectric, dielectricPf), "; ")}));
    }

    // The codes of the first reading with a value: a voltage code alone has none.
    const auto valued =
        std::find_if(found.readings.begin(), found.readings.end(),
                     [](const MarkingReading &r) { return r.how != MarkingKind::VoltageCode; });
    if (valued != found.readings.end()) {
        const MarkingReading &first = *valued;
        const auto bandsOf = [&](int count, Bands &bands, std::string &names) {
            // Inductors carry microhenries in the bands, resistors ohms.
            Decimal value = first.value;
            if (first.part == PartKind::Inductor)
                value = *multiply(value, Decimal{1, 6});
            const BandResult r = encodeBands({.ohms = value, .bandCount = count});
            if (r.reading) {
                bands = r.reading->bands;
                names = bandNames(bands);
            } else {
                names = r.error;
            }
        };
        switch (first.part) {
        case PartKind::Resistor: {
            const SmdCodes smd = smdCodesFor(first.value);
            answer.threeDigit = codeText(smd.threeDigit, first.part);
            answer.fourDigit = codeText(smd.fourDigit, first.part);
            answer.eia96 = codeText(smd.eia96, first.part);
            bandsOf(4, answer.fourBands, answer.fourNames);
            bandsOf(5, answer.fiveBands, answer.fiveNames);
            break;
        }
        case PartKind::Capacitor:
            if (const auto pf = multiply(first.value, Decimal{1, 12})) {
                answer.capacitorCode = codeText(
                    withToleranceLetter(capacitorCodeFor(*pf), first.toleranceLetter), first.part);
                answer.twoCharacter = codeText(twoCharacterCodeFor(*pf), first.part);
            }
            break;
        case PartKind::Inductor:
            answer.inductorCode =
                codeText(withToleranceLetter(inductorCodeFor(first.value), first.toleranceLetter),
                         first.part);
            bandsOf(4, answer.fourBands, answer.fourNames);
            break;
        }
    }

    // What is said when the typing pauses: the first reading, how many there are, and the
    // dielectric.
    const std::size_t count = found.readings.size();
    if (count > 0) {
        answer.spoken = answer.lines.front();
        if (count > 1)
            answer.spoken += message({"; ", std::to_string(count), " okuma"});
        if (dielectric)
            answer.spoken += message({"; ", answer.lines.back()});
    } else {
        answer.spoken = joinedWith(answer.lines, "; ");
    }
    return answer;
}

} // namespace codes
