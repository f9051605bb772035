// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts_list.h"

#include "colour_names.h"
#include "message.h"
#include "number_scan.h"
#include "number_text.h"
#include "part_value.h"
#include "printed_codes.h"
#include "stock.h"
#include "text_decoder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

namespace codes {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A number with at most one "," or "." and nothing else.
bool plainNumber(std::string_view s) {
    const auto v = scanNumber(s);
    return v && s.find_first_not_of("0123456789,.") == std::string_view::npos;
}

// Inch codes, then the metric codes inductor and chip names carry ("1uH_3.2A_2520") where they
// read as no standard value: 1005 (10 MΩ) and 4532 (45,3 kΩ) are left to be read as values.
constexpr std::array<std::string_view, 22> kSizes{
    "01005", "0201", "0402", "0603", "0805", "1008", "1206", "1210", "1806", "1812", "2010",
    "2220",  "2512", "1608", "2012", "2016", "2510", "2520", "3216", "3225", "5025", "6332"};

std::optional<Decimal> toleranceOf(std::string_view word) {
    for (std::string_view sign : {"±", "+-"})
        if (word.starts_with(sign))
            word.remove_prefix(sign.size());
    if (word.starts_with('%'))
        word.remove_prefix(1);
    else if (word.ends_with('%'))
        word.remove_suffix(1);
    else
        return std::nullopt;
    return plainNumber(word) ? scanNumber(word) : std::nullopt;
}

// A case size however it is written: "0603", "R0402", "C0805" (the kind's letter before the
// size: never R the point of 0,0402 Ω), "1608Metric", "2.00x1.60mm".
bool isSize(std::string_view word) {
    const auto known = [](std::string_view w) {
        return std::find(kSizes.begin(), kSizes.end(), w) != kSizes.end();
    };
    if (known(word))
        return true;
    if (word.size() > 1 && (word[0] == 'R' || word[0] == 'C' || word[0] == 'L') &&
        known(word.substr(1)))
        return true;
    if (word.ends_with("Metric") && word.size() > 6 && allDigits(word.substr(0, word.size() - 6)))
        return true;
    if (word.ends_with("mm"))
        word.remove_suffix(2);
    const auto x = word.find_first_of("xX");
    return x != std::string_view::npos && x > 0 && plainNumber(word.substr(0, x)) &&
           plainNumber(word.substr(x + 1));
}

// A current rating: "1.6A", "500mA", on inductors and shunts; never a resistor at ±0,05 %.
bool isCurrent(std::string_view word) {
    if (!word.ends_with('A') || word.size() < 2)
        return false;
    word.remove_suffix(1);
    if (word.ends_with('m'))
        word.remove_suffix(1);
    return plainNumber(word);
}

// How boards mark a part not to be fitted in its value: "NA", "DNP", "NA(10k)", "~" (KiCad's
// empty field). Capitals only for the two-letter marks: "nf" is a nanofarad.
bool sameFolded(std::string_view word, std::string_view lower) {
    return std::equal(word.begin(), word.end(), lower.begin(), lower.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
}

bool marksNotFitted(std::string_view word) {
    for (std::string_view mark : {"NA", "NC", "NF", "DNP", "DNF", "DNI", "~"})
        if (word == mark || (word.starts_with(mark) && word.substr(mark.size()).starts_with('(') &&
                             word.ends_with(')')))
            return true;
    for (std::string_view mark : {"dnp", "dnf", "n/a", "nofit", "takılmayacak"})
        if (sameFolded(word, mark))
            return true;
    return false;
}

// A ferrite bead drawn as an inductor: its part name ("FB0805", "BLM18PG221SN1D"), the word, or
// the impedance it is sold by ("600R", "120Ω@100MHz", "600 ohm"). An inductor's own "R" stands
// inside its digits ("4R7", "R47"), and a "0R" on an L is a link, not a bead.
bool namesFerriteBead(std::string_view word) {
    auto startsFolded = [word](std::string_view lower) {
        return word.size() >= lower.size() && sameFolded(word.substr(0, lower.size()), lower);
    };
    auto digitAt = [word](std::size_t i) { return i < word.size() && isDigit(word[i]); };
    if ((startsFolded("fb") && (word.size() == 2 || digitAt(2) || word[2] == '_')) ||
        (startsFolded("blm") && digitAt(3)) || startsFolded("ferrit") || sameFolded(word, "bead") ||
        sameFolded(word, "boncuk") || word == "@" || word == "Ω" || sameFolded(word, "ohm") ||
        sameFolded(word, "ohms"))
        return true;
    std::string_view impedance = word.substr(0, word.find('@'));
    for (std::string_view unit : {"R", "Ω", "ohm", "Ohm"})
        if (impedance.ends_with(unit)) {
            impedance.remove_suffix(unit.size());
            return plainNumber(impedance) &&
                   std::any_of(impedance.begin(), impedance.end(),
                               [](char c) { return c >= '1' && c <= '9'; });
        }
    return false;
}

// Words that join two values into a range or a choice: "2 to 10nF", "10k or 22k".
bool isConnector(std::string_view word) {
    for (std::string_view c : {"to", "TO", "or", "OR", "veya", "-", "–", "..", "..."})
        if (word == c)
            return true;
    return false;
}

bool isVoltage(std::string_view word) {
    if (word.ends_with("DC") || word.ends_with("dc"))
        word.remove_suffix(2);
    const auto v = word.find_first_of("Vv");
    if (v == std::string_view::npos || v == 0)
        return false;
    const std::string_view before = word.substr(0, v), after = word.substr(v + 1);
    if (after.empty())
        return plainNumber(before);
    return allDigits(before) && allDigits(after); // 6V3
}

// Words of a value field: blanks, "_" and "/" part them ("10uF/16V", "R_10k_0402"), as does a
// "," or ";" unless it stands between digits ("4,7k"). A fraction of a watt stays whole ("1/4W").
std::vector<std::string_view> wordsOf(std::string_view field) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    auto cut = [&](std::size_t end) {
        if (end > start)
            words.push_back(field.substr(start, end - start));
        start = end + 1;
    };
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const bool betweenDigits =
            i > 0 && i + 1 < field.size() && isDigit(field[i - 1]) && isDigit(field[i + 1]);
        if (isBlank(c) || c == ';' || c == '_' || (c == ',' && !betweenDigits)) {
            cut(i);
        } else if (c == '/') {
            // "1/4W": digits, "/", digits, W.
            std::size_t end = i + 1;
            while (end < field.size() && isDigit(field[end]))
                ++end;
            const bool watt = betweenDigits && end < field.size() &&
                              (field[end] == 'W' || field[end] == 'w') &&
                              allDigits(field.substr(start, i - start));
            if (!watt)
                cut(i);
        }
    }
    cut(field.size());
    return words;
}

