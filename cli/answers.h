// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of answers that several forms share.
#pragma once

#include "form.h"

#include "codes/e_series.h"
#include "codes/resistor_bands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Names listed in place, as a line's band colours and series are: no list on the heap for each
// line of a parts list.
template <std::size_t N> struct NameList {
    std::array<std::string_view, N> names{};
    std::size_t count = 0;
    void push_back(std::string_view name) { names[count++] = name; } // at most N
    operator std::span<const std::string_view>() const { return {names.data(), count}; }
};
using SeriesNames = NameList<codes::kESeries.size()>;
using BandNames = NameList<codes::Bands::kMax>;
// Both written to JSON as they stand (JsonLine::names).
static_assert(std::ranges::all_of(codes::kESeries,
                                  [](const codes::ESeries &s) { return plainJsonText(s.name); }));
static_assert(std::ranges::all_of(codes::kIecColours,
                                  [](const codes::IecColour &c) { return plainJsonText(c.name); }));

// The series a value belongs to, coarsest first.
SeriesNames seriesNames(const codes::Decimal &value);
// "  E3, E6, E12 serisi\n", or that the value is in none.
void appendSeriesLine(std::string &out, const codes::Decimal &value);
// The bands' Turkish names: "Sarı", "Mor".
BandNames bandNames(const codes::Bands &bands);
// The words with one blank between.
void appendJoined(std::string &out, std::span<const std::string_view> words);

// The colours of a band sequence ("sarı mor kırmızı altın", "yellow-violet-red-gold"); false,
// with the failed answer, for a name that is no colour.
bool readColours(std::string_view input, std::vector<codes::Colour> &bands, Answer &a);

// A form whose input is the colours of one part, typed as words: the words of the command line
// are one input, and a word that is no colour is the answer.
class ColourWordsForm : public Form {
public:
    bool joinsInputs() const override { return true; }
    void answer(std::string_view input, Answer &a) const override;

protected:
    virtual void answerBands(std::string_view input, std::span<const codes::Colour> bands,
                             Answer &a) const = 0;
};

// A form that reads printed codes, and with --kodla writes the codes of values instead.
class CodeForm : public Form {
public:
    explicit CodeForm(std::string_view encodeHelp) : m_option{"--kodla", "", encodeHelp} {}
    std::span<const FormOption> options() const override { return {&m_option, 1}; }
    std::string prepare(const GivenOptions &given, std::vector<std::string> &) override;
    void answer(std::string_view input, Answer &a) const override;

protected:
    virtual void read(std::string_view code, Answer &a) const = 0;
    virtual void encode(std::string_view value, Answer &a) const = 0;

private:
    FormOption m_option;
    bool m_encode = false;
};

// For a value above zero in no series, "nearest": its neighbours in E24 and E96 with how far each
// lies from it, the line Kodlar shows; nothing for any other value.
void nearestStandardFields(JsonLine &json, const codes::Decimal &value);

// A resistor's bands and value: the value first when the bands were typed, the bands first when
// the value was.
void bandAnswer(Answer &a, std::string_view input, const codes::BandReading &reading,
                bool coloursTyped, bool json);

} // namespace cli
