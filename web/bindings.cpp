// SPDX-License-Identifier: GPL-3.0-or-later
// The web app's one door into codes/: a few C functions taking UTF-8 texts and answering JSON,
// so that the pages compute nothing and hold no table of their own. Each answer lives in one
// buffer until the next call; the script copies it out at once.
#include "codes/capacitor_codes.h"
#include "codes/colour_finder.h"
#include "codes/colour_table.h"
#include "codes/iec60062.h"
#include "codes/marking_answer.h"
#include "codes/resistance.h"
#include "codes/spoken_reading.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
// Nothing in C++ calls these functions, so KEEPALIVE stops the linker from dropping them, and
// extern "C" keeps their names unmangled for the script.
#define VAKRO_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define VAKRO_EXPORT extern "C"
#endif

namespace {

using namespace codes;

// A small JSON writer: objects, arrays, strings and integers are all the answers need.
class Json {
public:
    // The comma belongs to the container around the bracket; inside the new one nothing has been
    // written yet, so m_first starts afresh.
    Json &open(char bracket) {
        comma();
        m_out += bracket;
        m_first = true;
        return *this;
    }
    // A closed container is itself an element of the one around it, so whatever follows needs a
    // comma, even after an empty [].
    Json &close(char bracket) {
        m_out += bracket;
        m_first = false;
        return *this;
    }
    // Setting m_first again keeps the value from getting a comma after the colon; the value's own
    // comma() then clears it, so the next key gets one: {"a":1,"b":2}. A key must be followed by
    // exactly one value; the writer does not check this.
    Json &key(std::string_view k) {
        string(k);
        m_out += ':';
        m_first = true;
        return *this;
    }
    Json &string(std::string_view s) {
        comma();
        m_out += '"';
        for (const char c : s) {
            // Where char is signed, the bytes of a UTF-8 letter such as "ş" are negative and would
            // pass for control characters below 0x20. As unsigned they are 0x80 or more and go out
            // unchanged.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else if (c == '\n') {
                m_out += "\\n";
            } else if (u < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                m_out += escaped;
            } else {
                m_out += c;
            }
        }
        m_out += '"';
        return *this;
    }
    Json &number(long long n) {
        comma();
        m_out += std::to_string(n);
        return *this;
    }
    // Takes up a place in an array, so that the entries after it keep their index.
    Json &null() {
        comma();
        m_out += "null";
        return *this;
    }
    Json &field(std::string_view k, std::string_view v) { return key(k).string(v); }
    Json &field(std::string_view k, long long v) { return key(k).number(v); }
    template <typename Range> Json &strings(std::string_view k, const Range &range) {
        key(k).open('[');
        for (const auto &s : range)
            string(s);
        return close(']');
    }
    // Colours go out as their enum numbers, which for the colours of ColourTable are also their
    // places in the "colours" array of vakro_tables.
    Json &colours(std::string_view k, std::span<const Colour> bands) {
        key(k).open('[');
        for (const Colour c : bands)
            number(c);
        return close(']');
    }
    // Must be the last call, since it moves the text out. The Json is a local of the exported
    // function, so a pointer into m_out would dangle on return; s_answer outlives it. The next
    // done() of any Json overwrites that text.
    const char *done() {
        s_answer = std::move(m_out);
        return s_answer.c_str();
    }

private:
    // Called before every element. m_first is one flag rather than a stack, which is enough
    // because open(), close() and key() each set it for what comes next.
    void comma() {
        if (!m_first)
            m_out += ',';
        m_first = false;
    }
    std::string m_out;
    bool m_first = true;
    static inline std::string s_answer;
};

// Value of a multiplier text in hundredths, to order the multiplier column by size.
long long multiplierHundredths(std::string_view text) {
    // Expects only digits and at most one comma with up to two decimals, as any other character
    // would be counted as a digit. decimals stays -1 until the comma, then counts the digits after
    // it.
    long long whole = 0, hundredths = 0;
    int decimals = -1;
    for (const char c : text) {
        if (c == ',') {
            decimals = 0;
        } else if (decimals < 0) {
            whole = whole * 10 + (c - '0');
        } else {
            hundredths = hundredths * 10 + (c - '0');
            ++decimals;
        }
    }
    // A single decimal stands for tenths: "0,1" gives 1 * 10 = 10, "0,01" gives 1 and "100" gives
    // 10000.
    return whole * 100 + hundredths * (decimals == 1 ? 10 : 1);
}