// A power rating: "100mW", "0,125W", "1/4W", "2W".
bool isPower(std::string_view word) {
    if (!(word.ends_with('W') || word.ends_with('w')) || word.size() < 2)
        return false;
    word.remove_suffix(1);
    if (word.ends_with('m') || word.ends_with('k'))
        word.remove_suffix(1);
    if (const auto slash = word.find('/'); slash != std::string_view::npos)
        return allDigits(word.substr(0, slash)) && allDigits(word.substr(slash + 1));
    return plainNumber(word);
}

// A word that names a unit, a multiplier or a tolerance letter and nothing else, for a part of
// any kind: "kOhm", "Ω", "nF", "k", "µH", "Farad", "J". A number before one is read with it or
// not at all: "100 mΩ" is no capacitor of 10 pF.
bool unitWord(std::string_view word) {
    if (word.empty() || std::any_of(word.begin(), word.end(), isDigit))
        return false;
    const std::string one = message({"1", word});
    for (PartKind kind : {PartKind::Resistor, PartKind::Capacitor, PartKind::Inductor})
        if (readPartValue(one, kind).reading)
            return true;
    return false;
}

// What a word after the value reads as, for the kind: a code repeated in a library name ("104",
// "49R9", "1002") or another value ("10k" in "4k7/10k"). A bare number can be a code or the
// number as written, so it gives both; one or two bare digits are no value here ("warehouse 5").
struct LaterReading {
    std::vector<Decimal> values;
    std::optional<ToleranceMark> tolerance; // "104K": K
};
LaterReading laterReadings(std::string_view word, PartKind kind) {
    LaterReading later;
    if (allDigits(word)) {
        if (word.size() < 3 || word.size() > 4)
            return later;
        if (kind == PartKind::Resistor) {
            if (const SmdResult code = readSmdCode(word); code.reading)
                later.values.push_back(code.reading->ohms);
        } else if (const auto asWritten = scanNumber(word)) {
            later.values.push_back(
                *multiply(*asWritten, Decimal{1, kind == PartKind::Capacitor ? -12 : -6}));
        }
    }
    if (const PartValueResult r = readPartValue(word, kind); r.reading) {
        later.values.push_back(r.reading->value);
        later.tolerance = r.reading->tolerance;
    }
    return later;
}

std::string twoTolerances(const Decimal &first, std::string_view second) {
    return message({"iki tolerans: %", commaText(first), " ve ", second, "; birini yazın"});
}

} // namespace

// "R?" is how KiCad names a part not yet annotated: still a resistor, its value still checked.
std::optional<PartKind> kindOfReference(std::string_view reference) {
    if (reference.size() < 2 || !(isDigit(reference[1]) || reference.substr(1) == "?"))
        return std::nullopt;
    switch (reference[0]) {
    case 'R':
    case 'r':
        return PartKind::Resistor;
    case 'C':
    case 'c':
        return PartKind::Capacitor;
    case 'L':
    case 'l':
        return PartKind::Inductor;
    default:
        return std::nullopt;
    }
}

