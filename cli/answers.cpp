// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"

#include "codes/colour_names.h"
#include "codes/decimal.h"
#include "codes/e_series.h"
#include "codes/message.h"

#include <algorithm>

namespace cli {

using codes::message;

void Answer::clear() {
    human.clear();
    json.clear();
    error.clear();
}

void Answer::fail(std::string_view input, std::string message) {
    clear();
    json.text("input", input).text("error", message);
    error = std::move(message);
}

Answer failed(std::string_view input, std::string message) {
    Answer a;
    a.fail(input, std::move(message));
    return a;
}

SeriesNames seriesNames(const codes::Decimal &value) {
    SeriesNames names;
    const unsigned bits = codes::seriesBits(value);
    for (std::size_t s = 0; s < codes::kESeries.size(); ++s)
        if (bits & (1u << s))
            names.push_back(codes::kESeries[s].name);
    return names;
}

void appendSeriesLine(std::string &out, const codes::Decimal &value) {
    // One line for each set of series, written once: a parts list repeats a few of them.
    static const auto kLines = [] {
        std::array<std::string, 1u << codes::kESeries.size()> lines;
        for (unsigned bits = 1; bits < lines.size(); ++bits)
            lines[bits] = "  " + codes::seriesNamesText(bits) + "\n";
        return lines;
    }();
    if (const unsigned bits = codes::seriesBits(value))
        out += kLines[bits];
    else
        out.append("  ").append(codes::seriesText(value, "Ω")).append("\n");
}

void nearestStandardFields(JsonLine &json, const codes::Decimal &value) {
    if (value.isZero() || codes::seriesBits(value))
        return;
    std::vector<JsonLine> sides;
    for (const codes::Neighbours &n : codes::standardNeighbours(value)) {
        JsonLine side;
        side.text("series", n.series)
            .number("nearest", n.nearest.nearest)
            .numberText("deviation_percent", codes::percentText(n.nearest.deviationHundredths, '.'))
            .number("below", n.nearest.below)
            .numberText("below_deviation_percent", codes::percentText(n.belowHundredths, '.'))
            .number("above", n.nearest.above)
            .numberText("above_deviation_percent", codes::percentText(n.aboveHundredths, '.'));
        sides.push_back(std::move(side));
    }
    json.objects("nearest", sides);
}

BandNames bandNames(const codes::Bands &bands) {
    BandNames names;
    for (codes::Colour c : bands)
        names.push_back(codes::kIecColours[static_cast<std::size_t>(c)].name);
    return names;
}

void appendJoined(std::string &out, std::span<const std::string_view> words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        out.append(i ? " " : "").append(words[i]);
}

bool readColours(std::string_view input, std::vector<codes::Colour> &bands, Answer &a) {
    codes::ColourWords words = codes::readColourWords(input);
    if (!words.error.empty()) {
        a.fail(input, std::move(words.error));
        return false;
    }
    bands = std::move(words.bands);
    return true;
}

void ColourWordsForm::answer(std::string_view input, Answer &a) const {
    std::vector<codes::Colour> bands;
    if (readColours(input, bands, a))
        answerBands(input, bands, a);
}

std::string CodeForm::prepare(const GivenOptions &given, std::vector<std::string> &) {
    m_encode = given.contains("--kodla");
    return {};
}

void CodeForm::answer(std::string_view input, Answer &a) const {
    if (m_encode)
        encode(input, a);
    else
        read(input, a);
}

void bandAnswer(Answer &a, std::string_view input, const codes::BandReading &r, bool coloursTyped,
                bool json) {
    const BandNames names = bandNames(r.bands);
    if (r.bands.size() == 1) { // a zero-ohm link
        if (json) {
            a.json.text("input", input).number("ohms", r.ohms).names("bands", names);
            return;
        }
        a.human.append(input).append(": ");
        appendJoined(a.human, names);
        a.human += "\n  0 Ω: sıfır ohm köprü\n";
        return;
    }
    if (json) {
        a.json.text("input", input)
            .number("ohms", r.ohms)
            .number("tolerance_percent", r.tolerancePercent);
        if (r.tempcoPpm)
            a.json.integer("tempco_ppm_per_k", *r.tempcoPpm);
        a.json.names("bands", names).names("series", seriesNames(r.ohms));
        nearestStandardFields(a.json, r.ohms);
        return;
    }
    // "4k7: Sarı Mor Kırmızı Altın\n  4,7 kΩ ± %5, aralık: ..." for a value typed, the value on
    // the first line for bands typed.
    std::string &out = a.human;
    out.append(input).append(": ");
    if (!coloursTyped) {
        appendJoined(out, names);
        out += "\n  ";
    }
    codes::appendOhmsText(out, r.ohms);
    out += " ± %";
    codes::appendCommaText(out, r.tolerancePercent);
    out += coloursTyped ? "\n  aralık: " : ", aralık: ";
    const codes::ToleranceRange range = codes::toleranceRange(r);
    codes::appendOhmsText(out, range.minimum);
    out += " – ";
    codes::appendOhmsText(out, range.maximum);
    out += "\n";
    if (r.tempcoPpm)
        out.append("  sıcaklık katsayısı: ")
            .append(std::to_string(*r.tempcoPpm))
            .append(" ppm/K\n");
    appendSeriesLine(out, r.ohms);
}

} // namespace cli
