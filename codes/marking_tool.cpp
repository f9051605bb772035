// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking_tool.h"

#include "colour_names.h"
#include "e_series.h"
#include "message.h"
#include "printed_codes.h"
#include "resistor_bands.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace codes {

namespace {

// Runs the command line tool: it reads options and a form name, then answers inputs from the
// arguments or, without them, from standard input line by line. runMarkingTool finds the form's
// row in kForms and calls its function, which returns an Answer holding both the text for people
// and the JSON object; the options decide which is written. An input that is not understood sets
// exit status 2 but does not stop the ones after it. A usage error ends the run before any input
// is answered. Options are filled once and shared unchanged by all inputs.
constexpr std::string_view kUsage =
    R"(Kullanım: vakro-kod BİÇİM [SEÇENEKLER] [GİRDİ...]

Biçimler:
  renk BANT...                3 ile 6 renk bandından direnç değeri (Sarı Mor Kırmızı Altın)
  deger DEĞER                 bir direnç değerinin renkleri (4k7, 4,7k, 2M2, R47, 470m)
  seri SERİ DEĞER             E3 ... E192 serisinde en yakın standart değerler
  smd KOD                     SMD direnç kodu (472, 4702, 4R7, EIA-96: 01C)
  kondansator KOD             kondansatör kodu (104, 104K, 4n7, 2u2, 100p)

Seçenekler:
  --bant 4|5|6                deger: bant sayısı (varsayılan 4)
  --tolerans HARF             deger: F G D C B A J K M (varsayılan 4 bantta J, 5 ve 6 bantta F)
  --tk PPM                    deger: 6. bandın sıcaklık katsayısı (varsayılan 100)
  --json                      her girdi için bir satırda bir JSON nesnesi
  --help, --version

GİRDİ verilmezse her satır standart girdiden okunur (parça listeleri için).
Her girdi anlaşıldıysa çıkış durumu 0, anlaşılmayan varsa 2'dir.
)";

// ---- JSON, one object a line ----

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // would pass the test for control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Valid UTF-8 passes whole; a broken byte becomes U+FFFD, so the line stays JSON.
            const std::size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            // The lead byte gives the length, and the following bytes must have 10 as their top
            // bits. For "ş", bytes C5 9F, C5 >> 5 is 6, so two bytes, and 9F & C0 is 80. A stray
            // continuation byte has length 0, and a sequence cut off by the end of the text fails
            // the size test.
            bool valid = len > 0 && i + len <= text.size();
            for (std::size_t k = 1; valid && k < len; ++k)
                valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (valid) {
                out.append(text.substr(i, len));
                // The loop's own ++i steps over the last byte of the sequence.
                i += len - 1;
            } else {
                out += "\\ufffd";
            }
        }
    }
    return out + "\"";
}

// Builds one JSON object by appending members in call order. The first member brings the opening
// brace and str() the closing one, so at least one member must be added before str(). The answers
// all begin with "input".
class JsonObject {
public:
    // The value goes in as it stands and must already be valid JSON. Only the key is quoted and
    // escaped here; the other adders prepare their value and come through this one.
    JsonObject &raw(std::string_view key, const std::string &value) {
        m_text += message({m_text.empty() ? "{" : ", ", jsonString(key), ": ", value});
        return *this;
    }
    JsonObject &text(std::string_view key, std::string_view value) {
        return raw(key, jsonString(value));
    }
    JsonObject &number(std::string_view key, const Decimal &value) {
        return raw(key, jsonNumber(value));
    }
    JsonObject &list(std::string_view key, const std::vector<std::string_view> &values) {
        std::string out = "[";
        for (std::size_t i = 0; i < values.size(); ++i)
            out += message({i ? ", " : "", jsonString(values[i])});
        return raw(key, out + "]");
    }
    std::string str() const { return m_text + "}"; }

private:
    // Kept without its closing brace, so members can still be added, as bandAnswer does for the
    // tempco.
    std::string m_text;
};

// ---- What one input gives ----

struct Answer {
    std::string human; // the block for people; empty on error
    JsonObject json;   // the object for programs
    std::string error; // empty when understood
};

Answer failed(std::string_view input, std::string message) {
    Answer a;
    // The JSON takes its copy of the text before the next line moves it away; swapped, the object
    // could carry an empty error.
    a.json.text("input", input).text("error", message);
    a.error = std::move(message);
    return a;
}