PartLine readValueField(std::string_view field, std::optional<PartKind> kind) {
    PartLine p;
    p.valueText = std::string(trimmed(field));
    std::string normal = p.valueText;
    for (std::string_view pm : {"+/-", "+/−"})
        for (auto at = normal.find(pm); at != std::string::npos; at = normal.find(pm))
            normal.replace(at, pm.size(), "±");
    const std::vector<std::string_view> words = wordsOf(normal);
    std::string joined;
    bool grouped = false;
    std::string why;
    std::string_view bareCode;  // "47", "470": read as a code, though a number as written too
    std::string_view valueWord; // the word the value was read from
    std::string conflict;       // a second value or tolerance that contradicts the first
    // A library part name leads with the kind's letter: "R_10k_0402", "C_Pol_330u_6.3V".
    const bool libraryName = kind && words.size() > 1 && words[0].size() == 1 &&
                             normal.find('_') != std::string::npos &&
                             kindOfReference(message({words[0], "1"})) == kind;
    // A tolerance letter with a value: the tolerance unless another was written.
    const auto toleranceRead = [&](const std::optional<ToleranceMark> &t) {
        if (t && t->percent && !p.tolerancePercent)
            p.tolerancePercent = t->percent;
        else if (t && t->percent && *t->percent != *p.tolerancePercent && conflict.empty())
            conflict = twoTolerances(
                *p.tolerancePercent,
                message({std::string_view(&t->letter, 1), " (%", commaText(*t->percent), ")"}));
        else if (t && !t->percent &&
                 std::find(p.notes.begin(), p.notes.end(), std::string(1, t->letter)) ==
                     p.notes.end())
            p.notes.emplace_back(1, t->letter);
    };
    // An empty value is how many boards leave a part out, as KiCad's "~" is.
    p.notFitted = words.empty() || marksNotFitted(p.valueText);
    for (std::size_t i = libraryName; i < words.size(); ++i) {
        const std::string_view w = words[i];
        const std::string_view next = i + 1 < words.size() ? words[i + 1] : std::string_view{};
        if (marksNotFitted(w)) {
            p.notFitted = true;
            continue;
        }
        // "not fitted", "Do Not Populate", "not mounted".
        static constexpr std::array<std::string_view, 5> kNotFittedWords{
            "fitted", "fit", "populated", "populate", "mounted"};
        if (sameFolded(w, "not") &&
            std::any_of(kNotFittedWords.begin(), kNotFittedWords.end(),
                        [next](std::string_view m) { return sameFolded(next, m); })) {
            p.notFitted = true;
            ++i;
            continue;
        }
        if (const auto t = toleranceOf(w)) {
            if (!p.tolerancePercent)
                p.tolerancePercent = t;
            else if (*t != *p.tolerancePercent && conflict.empty())
                conflict = twoTolerances(*p.tolerancePercent, message({"%", commaText(*t)}));
            continue;
        }
        // "2 to 10nF", "10k or 22k": two values, neither to be taken.
        if (isConnector(w) && i > 0 && i + 1 < words.size() &&
            std::any_of(words[i - 1].begin(), words[i - 1].end(), isDigit) &&
            std::any_of(next.begin(), next.end(), isDigit)) {
            if (conflict.empty())
                conflict = message({"aralık ya da seçenek: ", words[i - 1], " ile ", next,
                                    " iki değerdir; tek değer yazın"});
            ++i;
            continue;
        }
        // "10 %" and "% 10" written apart.
        if (!p.tolerancePercent && ((plainNumber(w) && (next == "%" || next == "±%")) ||
                                    ((w == "%" || w == "±%") && plainNumber(next)))) {
            p.tolerancePercent = scanNumber(plainNumber(w) ? w : next);
            ++i;
            continue;
        }
        // "25V", and "25 V" written apart.
        if (isVoltage(w) && p.voltage.empty()) {
            p.voltage = std::string(w);
            continue;
        }
        if (plainNumber(w) && (next == "V" || next == "v") && p.voltage.empty()) {
            p.voltage = message({w, next});
            ++i;
            continue;
        }
        if (isSize(w) && p.size.empty()) {
            p.size = std::string(w);
            continue;
        }
        // "100mW" is a rating, never 100 mΩ at ±0,05 %; a second size is a note.
        if (isPower(w) || isCurrent(w) || isSize(w)) {
            p.notes.emplace_back(w);
            continue;
        }
        // A code repeated after the value ("100nF 104") agrees with it or contradicts it.
        if (kind && p.value) {
            const LaterReading later = laterReadings(w, *kind);
            if (!later.values.empty()) {
                if (std::find(later.values.begin(), later.values.end(), *p.value) ==
                        later.values.end() &&
                    conflict.empty()) {
                    std::vector<std::string> named;
                    for (const Decimal &v : later.values)
                        named.push_back(prefixedText(v, unitOf(*kind)));
                    conflict = message({"iki değer: ", valueWord, " (",
                                        prefixedText(*p.value, unitOf(*kind)), ") ve ", w, " (",
                                        joinedWith(named, " ya da "), "); tek değer yazın"});
                }
                toleranceRead(later.tolerance);
                continue;
            }
        }
        if (kind && !p.value) {
            // "10 kOhm", "100 R", "4K7 J": a value and its unit or tolerance letter written apart.
            std::optional<PartValue> read;
            const bool unitNext = unitWord(next);
            // "4k7 ohm J": a unit and then a tolerance letter.
            if (unitNext && i + 2 < words.size() && unitWord(words[i + 2])) {
                joined = message({w, " ", next, " ", words[i + 2]});
                if ((read = readPartValue(joined, *kind).reading))
                    i += 2;
            }
            if (unitNext && !read) {
                joined = message({w, " ", next});
                PartValueResult r = readPartValue(joined, *kind);
                if ((read = r.reading))
                    ++i;
                else if (why.empty()) // "4,700 pF": the reader's reason
                    why = std::move(r.error);
            }
            // "1 000": thousands grouped, never 1 and then 0 Ω.
            if (plainNumber(w) && next.size() == 3 && allDigits(next))
                grouped = true;
            if (!read && !unitNext && !grouped) {
                PartValueResult r = readPartValue(w, *kind);
                read = r.reading;
                if (read && *kind != PartKind::Resistor && allDigits(w) &&
                    (w.size() <= 2 || w.back() == '0'))
                    bareCode = w;
                // The reader's own reason for the first number not read ("4700" has no unit).
                if (!read && why.empty() && std::any_of(w.begin(), w.end(), isDigit))
                    why = std::move(r.error);
            }
            if (read) {
                p.value = read->value;
                valueWord = w;
                toleranceRead(read->tolerance);
                continue;
            }
        }
        p.notes.emplace_back(w);
    }
    // A list's "470" is 470 pF (or 470 µH) as often as the code for 47, and "47 16V" is how
    // electrolytics are marked for 47 µF, as the tantal form reads it: neither reading is taken.
    // "104" and "104 50V" are codes alone, and "47" is 47 pF either way.
    if (!bareCode.empty()) {
        const bool capacitor = *kind == PartKind::Capacitor;
        const bool volts = capacitor && !p.voltage.empty();
        if (volts || bareCode.size() == 3) {
            why =
                message({"belirsiz: ", volts ? "gerilimle yazılınca " : "yazıldığı gibi ", bareCode,
                         volts       ? " µF"
                         : capacitor ? " pF"
                                     : " µH",
                         " de olabilir, kod olarak ", prefixedText(*p.value, unitOf(*kind)),
                         " de; birimiyle yazın"});
            p.value.reset();
        }
    }
    // Left out, it is neither checked nor wrong.
    if (p.notFitted)
        return p;
    // No inductance is written for a bead: nothing to check, and nothing wrong with the list.
    if (kind == PartKind::Inductor && std::any_of(words.begin(), words.end(), namesFerriteBead)) {
        p.value.reset();
        p.tolerancePercent.reset();
        p.notChecked = "ferrit boncuk: endüktans değeri yok";
        return p;
    }
    if (kind && !conflict.empty()) {
        p.value.reset();
        why = std::move(conflict);
    }
    if (kind && !p.value) {
        // The reason without the reader's quoting of the word: the line quotes the field.
        if (const auto colon = why.find("\": "); colon != std::string::npos)
            why.erase(0, colon + 3);
        p.error = p.valueText.empty() ? "değer yok"
                  : why.empty()       ? message({kindWord(*kind), " değeri olarak okunamadı"})
                                      : why;
    }
    return p;
}