// The colour columns of a resistor page, as the window offers them: the digit colours, the
// multiplier colours from the smallest factor up, then the tolerance colours in table order.
void resistorColumns(Json &j, std::string_view k, int digitBands, bool fiveBand) {
    // These hold indexes into ColourTable. A colour with an empty text for a column is not offered
    // there, so one colour may stand in several columns or in one.
    std::vector<int> digits, multipliers, tolerances;
    for (int c = 0; c < ColourCount; ++c) {
        const BandColour &row = ColourTable[c];
        if (!row.digitText.empty())
            digits.push_back(c);
        if (!row.multiplierText.empty())
            multipliers.push_back(c);
        if (!(fiveBand ? row.toleranceFiveBand : row.toleranceFourBand).empty())
            tolerances.push_back(c);
    }
    std::stable_sort(multipliers.begin(), multipliers.end(), [](int a, int b) {
        return multiplierHundredths(ColourTable[a].multiplierText) <
               multiplierHundredths(ColourTable[b].multiplierText);
    });
    // tolerance is tested before multiplier, and with both false the digit text is written.
    const auto column = [&](const std::vector<int> &colours, bool tolerance, bool multiplier) {
        j.open('[');
        for (const int c : colours) {
            const BandColour &row = ColourTable[c];
            j.open('{').field("colour", c);
            j.field("text", tolerance ? (fiveBand ? row.toleranceFiveBand : row.toleranceFourBand)
                            : multiplier ? row.multiplierText
                                         : row.digitText);
            j.close('}');
        }
        j.close(']');
    };
    // One array per band, digitBands + 2 in all: 4 columns for the four-band page and 5 for the
    // five-band page.
    j.key(k).open('[');
    for (int b = 0; b < digitBands; ++b)
        column(digits, false, false);
    column(multipliers, false, true);
    column(tolerances, true, false);
    j.close(']');
}

// Building a string_view from a null pointer is undefined, so null is read as an empty text. The
// view copies nothing: the caller's text must stay in place during the call.
std::string_view view(const char *text) {
    return text ? std::string_view(text) : std::string_view();
}

} // namespace

// Gathers the fixed tables in one answer that depends on no input. The order of its arrays
// matters: other answers refer to a colour by number, and vakro_marking takes a place in "kinds".
VAKRO_EXPORT const char *vakro_tables() {
    Json j;
    j.open('{');
    j.key("colours").open('[');
    for (int c = 0; c < ColourCount; ++c) {
        const BandColour &row = ColourTable[c];
        j.open('{')
            .field("name", row.name)
            .field("label", row.labelText)
            .field("fill", row.fillRgb)
            .field("ink", row.captionRgb)
            .field("initials", colourInitials(static_cast<Colour>(c)))
            .close('}');
    }
    j.close(']');
    // Pink has no panel, but the Kodlar page draws it.
    j.key("pink")
        .open('{')
        .field("fill", bandPaint(Pembe).fillRgb)
        .field("ink", bandPaint(Pembe).captionRgb);
    j.field("name", kIecColours[Pembe].name).field("initials", colourInitials(Pembe)).close('}');
    resistorColumns(j, "fourBand", 2, false);
    resistorColumns(j, "fiveBand", 3, true);

    // Polyester: two digit columns, then the table's bands 3 to 5 in its order.
    j.key("polyester").open('[');
    // Bands count from 1. The first loop writes only for bands 1 and 2, in colour order and
    // without the empty texts; from band 3 on, the rows come from PolyesterBandTable alone.
    for (int b = 1; b <= 5; ++b) {
        j.open('[');
        for (int c = 0; c < ColourCount; ++c) {
            const std::string_view text = polyesterBandText(b, static_cast<Colour>(c));
            if (b <= 2 && !text.empty())
                j.open('{').field("colour", c).field("text", text).close('}');
        }
        for (const PolyesterBand &row : PolyesterBandTable)
            if (row.band == b)
                j.open('{').field("colour", row.colour).field("text", row.text).close('}');
        j.close(']');
    }
    j.close(']');

    j.key("toleranceChoices").open('[');
    for (const ToleranceChoice &t : ToleranceChoices)
        j.open('{')
            .field("text", t.text)
            .field("label", t.label)
            .field("fill", t.fillRgb)
            .close('}');
    j.close(']');

    j.key("trimmers").open('[');
    for (const TrimmerType &t : TrimmerTypes) {
        j.open('{').field("type", t.type).field("picture", t.picture).key("rows").open('[');
        // Each type carries its own rows, so the page needs no second call when another type is
        // chosen.
        for (const TrimmerRow &r : trimmerColours(t.type))
            j.open('{')
                .field("colour", r.colour)
                .field("capacitance", r.capacitance)
                .field("voltage", r.voltage)
                .close('}');
        j.close(']').close('}');
    }
    j.close(']');

    j.key("kinds").open('[');
    for (const MarkingKindChoice &k : MarkingKindChoices)
        j.string(k.text);
    j.close(']');
    return j.close('}').done();
}