std::string ohmsText(const Decimal &v) { return prefixedText(v, "Ω"); }

std::string seriesLine(const std::vector<std::string_view> &series) {
    if (series.empty())
        return "  standart serilerde yok\n";
    std::string line = "  ";
    for (std::size_t i = 0; i < series.size(); ++i)
        line += message({i ? ", " : "", series[i]});
    return line + " serisi\n";
}

std::vector<std::string_view> bandNames(const std::vector<Colour> &bands) {
    std::vector<std::string_view> names;
    for (Colour c : bands)
        names.push_back(ColourTable[c].name);
    return names;
}

std::string joined(const std::vector<std::string_view> &names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += message({i ? " " : "", names[i]});
    return out;
}

// A band reading: its value line, its range, tempco and series.
Answer bandAnswer(std::string_view input, const BandReading &r, bool coloursFirst) {
    Answer a;
    const auto names = bandNames(r.bands);
    const auto series = seriesOf(r.ohms);
    const std::string value = message({ohmsText(r.ohms), " ± %", commaText(r.tolerancePercent)});
    const std::string range =
        message({"aralık: ", ohmsText(r.minimum), " – ", ohmsText(r.maximum)});
    // The headline answers what was asked: the value when colours were typed, the colour names
    // when a value was typed.
    if (coloursFirst)
        a.human = message({input, ": ", value, "\n  ", range, "\n"});
    else
        a.human = message({input, ": ", joined(names), "\n  ", value, ", ", range, "\n"});
    if (r.tempcoPpm)
        a.human += message({"  sıcaklık katsayısı: ", std::to_string(*r.tempcoPpm), " ppm/K\n"});
    a.human += seriesLine(series);
    a.json.text("input", input)
        .number("ohms", r.ohms)
        .number("tolerance_percent", r.tolerancePercent);
    if (r.tempcoPpm)
        a.json.raw("tempco_ppm_per_k", std::to_string(*r.tempcoPpm));
    a.json.list("bands", names).list("series", series);
    return a;
}

// The defaults hold for options not given. A toleranceLetter of 0 means none was chosen, which
// leaves the tolerance to encodeBands. The series pointer is null except for the form that takes a
// series.
struct Options {
    bool json = false;
    int bandCount = 4;
    char toleranceLetter = 0;
    int tempcoPpm = 100;
    const ESeries *series = nullptr;
};