namespace {

// One row of a delimited export: fields parted by the delimiter, a field in quotes (KiCad's CSV
// preset quotes with ", its Semicolons preset with ') holding the delimiter as text and a doubled
// quote for a quote. A field without a doubled quote is copied whole, not a character at a time.
void csvFields(std::string_view line, char delimiter, char quote,
               std::vector<std::string> &fields) {
    // The fields of the last row keep their room: a long list is read without a string a field.
    std::size_t count = 0;
    auto newField = [&]() -> std::string & {
        if (count == fields.size())
            fields.emplace_back();
        std::string &f = fields[count++];
        f.clear();
        return f;
    };
    std::size_t at = 0;
    while (true) {
        std::string &field = newField();
        while (at < line.size() && isBlank(line[at]) && line[at] != delimiter)
            ++at;
        if (at < line.size() && line[at] == quote) {
            ++at;
            while (true) {
                const auto end = line.find(quote, at);
                if (end == std::string_view::npos) { // unclosed: the rest of the line
                    field.append(line.substr(at));
                    at = line.size();
                    break;
                }
                field.append(line.substr(at, end - at));
                at = end + 1;
                if (at < line.size() && line[at] == quote) {
                    field += quote;
                    ++at;
                    continue;
                }
                break;
            }
            const auto next = line.find(delimiter, at);
            at = next == std::string_view::npos ? line.size() : next;
        } else {
            const auto next = line.find(delimiter, at);
            const auto end = next == std::string_view::npos ? line.size() : next;
            field.append(trimmed(line.substr(at, end - at)));
            at = end;
        }
        if (at >= line.size())
            break;
        ++at; // the delimiter
        if (at == line.size()) {
            newField();
            break;
        }
    }
    fields.resize(count);
}

struct Header {
    char delimiter, quote;
    std::size_t reference, value;
    std::optional<std::size_t> quantity;
    std::optional<std::size_t> fitting; // a DNP or a Fitted column
    bool saysFitted = false;            // the column says "fitted", not "do not populate"
};

bool oneOf(std::string_view field, std::initializer_list<std::string_view> names) {
    const std::string folded = foldName(field);
    return std::find(names.begin(), names.end(), folded) != names.end();
}

// A header row, if the line is one; `refOnly` when it names references but no value. The quote
// is the one the header's own names stand in. Assembly houses name the value Comment or
// Designation, and EasyEDA's export (ID, Name, Designator, Footprint, Quantity…) Name: taken only
// where no column is called Value.
std::optional<Header> headerOf(std::string_view line, bool &refOnly) {
    const char quote = trimmed(line).starts_with('\'') ? '\'' : '"';
    for (char delimiter : {',', ';', '\t'}) {
        if (line.find(delimiter) == std::string_view::npos)
            continue;
        std::vector<std::string> fields;
        csvFields(line, delimiter, quote, fields);
        std::optional<std::size_t> reference, value, otherValue, quantity, fitting;
        bool saysFitted = false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!reference &&
                oneOf(fields[i], {"reference", "references", "reference(s)", "referans", "ref",
                                  "refs", "designator", "designators"}))
                reference = i;
            else if (!value && oneOf(fields[i], {"value", "deger"}))
                value = i;
            else if (!otherValue && oneOf(fields[i], {"comment", "designation", "name"}))
                otherValue = i;
            else if (!quantity &&
                     oneOf(fields[i], {"qty", "qnty", "quantity", "quantity per pcb", "adet"}))
                quantity = i;
            else if (!fitting && oneOf(fields[i], {"dnp", "dnf", "do not populate", "do not fit",
                                                   "not fitted", "takilmayacak"}))
                fitting = i;
            else if (!fitting && oneOf(fields[i], {"fitted", "populate", "takilacak"})) {
                fitting = i;
                saysFitted = true;
            }
        }
        if (!value)
            value = otherValue;
        if (reference && value)
            return Header{delimiter, quote, *reference, *value, quantity, fitting, saysFitted};
        if (reference)
            refOnly = true;
    }
    return std::nullopt;
}

// A range wider than this is taken for a slip, not counted.
constexpr std::size_t kMaxRange = 10000;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "R12" as its letters and number; nullopt for anything else.
std::optional<std::pair<std::string_view, std::size_t>> lettersAndNumber(std::string_view ref) {
    std::size_t split = 0;
    while (split < ref.size() && isLetter(ref[split]))
        ++split;
    const std::string_view digits = ref.substr(split);
    std::size_t number = 0;
    if (digits.empty() || digits.size() > 9 || !allDigits(digits))
        return std::nullopt;
    for (char c : digits)
        number = number * 10 + static_cast<std::size_t>(c - '0');
    return std::pair{ref.substr(0, split), number};
}

struct References {
    std::vector<std::string> names;
    std::size_t parts = 0;
    std::string error;
};