// The eight texts in the order of the result boxes (giga down to milli), and what is said.
VAKRO_EXPORT const char *vakro_resistance(const char *digits, const char *multiplier,
                                          const char *tolerance) {
    // The tolerance has no part in the texts of the boxes; it enters the spoken reading only.
    Json j;
    j.open('{').strings("texts", resistanceTexts(view(digits), view(multiplier)));
    const std::string value = spokenResistance(view(digits), view(multiplier));
    j.field("spoken", spokenReading({value, spokenTolerance(view(tolerance))}));
    return j.close('}').done();
}

// The texts come in the order pico, nano, micro. Tolerance and voltage change only what is spoken.
VAKRO_EXPORT const char *vakro_capacitance(const char *digits, const char *multiplier,
                                           const char *tolerance, const char *voltage) {
    const Capacitance c = capacitanceTexts(view(digits), view(multiplier));
    Json j;
    j.open('{').strings("texts", std::vector<std::string>{c.pico, c.nano, c.micro});
    const std::string value = spokenCapacitance(view(digits), view(multiplier));
    j.field("spoken", spokenReading({value, spokenTolerance(view(tolerance)), view(voltage)}));
    return j.close('}').done();
}

// What a resistor page says after a typed value: the colours ("Sarı|Mor|Kırmızı") come first,
// and the value typed when the bands show another.
VAKRO_EXPORT const char *vakro_spoken_found(const char *typed, const char *shownOhms, int bandCount,
                                            const char *coloursJoined, const char *reading) {
    std::vector<std::string> colours;
    std::string_view rest = view(coloursJoined);
    // Without a bar left, substr(0, npos) takes all the rest as the last colour. An empty or null
    // list gives no colours, and a bar at the very end adds no empty one.
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        colours.emplace_back(rest.substr(0, bar));
        // The test for npos is needed: npos + 1 wraps to 0, and the same text would be split again
        // without end.
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    // The whole answer is one JSON string, not an object.
    Json j;
    return j
        .string(spokenFoundReading(view(typed), view(shownOhms), bandCount, colours, view(reading)))
        .done();
}

// A typed value to bands: one entry per value band, null where the band stays as it is.
VAKRO_EXPORT const char *vakro_find_bands(const char *text, int digitBands) {
    const FinderBands bands = findBands(view(text), digitBands);
    Json j;
    j.open('[');
    // Runs to digitBands inclusive, as the multiplier band follows the digits: 2 digit bands give
    // 3 entries. digitBands must therefore itself be a valid index into FinderBands.
    for (int b = 0; b <= digitBands; ++b) {
        if (bands[static_cast<std::size_t>(b)])
            j.open('{')
                .field("colour", bands[static_cast<std::size_t>(b)]->colour)
                .field("text", bands[static_cast<std::size_t>(b)]->bandText)
                .close('}');
        else
            j.null();
    }
    return j.close(']').done();
}

VAKRO_EXPORT const char *vakro_marking(const char *text, int kindIndex) {
    // kindIndex is a place in the "kinds" array of vakro_tables. One out of range is moved to the
    // nearest end, so -1 reads as the first kind, and the lookup below stays inside the array.
    const auto index = static_cast<std::size_t>(
        std::clamp(kindIndex, 0, static_cast<int>(MarkingKindChoices.size()) - 1));
    const MarkingAnswer a = answerMarking(view(text), MarkingKindChoices[index].kind);
    Json j;
    // The same keys are written for every input, whether or not the marking could be read, so the
    // script need not test for a missing one.
    j.open('{').strings("lines", a.lines);
    j.field("threeDigit", a.threeDigit)
        .field("fourDigit", a.fourDigit)
        .field("eia96", a.eia96)
        .field("capacitorCode", a.capacitorCode)
        .field("twoCharacter", a.twoCharacter)
        .field("inductorCode", a.inductorCode);
    j.colours("fourBands", a.fourBands).field("fourNames", a.fourNames);
    j.colours("fiveBands", a.fiveBands).field("fiveNames", a.fiveNames);
    j.field("spoken", a.spoken);
    return j.close('}').done();
}
