// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_names.h"

#include "message.h"
#include "resistor_bands.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace codes {

namespace {

// Turns typed colour names, Turkish or English, or two-letter initials into colours, and words the
// Turkish error for a word it does not know. readColourWords splits the input and looks each word
// up with colourNamed; for a miss, initialsBegunBy answers a single letter, and nearestColourName
// with questionParticle phrases a suggestion. Typed words are compared in the form foldName gives
// them, so case and Turkish diacritics make no difference. The table kNames feeds all lookups, and
// the folded forms derived from it are built on first use and kept.
struct Name {
    Colour colour;
    std::string_view lowerTurkish; // as suggested
    std::string_view english;
    std::string_view englishToo = {}; // a second spelling
};

// clang-format off
constexpr std::array<Name, kBandColourCount> kNames{{
    {Siyah, "siyah", "black"},
    {Kahverengi, "kahverengi", "brown"},
    {Kirmizi, "kırmızı", "red"},
    {Turuncu, "turuncu", "orange"},
    {Sari, "sarı", "yellow"},
    {Yesil, "yeşil", "green"},
    {Mavi, "mavi", "blue"},
    {Mor, "mor", "violet", "purple"},
    {Gri, "gri", "grey", "gray"},
    {Beyaz, "beyaz", "white"},
    {Altin, "altın", "gold"},
    {Gumus, "gümüş", "silver"},
    {Renksiz, "renksiz", "none"},
    {Pembe, "pembe", "pink"},
}};
// clang-format on

constexpr bool inColourOrder() {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].colour != static_cast<Colour>(i))
            return false;
    return true;
}
// lowerColourName and foldedTurkish index kNames by the colour's value, and the loops cast an
// index back to a Colour, so a row out of enum order would silently name the wrong colour.
static_assert(inColourOrder());

} // namespace

// Levenshtein distance counted in bytes, so callers pass folded text, where a Turkish letter is
// one byte: "kirmzi" to "kirmizi" is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row replaces the full matrix: after round i, row[j] is the distance from the first i
    // bytes of a to the first j of b. It starts as 0, 1, 2, ..., the cost of inserting j bytes
    // into an empty text.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is the next column's diagonal, so it must be saved before being
            // overwritten.
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::string foldName(std::string_view text) {
    // The Turkish letters in UTF-8, upper and lower case, to their plain Latin letter.
    static constexpr std::array<std::pair<std::string_view, char>, 12> kLetters{{
        {"ı", 'i'},
        {"İ", 'i'},
        {"ş", 's'},
        {"Ş", 's'},
        {"ğ", 'g'},
        {"Ğ", 'g'},
        {"ü", 'u'},
        {"Ü", 'u'},
        {"ö", 'o'},
        {"Ö", 'o'},
        {"ç", 'c'},
        {"Ç", 'c'},
    }};
    // Written in place and cut to length at the end: folding never lengthens a text.
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A non-ASCII character outside the table is copied byte by byte, so it stays in the
        // result and keeps the word from matching a plain name.
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            const auto turkish = std::find_if(kLetters.begin(), kLetters.end(), [&](const auto &l) {
                return text.substr(i).starts_with(l.first);
            });
            if (turkish != kLetters.end()) {
                out[length++] = turkish->second;
                i += turkish->first.size();
                continue;
            }
        }
        const char c = text[i++];
        out[length++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    out.resize(length);
    return out;
}

std::string_view lowerColourName(Colour colour) { return kNames[colour].lowerTurkish; }

namespace {

// The Turkish names folded, and every spelling a colour is known by: made once, as a parts list
// asks for every band of every line.
const std::string &foldedTurkish(const Name &n) {
    static const auto kFolded = [] {
        std::array<std::string, kNames.size()> folded;
        for (std::size_t i = 0; i < kNames.size(); ++i)
            folded[i] = foldName(kNames[i].lowerTurkish);
        return folded;
    }();
    return kFolded[static_cast<std::size_t>(n.colour)];
}

struct Spelling {
    std::string_view text;
    Colour colour;
};
// The views of the Turkish spellings point into the static strings of foldedTurkish, which are not
// changed once built, so they stay valid. Empty second spellings are left out, which lets
// colourNamed call front() on each text.
const std::vector<Spelling> &spellings() {
    static const std::vector<Spelling> kSpellings = [] {
        std::vector<Spelling> all;
        for (const Name &n : kNames)
            for (std::string_view s : {std::string_view(foldedTurkish(n)), n.english, n.englishToo})
                if (!s.empty())
                    all.push_back({s, n.colour});
        return all;
    }();
    return kSpellings;
}

// Each colour's two initials as the labels print them, folded: "ki" for Kırmızı.
const std::array<std::string, kNames.size()> &foldedInitials() {
    static const auto kInitials = [] {
        std::array<std::string, kNames.size()> initials;
        for (std::size_t i = 0; i < kNames.size(); ++i)
            initials[i] = foldName(colourInitials(static_cast<Colour>(i)));
        return initials;
    }();
    return kInitials;
}

} // namespace