// The references of a field, parted by commas, semicolons or blanks; a range ("R1-R4", "R1-4",
// "R1..R4") stays as written and counts as its parts. Something else with a "-" in it ("J1-A")
// is one reference.
References referencesOf(std::string_view field) {
    References refs;
    auto add = [&refs](std::string_view ref) {
        refs.names.emplace_back(ref);
        std::size_t dash = ref.find("..");
        std::size_t after = dash + 2;
        if (dash == std::string_view::npos) {
            dash = ref.find('-');
            after = dash + 1;
        }
        const auto first =
            dash == std::string_view::npos ? std::nullopt : lettersAndNumber(ref.substr(0, dash));
        if (!first) {
            ++refs.parts;
            return;
        }
        std::string_view last = ref.substr(after);
        if (last.starts_with(first->first))
            last.remove_prefix(first->first.size());
        const auto end = lettersAndNumber(last);
        if (!end) { // "J1-A": a name, no range
            ++refs.parts;
            return;
        }
        if (!end->first.empty()) {
            refs.error = message({quoted(ref), ": aralığın iki ucu aynı harflerle başlamalı"});
            return;
        }
        if (end->second < first->second || end->second - first->second >= kMaxRange) {
            refs.error = message({quoted(ref), ": geçersiz referans aralığı"});
            return;
        }
        refs.parts += end->second - first->second + 1;
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i <= field.size(); ++i)
        if (i == field.size() || field[i] == ',' || field[i] == ';' || isBlank(field[i])) {
            if (i > start)
                add(field.substr(start, i - start));
            start = i + 1;
        }
    return refs;
}

// Whether a DNP or Fitted column marks a part not to be fitted. A DNP column is marked by any
// text but a no ("DNP", "x", "1"); a Fitted column only by a no.
bool markedNotFitted(std::string_view field, bool saysFitted) {
    field = trimmed(field);
    const bool no = oneOf(field, {"", "0", "-", "no", "n", "false", "hayir", "h"});
    if (saysFitted)
        return oneOf(field, {"0", "no", "n", "false", "hayir", "h", "dnp", "dnf", "not fitted",
                             "do not populate", "do not fit", "takilmayacak"});
    return !no && !oneOf(field, {"fitted", "populate", "takilacak"});
}

// A quantity column's count: a whole number from 1 up; none when empty or anything else.
std::optional<std::size_t> quantityOf(std::string_view field) {
    field = trimmed(field);
    if (field.empty() || field.size() > 9 || !allDigits(field))
        return std::nullopt;
    std::size_t n = 0;
    for (char c : field)
        n = n * 10 + static_cast<std::size_t>(c - '0');
    return n > 0 ? std::optional(n) : std::nullopt;
}