Answer colours(std::string_view input, const Options &) {
    std::vector<Colour> bands;
    std::string word;
    std::vector<std::string> words;
    // The added blank ends the last word, which would otherwise never be stored. Runs of
    // separators give no empty words: "sarı, mor-altın" gives three words.
    for (char c : message({input, " "})) {
        if (c == ' ' || c == '\t' || c == ',' || c == '-') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    for (const std::string &w : words) {
        // The first unknown word ends the reading, and the message offers the nearest colour name.
        // The number of bands is left for readBands to judge.
        const auto colour = colourNamed(w);
        if (!colour)
            return failed(input, message({quoted(w), ": bilinmeyen renk; ",
                                          quoted(nearestColourName(w)), " mı?"}));
        bands.push_back(*colour);
    }
    const BandResult r = readBands(bands);
    return r.reading ? bandAnswer(input, *r.reading, true)
                     : failed(input, message({quoted(input), ": ", r.error}));
}

Answer valueToColours(std::string_view input, const Options &o) {
    const auto ohms = readValue(input);
    if (!ohms)
        return failed(input, message({quoted(input), ": okunamayan değer"}));
    // The fields are filled by position, so their order here must match the order in the struct
    // encodeBands takes.
    const BandResult r = encodeBands({*ohms, o.bandCount, o.toleranceLetter, o.tempcoPpm});
    return r.reading ? bandAnswer(input, *r.reading, false)
                     : failed(input, message({quoted(input), ": ", r.error}));
}

Answer standardValues(std::string_view input, const Options &o) {
    const auto value = readValue(input);
    // Zero is refused because no E series holds a value near it: the series repeat by decades and
    // never reach zero.
    if (!value || value->isZero())
        return failed(input, message({quoted(input), ": okunamayan değer"}));
    // The series is dereferenced unchecked: runMarkingTool has set it before any input gets here,
    // because this form's row has takesSeries.
    const Nearest n = nearestIn(*o.series, *value);
    Answer a;
    a.human = message({input, " (", o.series->name, "): "});
    // Equal neighbours mean that the value itself is in the series. Otherwise, 5k in E12 lies
    // between 4,7 kΩ and 5,6 kΩ, with 4,7 kΩ the nearest.
    if (n.below == n.above)
        a.human += message({ohmsText(n.nearest), " serinin bir değeridir\n"});
    else
        a.human += message({ohmsText(n.below), " ile ", ohmsText(n.above), " arasında; en yakını ",
                            ohmsText(n.nearest), " (sapma %", percentText(n.deviationPercent, ','),
                            ")\n"});
    // The "series" list names the series that hold the value, whichever one was asked for. The
    // deviation is written with a point here, since JSON allows no decimal comma.
    a.json.text("input", input)
        .number("ohms", *value)
        .list("series", seriesOf(*value))
        .number("below", n.below)
        .number("above", n.above)
        .number("nearest", n.nearest)
        .raw("deviation_percent", percentText(n.deviationPercent, '.'));
    return a;
}

Answer smdCode(std::string_view input, const Options &) {
    const SmdResult r = readSmdCode(input);
    if (!r.reading)
        return failed(input, r.error);
    Answer a;
    const auto series = seriesOf(r.reading->ohms);
    a.human = message({input, ": ", ohmsText(r.reading->ohms), r.reading->eia96 ? " (EIA-96)" : "",
                       "\n", seriesLine(series)});
    a.json.text("input", input).number("ohms", r.reading->ohms).list("series", series);
    return a;
}

Answer capacitorCode(std::string_view input, const Options &) {
    const CapacitorResult r = readCapacitorCode(input);
    if (!r.reading)
        return failed(input, r.error);
    const Decimal &pf = r.reading->picofarads;
    Answer a;
    a.human = message({input, ": ", prefixedText(*multiply(pf, Decimal{1, -12}), "F")});
    a.json.text("input", input).number("picofarads", pf);
    if (const auto &t = r.reading->tolerance) {
        // A tolerance comes as a percentage or in picofarads. One with neither is taken as the
        // lopsided +80/-20 and needs two JSON keys, since a single number cannot hold it.
        if (t->percent) {
            a.human += message({" ± %", commaText(*t->percent)});
            a.json.number("tolerance_percent", *t->percent);
        } else if (t->picofarads) {
            a.human += message({" ± ", commaText(*t->picofarads), " pF"});
            a.json.number("tolerance_pf", *t->picofarads);
        } else {
            a.human += " +%80 / -%20";
            a.json.raw("tolerance_percent_plus", "80").raw("tolerance_percent_minus", "20");
        }
    }
    // For 104, pf is 100000: × 10^-3 gives 100 nF and × 10^-6 gives 0,1 µF.
    a.human += message({"\n  ", commaText(pf), " pF = ", commaText(*multiply(pf, Decimal{1, -3})),
                        " nF = ", commaText(*multiply(pf, Decimal{1, -6})), " µF\n"});
    return a;
}

using Form = Answer (*)(std::string_view, const Options &);

struct FormRow {
    std::string_view name; // folded: no Turkish letters
    Form answer;
    bool wholeLine;   // the inputs on the command line are one input (the bands)
    bool takesSeries; // its first input names a series
};
// Names are compared with the folded form name, so a row must be spelled folded to be found. A new
// form also needs its line in kUsage and in the message for a missing form.
constexpr FormRow kForms[] = {
    {"renk", colours, true, false},
    {"deger", valueToColours, false, false},
    {"seri", standardValues, false, true},
    {"smd", smdCode, false, false},
    {"kondansator", capacitorCode, false, false},
};

// The whole text must be the number: "5x" stops before the end and fails, as do an empty text and
// a value too large for int. A minus sign is accepted, a plus sign is not.
std::optional<int> number(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// getline leaves the '\r' of lists with CRLF line ends, so it is cut off here with the blanks. A
// line of blanks becomes empty and is skipped by the caller.
std::string trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

} // namespace

int runMarkingTool(std::span<const std::string> args, std::istream &in, std::ostream &out,
                   std::ostream &err) {
    auto usageError = [&err](const std::string &message) {
        err << "vakro-kod: " << message << "\n";
        return 2;
    };
    Options o;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // Accepts both "--bant=5" and "--bant 5". The second way moves i on, so the loop does not
        // take the value for an input. An option at the very end without a value gives nullopt,
        // which the callers turn into a usage error.
        auto value = [&](std::string_view option) -> std::optional<std::string> {
            if (a.starts_with(message({option, "="})))
                return a.substr(option.size() + 1);
            if (a == option && i + 1 < args.size())
                return args[++i];
            return std::nullopt;
        };
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
        if (a == "--version" || a == "-V") {
            out << "vakro-kod " VAKRO_VERSION "\n";
            return 0;
        }
        if (a == "--json") {
            o.json = true;
        } else if (a.starts_with("--bant")) {
            // The branch is entered by prefix alone, so "--bantlar" lands here too; value()
            // matches neither spelling and the usage error follows.
            const auto v = value("--bant");
            const auto n = v ? number(*v) : std::nullopt;
            if (!n || *n < 4 || *n > 6)
                return usageError("--bant 4, 5 ya da 6 olmalı");
            o.bandCount = *n;
        } else if (a.starts_with("--tolerans")) {
            const auto v = value("--tolerans");
            // The size is tested before the first character is looked at, so an empty
            // "--tolerans=" is refused without reading it.
            if (!v || v->size() != 1 || !toleranceLettered((*v)[0]))
                return usageError("--tolerans şunlardan biri olmalı: F G D C B A J K M");
            o.toleranceLetter = (*v)[0];
        } else if (a.starts_with("--tk")) {
            const auto v = value("--tk");
            const auto n = v ? number(*v) : std::nullopt;
            if (!n)
                return usageError("--tk bir sayı olmalı (ppm/K)");
            o.tempcoPpm = *n;
        } else if (a.starts_with("--") && a.size() > 2) {
            return usageError(message({quoted(a), ": bilinmeyen seçenek; vakro-kod --help"}));
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty())
        return usageError("bir biçim gerekir (renk, deger, seri, smd, kondansator); "
                          "vakro-kod --help");
    // Folding lets "Değer" and "SMD" find the rows "deger" and "smd".
    const std::string formName = foldName(positional.front());
    const FormRow *form = nullptr;
    for (const FormRow &row : kForms)
        if (row.name == formName)
            form = &row;
    if (!form)
        return usageError(
            message({quoted(positional.front()), ": bilinmeyen biçim; vakro-kod --help"}));
    std::vector<std::string> inputs(positional.begin() + 1, positional.end());
    if (form->takesSeries) {
        if (inputs.empty())
            return usageError("seri: bir seri adı gerekir (E3 E6 E12 E24 E48 E96 E192)");
        o.series = seriesNamed(inputs.front());
        if (!o.series)
            return usageError(message(
                {quoted(inputs.front()), ": bilinmeyen seri (E3 E6 E12 E24 E48 E96 E192)"}));
        // The series name is removed so that only values remain. With none left, the values are
        // read from standard input.
        inputs.erase(inputs.begin());
    }
    // Bands arrive as separate arguments, and "renk Sarı Mor Kırmızı Altın" must be one input, not
    // four. Without the empty test, inputs would become a list of one empty line and standard
    // input would never be read.
    if (form->wholeLine && !inputs.empty()) {
        std::string line;
        for (const std::string &w : inputs)
            line += (line.empty() ? "" : " ") + w;
        inputs = {line};
    }

    bool allUnderstood = true;
    auto answer = [&](const std::string &input) {
        // With --json an error goes only into the object on the output, so each input still has
        // its line there. Otherwise it goes to err, and out gets nothing because human is empty.
        const Answer a = form->answer(input, o);
        if (!a.error.empty()) {
            allUnderstood = false;
            if (!o.json)
                err << "vakro-kod: " << a.error << "\n";
        }
        if (o.json)
            out << a.json.str() << "\n";
        else
            out << a.human;
    };
    if (!inputs.empty()) {
        for (const std::string &input : inputs)
            answer(input);
    } else {
        // A parts list: one input a line; blank lines are skipped.
        std::string line;
        while (std::getline(in, line))
            if (const std::string input = trimmed(line); !input.empty())
                answer(input);
    }
    out.flush();
    // One input not understood is enough for 2, even if others were answered.
    return allUnderstood ? 0 : 2;
}

} // namespace codes