// Full spellings are tried before initials. The text must match whole; beginnings and near misses
// are left to nearestColourName. Where two colours shared the same initials, the earlier in the
// table would win.
std::optional<Colour> colourNamed(std::string_view typed) {
    const std::string folded = foldName(typed);
    if (folded.empty())
        return std::nullopt;
    // The first letter rules out most spellings before a whole comparison.
    for (const Spelling &s : spellings())
        if (s.text.front() == folded.front() && s.text == folded)
            return s.colour;
    if (folded.size() == 2)
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (foldedInitials()[i] == folded)
                return static_cast<Colour>(i);
    return std::nullopt;
}

// Lists the colours whose initials start with the one typed letter; empty when the word folds to
// more or less than one byte, or no colour starts so. "Ş" counts as one letter because it folds to
// "s".
std::string initialsBegunBy(std::string_view typed) {
    const std::string folded = foldName(typed);
    if (folded.size() != 1)
        return {};
    std::string list;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (foldedInitials()[i].front() == folded.front())
            list += message({list.empty() ? "" : ", ", colourInitials(static_cast<Colour>(i)), " (",
                             kNames[i].lowerTurkish, ")"});
    return list;
}

// Answers with the Turkish name even when an English one matched: "ora" begins "orange" and gives
// "turuncu". Beginnings need three letters and win over spelling distance; an empty result means
// nothing is close enough.
std::string nearestColourName(std::string_view typed) {
    const std::string folded = foldName(typed);
    if (folded.size() >= 3)
        for (const Name &n : kNames)
            for (std::string_view candidate :
                 {std::string_view(foldedTurkish(n)), n.english, n.englishToo})
                if (candidate.starts_with(folded))
                    return std::string(n.lowerTurkish);
    const Name *best = nullptr;
    // A slip is one wrong letter in three at most.
    std::size_t bestDistance = std::max<std::size_t>(1, folded.size() / 3) + 1;
    // bestDistance starts one above the allowed slip because the tests are strict: six letters
    // allow 2, so it starts at 3. On a tie the colour earlier in the table stays.
    for (const Name &n : kNames)
        for (std::string_view candidate : {std::string_view(foldedTurkish(n)), n.english}) {
            // The lengths alone may rule a name out (a long text is near no colour's name).
            const std::size_t apart = folded.size() > candidate.size()
                                          ? folded.size() - candidate.size()
                                          : candidate.size() - folded.size();
            // The distance is never below the difference in length, so such a candidate cannot
            // improve on the best.
            if (apart >= bestDistance)
                continue;
            const std::size_t d = editDistance(folded, candidate);
            if (d < bestDistance) {
                bestDistance = d;
                best = &n;
            }
        }
    return best ? std::string(best->lowerTurkish) : std::string();
}

// Picks the Turkish question particle by vowel harmony with the word's last vowel: "turuncu" takes
// "mu", "gümüş" takes "mü". Only lower-case vowels are known, which suits the names
// nearestColourName returns; a word without one gets "mi".
std::string_view questionParticle(std::string_view word) {
    struct Vowel {
        std::string_view letter, particle;
    };
    static constexpr Vowel kVowels[] = {{"a", "mı"}, {"ı", "mı"}, {"e", "mi"}, {"i", "mi"},
                                        {"o", "mu"}, {"u", "mu"}, {"ö", "mü"}, {"ü", "mü"}};
    // Holds the position plus one, so 0 means no vowel yet and a vowel at the very start still
    // counts.
    std::size_t lastAt = 0;
    std::string_view particle = "mi";
    for (const Vowel &v : kVowels)
        if (const auto at = word.rfind(v.letter); at != std::string_view::npos && at + 1 > lastAt) {
            lastAt = at + 1;
            particle = v.particle;
        }
    return particle;
}

// Stops at the first unknown word and returns its error with no bands, so a caller never sees a
// partial list. Input that is empty or all separators gives neither bands nor error. Bands::kMax
// only sizes the reservation; more words than that are still appended.
ColourWords readColourWords(std::string_view input) {
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '-'; };
    ColourWords out;
    out.bands.reserve(Bands::kMax);
    std::size_t at = 0;
    while (at < input.size()) {
        if (separator(input[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < input.size() && !separator(input[at]))
            ++at;
        const std::string_view word = input.substr(start, at - start);
        const auto colour = colourNamed(word);
        if (const std::string initials = initialsBegunBy(word); !colour && !initials.empty()) {
            // One letter is the initial of several colours (Kahverengi, Kırmızı): never a guess.
            out.error = message({quoted(word), ": renk kısaltması iki harftir: ", initials});
            out.bands.clear();
            return out;
        }
        if (!colour) {
            out.error = message({quoted(word), ": bilinmeyen renk"});
            // The suggestion is added only when a name is near: "kirmzi" is offered "kırmızı" with
            // "mı?", while a word far from all names keeps the plain message.
            if (const std::string guess = nearestColourName(word); !guess.empty())
                out.error += message({"; ", quoted(guess), " ", questionParticle(guess), "?"});
            out.bands.clear();
            return out;
        }
        out.bands.push_back(*colour);
    }
    return out;
}

} // namespace codes