// The start of an unreadable line as its error shows it: at most 40 bytes, cut between
// characters.
std::string_view shownStart(std::string_view line) {
    std::size_t end = std::min<std::size_t>(line.size(), 40);
    while (end > 0 && end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return line.substr(0, end);
}

// One part line as the splitter finds it, before its value is read.
struct RawPart {
    std::vector<std::string> references;
    std::string_view value; // the value field, or the line when `error` says why it is not read
    std::size_t line = 0;
    std::size_t quantity = 1;
    std::string_view error;
    bool notFitted = false;
};

RawPart failedLine(std::string_view shown, std::size_t line, std::string_view error) {
    RawPart raw;
    raw.value = shown;
    raw.line = line;
    raw.error = error;
    return raw;
}

std::optional<PartKind> kindOf(const RawPart &raw) {
    return raw.references.empty() ? std::nullopt : kindOfReference(raw.references.front());
}

PartLine lineError(std::string_view line, std::size_t lineNumber, std::string_view error) {
    PartLine p;
    p.lineNumber = lineNumber;
    p.valueText = std::string(line);
    p.error = std::string(error);
    return p;
}

// Parts lists repeat a few values many times: each value field of each kind is read once.
class FieldCache {
public:
    PartLine partOf(RawPart raw) {
        if (!raw.error.empty()) {
            PartLine p = lineError(raw.value, raw.line, raw.error);
            p.kind = kindOf(raw);
            p.references = std::move(raw.references);
            p.quantity = raw.quantity;
            return p;
        }
        const auto kind = kindOf(raw);
        m_key.assign(1, kind ? static_cast<char>('0' + static_cast<int>(*kind)) : '-');
        m_key.append(raw.value);
        auto it = m_read.find(m_key);
        if (it == m_read.end())
            it = m_read.emplace(m_key, readValueField(raw.value, kind)).first;
        PartLine p = it->second;
        p.kind = kind;
        p.references = std::move(raw.references);
        p.lineNumber = raw.line;
        p.quantity = raw.quantity;
        p.notFitted |= raw.notFitted;
        return p;
    }

private:
    std::unordered_map<std::string, PartLine> m_read;
    std::string m_key;
};

// Lines of a parts list to part(references, value field, line number, quantity, error) for each
// part line, as they arrive. Whether the list is a delimited export is settled by a header row
// within the first lines; what stands above it (a title, a date) is skipped, and until then the
// lines are held.
template <typename Part> class LineSplitter {
public:
    explicit LineSplitter(Part part) : m_part(std::move(part)) {}

    void add(std::string_view line, std::size_t number, std::string_view problem) {
        ++m_seen;
        if (!m_deciding) {
            if (m_error.empty())
                take(line, number, problem);
            return;
        }
        if (problem.empty() && (m_header = headerOf(line, m_refOnly))) {
            m_headerLine = trimmed(line);
            m_deciding = false;
            m_held.clear();
            return;
        }
        m_held.push_back({std::string(line), number, std::string(problem)});
        if (m_seen == kHeaderWithin)
            decide();
    }

    // The error when the whole list is unusable.
    std::string finish() {
        if (m_deciding)
            decide();
        return m_error;
    }
    // Lines read as parts, of any kind.
    std::size_t parts() const { return m_parts; }
    bool anyLine() const { return m_anyLine; }
    // A line refused for its own reason (no text, a bad range) has its own answer.
    bool anyProblem() const { return m_anyProblem; }

private:
    static constexpr std::size_t kHeaderWithin = 20;

    void decide() {
        m_deciding = false;
        if (m_refOnly)
            m_error = "başlık satırında değer sütunu yok (Value ya da Değer)";
        else
            for (const Held &h : m_held)
                take(h.text, h.number, h.problem);
        m_held.clear();
    }

    void take(std::string_view line, std::size_t number, std::string_view problem) {
        if (m_skipRest)
            return;
        if (!problem.empty()) {
            m_anyLine = m_anyProblem = true;
            return m_part(failedLine(shownStart(line), number, problem));
        }
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            return;
        m_anyLine = true;
        std::string_view refField, value, quantity;
        bool notFitted = false;
        if (m_header) {
            csvFields(line, m_header->delimiter, m_header->quote, m_fields);
            // KiCad 5's grouped export lists every part once alone and once more collated: the
            // parts are counted from the first section. Lines such as "Component Count:",
            // "Collated Components:" and the header again are no parts.
            const std::string_view first = m_fields.empty() ? "" : trimmed(m_fields.front());
            if (first.ends_with(':') && (m_fields.size() <= m_header->reference ||
                                         trimmed(m_fields[m_header->reference]).empty())) {
                if (oneOf(first, {"collated components:"}) && m_parts > 0)
                    m_skipRest = true;
                return;
            }
            if (line == m_headerLine)
                return;
            if (m_fields.size() <= std::max(m_header->reference, m_header->value)) {
                m_anyProblem = true;
                return m_part(failedLine(line, number, "eksik sütun"));
            }
            refField = m_fields[m_header->reference];
            value = m_fields[m_header->value];
            if (m_header->quantity && *m_header->quantity < m_fields.size())
                quantity = m_fields[*m_header->quantity];
            if (m_header->fitting && *m_header->fitting < m_fields.size())
                notFitted = markedNotFitted(m_fields[*m_header->fitting], m_header->saysFitted);
        } else {
            const auto gap = line.find_first_of(" \t");
            refField = line.substr(0, gap);
            value = gap == std::string_view::npos ? std::string_view{} : line.substr(gap + 1);
            // A row of a table whose header was not known is no "R1 10k" line.
            if (!isLetter(refField.front()) ||
                (std::none_of(refField.begin(), refField.end(), isDigit) &&
                 !refField.ends_with('?')))
                return m_part(
                    failedLine(line, number, "başlık tanınmadı; satır REFERANS DEĞER değil"));
        }
        References refs = referencesOf(refField);
        if (!refs.error.empty()) {
            m_anyProblem = true;
            return m_part(failedLine(line, number, refs.error));
        }
        const auto stated = quantityOf(quantity);
        if (stated && refs.parts > 0 && *stated != refs.parts) {
            m_lineError = message({"Adet ", std::to_string(*stated), ", referanslar ",
                                   std::to_string(refs.parts), " parça sayıyor"});
            RawPart raw = failedLine(line, number, m_lineError);
            raw.references = std::move(refs.names);
            raw.quantity = refs.parts;
            return m_part(std::move(raw));
        }
        ++m_parts;
        RawPart raw{.references = {},
                    .value = value,
                    .line = number,
                    .quantity = stated.value_or(std::max<std::size_t>(1, refs.parts)),
                    .error = {},
                    .notFitted = notFitted};
        // "R1,C1,L1" under one value: each kind read as its own part, never one reading for all.
        const auto kind = refs.names.empty() ? std::nullopt : kindOfReference(refs.names.front());
        if (std::all_of(refs.names.begin(), refs.names.end(),
                        [&](const std::string &r) { return kindOfReference(r) == kind; })) {
            raw.references = std::move(refs.names);
            return m_part(std::move(raw));
        }
        std::vector<std::string> rest = std::move(refs.names);
        while (!rest.empty()) {
            const auto k = kindOfReference(rest.front());
            RawPart one = raw;
            one.quantity = 0;
            std::erase_if(rest, [&](std::string &r) {
                if (kindOfReference(r) != k)
                    return false;
                one.quantity += std::max<std::size_t>(1, referencesOf(r).parts);
                one.references.push_back(std::move(r));
                return true;
            });
            m_part(std::move(one));
        }
    }

    struct Held {
        std::string text;
        std::size_t number;
        std::string problem;
    };
    Part m_part;
    std::optional<Header> m_header;
    bool m_deciding = true, m_refOnly = false, m_skipRest = false, m_anyLine = false,
         m_anyProblem = false;
    std::size_t m_seen = 0, m_parts = 0;
    std::string m_lineError;  // the last line's own error, kept while it is passed on
    std::string m_headerLine; // as written: a section may repeat it
    std::vector<Held> m_held;
    std::vector<std::string> m_fields;
    std::string m_error;
};

} // namespace

namespace {

// Whether a line names an R, C or L part: then its own answer, read or refused, stands.
bool answered(const PartLine &p) { return p.kind.has_value() && p.notChecked.empty(); }

// Why nothing in a list could be checked, when nothing could.
template <typename Splitter>
std::string nothingChecked(bool anyAnswered, const Splitter &splitter) {
    if (anyAnswered || splitter.anyProblem())
        return {};
    return message({"hiçbir parça denetlenemedi: ", !splitter.anyLine() ? "liste boş"
                                                    : !splitter.parts()
                                                        ? "başlık tanınmadı"
                                                        : "listede R, C ya da L yok"});
}

} // namespace

