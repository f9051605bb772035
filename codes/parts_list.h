// SPDX-License-Identifier: GPL-3.0-or-later
// Parts lists and bills of materials checked against the standard series: a KiCad export in any of
// its three built-in formats (CSV: "," and "quotes"; TSV: tabs; Semicolons: ";" and 'quotes'),
// known by a header row naming Reference or Referans and Value or Değer, and perhaps Qty,
// Quantity or Adet, in any order, other columns ignored; or plain "REFERENCE VALUE..." lines. A
// grouped reference counts as its parts: "R1,R2,R3", "R1, R2", a range "R1-R4"; a quantity column
// says the count itself. The kind of part comes from the reference: R, C and L are checked,
// anything else is listed as not checked.
#pragma once

#include "decimal.h"
#include "designer_values.h"
#include "e_series.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

struct PartLine {
    std::size_t lineNumber = 0;
    std::vector<std::string> references; // "R1", "R2", a range as written: "R5-R8"
    std::size_t quantity = 1;            // the parts the line stands for
    std::string valueText;               // the value field as written
    std::optional<PartKind> kind;        // none: not checked (U1, D3, J2)
    std::optional<Decimal> value;        // in ohms, farads or henries
    std::optional<Decimal> tolerancePercent;
    std::string voltage;            // "25V"
    std::string size;               // "0603"
    std::vector<std::string> notes; // what else the field says: "X7R", "1/4W"
    std::string error;              // the value could not be read
    std::string notChecked;         // why an R, C or L is not checked: a ferrite bead
    // Takılmayacak: marked not to be fitted (DNP). Not bought, not checked, not labelled.
    bool notFitted = false;
};

// The value field of one part: "100nF 0603 X7R 10% 25V", "10uF/16V", "10 kOhm 1%". The value is
// the first word that reads as one for the kind; a tolerance ("5%", "%5", "±1%"), a voltage
// ("25V", "6V3") and a case size ("0603": never 603 of anything) are read apart from it. A bare
// "470" on a capacitor or an inductor, and a capacitor's bare "47" beside a voltage, are a code or
// the number as written: refused, naming both.
PartLine readValueField(std::string_view field, std::optional<PartKind> kind);

// The kind a reference names: R, C or L followed by its number ("R12", "C3") or by the "?" of a
// part not yet annotated ("R?"); none otherwise.
std::optional<PartKind> kindOfReference(std::string_view reference);

struct PartsList {
    std::vector<PartLine> lines;
    std::string error; // the whole list is unusable: a CSV without a value column
};
// The bytes of a file, decoded as every file is (text_decoder.h).
PartsList readPartsList(std::string_view bytes);

// A group looked up in the drawers (stock.h).
struct StockAnswer {
    bool inStock = false;
    bool kindInStock = false; // any value of the part's kind in the drawers at all
    // When not in stock and kindInStock: the nearest value there (the upper on a tie).
    Decimal nearest;
    std::int64_t nearestHundredths = 0; // (nearest - value) / value, in 0,01 %
    // Two parts in stock that make the value, joined as the parts themselves are (two capacitors
    // in parallel add up).
    struct Pair {
        Decimal first, second;
        bool parallel = false;
        double value = 0;
        bool exact = false;
        double deviationPercent = 0;
    };
    std::optional<Pair> pair;
};

struct PartGroup {
    PartLine part; // the first of the group, with every reference of the group
    std::size_t count = 0;
    std::vector<std::string_view> series; // the series that hold the value, coarsest first
    const ESeries *calledFor = nullptr;   // the series the tolerance calls for
    bool standard = false;
    std::vector<Nearest> nearest; // when not standard: in the series called for, or else E24, E96
    // The series the whole board was checked against (liste --seri), and whether the tolerance
    // written is looser than that series' own.
    const ESeries *boardSeries = nullptr;
    bool looseTolerance = false;
    // Set when the board was checked against a stock list (liste --stok): standard then means
    // in stock.
    std::optional<StockAnswer> stock;
};

// Every value checked against the one series a board is built from ("--seri E24"): standard when
// that series or a coarser one holds it and a tolerance written is no looser than the series'
// own (E24 ±5 %). Groups not read as fitted parts keep their state.
void checkAgainstSeries(std::vector<PartGroup> &groups, const ESeries &series);

// Identical parts (same kind, value, tolerance, voltage, size and notes) grouped, in the order of
// their first line; unreadable and unchecked lines grouped by what they say.
std::vector<PartGroup> checkParts(const std::vector<PartLine> &lines);

// What a checked group reads as, for people: "100 nF ± %10 (25V, 0603, X7R)". For a group that
// was read as a part.
std::string groupReading(const PartGroup &group);
// Whether its value is standard, by which series, and the nearest standard ones when not:
// "standart (E3, E6, E12)", "± %1 için standart değil (E96 gerekir); en yakın 4,99 kΩ (…)".
std::string groupVerdict(const PartGroup &group);
enum class GroupState { Standard, NotStandard, NotChecked, Unreadable, NotFitted };
GroupState groupState(const PartGroup &group);

// What a list's answers come to, each part counted once by its answer: read (standard or not),
// refused, takılmayacak or not checked (no R, C or L), adding up to the parts in the list.
struct PartsSummary {
    std::size_t read = 0, refused = 0, notFitted = 0, notChecked = 0;
    std::size_t total() const { return read + refused + notFitted + notChecked; }
};
PartsSummary summaryOf(const std::vector<PartGroup> &groups);
// "12 parça: 9 okundu, 1 okunamadı, 1 takılmayacak, 1 denetlenmedi"
std::string summaryText(const PartsSummary &summary);

// readPartsList and checkParts in one pass, without holding every line: for long lists.
// A list from which no part could be checked (no header known, no R, C or L, nothing at all) is
// an error as a whole: it never passes as a clean list.
struct CheckedPartsList {
    std::vector<PartGroup> groups;
    std::string error;
};
CheckedPartsList checkPartsList(std::string_view bytes);

// checkPartsList fed a line at a time, as a list is read.
class PartsListChecker {
public:
    PartsListChecker();
    ~PartsListChecker();
    PartsListChecker(const PartsListChecker &) = delete;
    PartsListChecker &operator=(const PartsListChecker &) = delete;

    // A line without its "\n"; a problem (too long, not text) makes the line an error.
    void add(std::string_view line, std::size_t number, std::string_view problem = {});
    CheckedPartsList finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace codes