PartsList readPartsList(std::string_view text) {
    PartsList list;
    FieldCache cache;
    LineSplitter splitter([&](RawPart raw) { list.lines.push_back(cache.partOf(std::move(raw))); });
    eachTextLine(text,
                 [&](const TextLine &line) { splitter.add(line.text, line.number, line.problem); });
    list.error = splitter.finish();
    if (list.error.empty())
        list.error =
            nothingChecked(std::any_of(list.lines.begin(), list.lines.end(), answered), splitter);
    if (!list.error.empty())
        list.lines.clear();
    return list;
}

namespace {

// What makes two parts the same part.
std::string groupKey(const PartLine &line) {
    std::string key(1, line.kind ? static_cast<char>('0' + static_cast<int>(*line.kind)) : '-');
    if (line.notFitted)
        key += '~';
    auto add = [&key](std::string_view part) {
        key += '\x1f';
        key.append(part);
    };
    if (line.value)
        add(jsonNumber(*line.value));
    else
        add(line.error.empty() ? line.valueText : message({line.valueText, "\x1f!"}));
    if (!line.kind && !line.references.empty())
        add(std::string_view(line.references.front())
                .substr(0, line.references.front().find_first_of("0123456789")));
    if (line.tolerancePercent)
        add(message({"%", jsonNumber(*line.tolerancePercent)}));
    add(line.voltage);
    add(line.size);
    for (const std::string &n : line.notes)
        add(n);
    return key;
}

} // namespace

namespace {

// Parts gathered into groups of identical parts. The group a line belongs to follows from its
// kind and value field alone (and, for parts not checked, the letters of the reference), so a
// field is read only the first time it is seen.
class Grouper {
public:
    template <typename Read>
    void add(std::optional<PartKind> kind, std::vector<std::string> refs, std::string_view value,
             std::string_view error, std::size_t quantity, bool notFitted, Read read) {
        m_field.assign(1, kind ? static_cast<char>('0' + static_cast<int>(*kind)) : '-');
        if (notFitted)
            m_field += '~';
        if (!kind && !refs.empty()) // "U" parts apart from "D" parts
            m_field += refs.front().substr(0, refs.front().find_first_of("0123456789"));
        m_field += error.empty() ? '\x1f' : '!';
        m_field.append(value);
        const auto known = m_byField.find(m_field);
        if (known != m_byField.end()) {
            append(m_groups[known->second], std::move(refs), quantity);
            return;
        }
        PartLine p = read();
        p.references = std::move(refs);
        const auto [it, added] = m_byKey.try_emplace(groupKey(p), m_groups.size());
        m_byField.emplace(m_field, it->second);
        if (!added) {
            append(m_groups[it->second], std::move(p.references), quantity);
            return;
        }
        PartGroup g;
        g.count = quantity;
        g.part = std::move(p);
        m_groups.push_back(std::move(g));
    }

    std::vector<PartGroup> finish() {
        for (PartGroup &g : m_groups)
            check(g);
        return std::move(m_groups);
    }

private:
    static void append(PartGroup &g, std::vector<std::string> refs, std::size_t quantity) {
        g.count += quantity;
        g.part.references.insert(g.part.references.end(), std::make_move_iterator(refs.begin()),
                                 std::make_move_iterator(refs.end()));
    }

    static void check(PartGroup &g) {
        const PartLine &p = g.part;
        if (!p.kind || !p.value || p.notFitted)
            return;
        if (p.value->isZero()) { // a zero-ohm link
            g.standard = true;
            return;
        }
        g.series = seriesOf(*p.value);
        // Capacitors and inductors are sold in the coarse series: E12 unless a tolerance says
        // otherwise. A resistor without one is standard in any series.
        if (p.tolerancePercent)
            g.calledFor = &seriesForTolerance(*p.tolerancePercent);
        else if (*p.kind != PartKind::Resistor)
            g.calledFor = seriesNamed("E12");
        if (g.calledFor) {
            g.standard = inSeriesOrCoarser(*p.value, *g.calledFor);
            if (!g.standard)
                g.nearest.push_back(nearestIn(*g.calledFor, *p.value));
        } else {
            g.standard = !g.series.empty();
            if (!g.standard)
                for (std::string_view name : {"E24", "E96"})
                    g.nearest.push_back(nearestIn(*seriesNamed(name), *p.value));
        }
    }

    std::vector<PartGroup> m_groups;
    std::unordered_map<std::string, std::size_t> m_byKey, m_byField;
    std::string m_field;
};

} // namespace

std::vector<PartGroup> checkParts(const std::vector<PartLine> &lines) {
    Grouper grouper;
    for (const PartLine &line : lines)
        grouper.add(line.kind, line.references, line.valueText, line.error, line.quantity,
                    line.notFitted, [&line] { return line; });
    return grouper.finish();
}

struct PartsListChecker::State {
    Grouper grouper;
    LineSplitter<std::function<void(RawPart)>> splitter{[this](RawPart raw) {
        const auto kind = kindOf(raw);
        std::vector<std::string> refs = std::move(raw.references);
        grouper.add(kind, std::move(refs), raw.value, raw.error, raw.quantity, raw.notFitted, [&] {
            PartLine p = raw.error.empty() ? readValueField(raw.value, kind)
                                           : lineError(raw.value, raw.line, raw.error);
            p.kind = kind;
            p.lineNumber = raw.line;
            p.quantity = raw.quantity;
            p.notFitted |= raw.notFitted;
            return p;
        });
    }};
};

PartsListChecker::PartsListChecker() : m_state(std::make_unique<State>()) {}
PartsListChecker::~PartsListChecker() = default;

void PartsListChecker::add(std::string_view line, std::size_t number, std::string_view problem) {
    m_state->splitter.add(line, number, problem);
}

CheckedPartsList PartsListChecker::finish() {
    CheckedPartsList checked;
    checked.error = m_state->splitter.finish();
    if (checked.error.empty())
        checked.groups = m_state->grouper.finish();
    if (checked.error.empty())
        checked.error =
            nothingChecked(std::any_of(checked.groups.begin(), checked.groups.end(),
                                       [](const PartGroup &g) { return answered(g.part); }),
                           m_state->splitter);
    if (!checked.error.empty())
        checked.groups.clear();
    return checked;
}

CheckedPartsList checkPartsList(std::string_view text) {
    PartsListChecker checker;
    eachTextLine(text,
                 [&](const TextLine &line) { checker.add(line.text, line.number, line.problem); });
    return checker.finish();
}

std::string groupReading(const PartGroup &g) {
    const PartLine &p = g.part;
    if (!p.kind || !p.value)
        return {};
    const std::string_view unit = unitOf(*p.kind);
    std::string value = prefixedText(*p.value, unit);
    if (p.tolerancePercent)
        value += message({" ± %", commaText(*p.tolerancePercent)});
    std::vector<std::string> details;
    for (const std::string *d : {&p.voltage, &p.size})
        if (!d->empty())
            details.push_back(*d);
    details.insert(details.end(), p.notes.begin(), p.notes.end());
    if (!details.empty())
        value += message({" (", joinedWith(details, ", "), ")"});
    return value;
}

void checkAgainstSeries(std::vector<PartGroup> &groups, const ESeries &series) {
    for (PartGroup &g : groups) {
        const PartLine &p = g.part;
        if (!p.kind || !p.value || p.notFitted || p.value->isZero())
            continue;
        g.boardSeries = &series;
        g.calledFor = &series;
        g.looseTolerance = p.tolerancePercent && *p.tolerancePercent > seriesTolerance(series);
        const bool held = inSeriesOrCoarser(*p.value, series);
        g.standard = held && !g.looseTolerance;
        g.nearest.clear();
        if (!held)
            g.nearest.push_back(nearestIn(series, *p.value));
    }
}

std::string groupVerdict(const PartGroup &g) {
    const PartLine &p = g.part;
    if (p.notFitted)
        return "takılmayacak";
    if (!p.error.empty())
        return p.error;
    if (!p.notChecked.empty())
        return message({"denetlenmedi (", p.notChecked, ")"});
    if (!p.kind || !p.value)
        return "denetlenmedi (R, C ya da L değil)";
    if (g.stock)
        return stockVerdict(g);
    const std::string_view unit = unitOf(*p.kind);
    std::string verdict;
    const std::string series = joinedWith(g.series, ", ");
    if (const ESeries *board = g.boardSeries) {
        if (g.standard)
            return message({"standart (", board->name, " serisiyle denetlendi; ", series, ")"});
        if (g.nearest.empty())
            return message({"standart değil (± %", commaText(*p.tolerancePercent), "; ",
                            board->name, " ± %", commaText(seriesTolerance(*board)), " ister)"});
        const Nearest &n = g.nearest.front();
        return message({"standart değil (", board->name, " serisinde yok); en yakın ",
                        prefixedText(n.nearest, unit), " (", prefixedText(n.below, unit), " – ",
                        prefixedText(n.above, unit), ")"});
    }
    // The series a verdict was reached by: the tolerance's, or E12 for a capacitor or inductor.
    const std::string calledFor = !g.calledFor ? std::string()
                                  : p.tolerancePercent
                                      ? message({"± %", commaText(*p.tolerancePercent), " için "})
                                      : message({g.calledFor->name, " serisiyle denetlendi; "});
    if (g.standard && p.value->isZero()) {
        verdict = "standart (sıfır ohm köprü)";
    } else if (g.standard) {
        verdict = p.tolerancePercent ? message({calledFor, "standart (", series, ")"})
                                     : message({"standart (", calledFor, series, ")"});
    } else if (g.calledFor) {
        const Nearest &n = g.nearest.front();
        verdict = message({p.tolerancePercent ? calledFor : "", "standart değil (",
                           g.calledFor->name, p.tolerancePercent ? " gerekir" : " serisinde yok",
                           "); en yakın ", prefixedText(n.nearest, unit), " (",
                           prefixedText(n.below, unit), " – ", prefixedText(n.above, unit), ")"});
    } else {
        verdict = "standart serilerde yok; en yakın";
        for (std::size_t i = 0; i < g.nearest.size(); ++i)
            verdict += message({i ? ", " : " ", prefixedText(g.nearest[i].nearest, unit), " (",
                                i == 0 ? "E24" : "E96", ")"});
    }
    return verdict;
}

PartsSummary summaryOf(const std::vector<PartGroup> &groups) {
    PartsSummary s;
    for (const PartGroup &g : groups) {
        switch (groupState(g)) {
        case GroupState::Standard:
        case GroupState::NotStandard:
            s.read += g.count;
            break;
        case GroupState::Unreadable:
            s.refused += g.count;
            break;
        case GroupState::NotFitted:
            s.notFitted += g.count;
            break;
        case GroupState::NotChecked:
            s.notChecked += g.count;
            break;
        }
    }
    return s;
}

std::string summaryText(const PartsSummary &s) {
    return message({std::to_string(s.total()), " parça: ", std::to_string(s.read), " okundu, ",
                    std::to_string(s.refused), " okunamadı, ", std::to_string(s.notFitted),
                    " takılmayacak, ", std::to_string(s.notChecked), " denetlenmedi"});
}

GroupState groupState(const PartGroup &g) {
    if (g.part.notFitted)
        return GroupState::NotFitted;
    if (!g.part.error.empty())
        return GroupState::Unreadable;
    if (!g.part.kind || !g.part.value)
        return GroupState::NotChecked;
    return g.standard ? GroupState::Standard : GroupState::NotStandard;
}

} // namespace codes
