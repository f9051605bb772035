// SPDX-License-Identifier: GPL-3.0-or-later
#include "stock.h"

#include "combinations.h"
#include "message.h"
#include "number_text.h"
#include "part_value.h"

#include <algorithm>
#include <cmath>

namespace codes {

namespace {

// Collects a stock file's values in one list per part kind, then answers for each group of a parts
// list what the stock offers. Lines go in one by one and endStock must follow the last, since the
// lookup is a binary search and needs the lists rising. The lookup stores its answer in the group,
// and stockVerdict puts that answer into words, so it may be called just for groups that were
// looked up. The first bad line ends the reading and leaves its message in stock.error.
std::vector<Decimal> &drawer(Stock &stock, PartKind kind) {
    return stock.drawers[static_cast<std::size_t>(kind)];
}

// Where a pair is searched for, tiny values are no trouble: the search works in ratios.
std::optional<StockAnswer::Pair> pairFor(const Decimal &value, PartKind kind,
                                         const std::vector<Decimal> &values,
                                         const Decimal &tolerancePercent) {
    CombinationRequest request{value, values, 2, 1};
    request.tolerancePercent = tolerancePercent.toDouble();
    const std::vector<Combination> best = bestCombinations(request);
    // The best arrangement a single part: no pair comes closer than the nearest in stock.
    if (best.empty() || best.front().parts.size() != 2 ||
        std::abs(best.front().deviationPercent) > request.tolerancePercent)
        return std::nullopt;
    const Combination &c = best.front();
    // The search adds resistances in series; capacitances add in parallel.
    const bool added = c.network.join == Network::Series;
    // The flag is worked out for the real parts: resistors or inductors the search puts in series
    // give true == false, so not parallel; capacitors it puts in series give true == true, so
    // parallel.
    return StockAnswer::Pair{std::max(c.parts[0], c.parts[1]),
                             std::min(c.parts[0], c.parts[1]),
                             added == (kind == PartKind::Capacitor),
                             c.ohms,
                             c.exact,
                             c.deviationPercent};
}

// (to - from) / from in 0,01 %: exactly where the two line up, else near enough.
std::int64_t hundredthsFrom(const Decimal &from, const Decimal &to) {
    // From 5 kΩ to 4,7 kΩ is -600, that is -6 %. The division below needs a value other than zero,
    // which checkAgainstStock sees to, and the clamp keeps llround inside 64 bits when the values
    // lie very far apart.
    if (const auto exact = percentChangeHundredths(from, to))
        return *exact;
    return std::llround(std::clamp((to.toDouble() / from.toDouble() - 1) * 1e4, -1e15, 1e15));
}

void lookUp(PartGroup &g, const std::vector<Decimal> &values) {
    const PartLine &p = g.part;
    StockAnswer answer;
    // With an empty drawer nearest stays unset; stockVerdict returns before it would read it.
    answer.kindInStock = !values.empty();
    const auto above = std::lower_bound(values.begin(), values.end(), *p.value);
    answer.inStock = above != values.end() && *above == *p.value;
    if (!answer.inStock && answer.kindInStock) {
        // The closer of the two around it by ratio, as values spread over decades (50 nF lies
        // nearer 100 nF than 22 pF); on a tie the upper.
        const double v = p.value->toDouble();
        // Compares the product of the neighbours with the square of the value: for 3 between 1 and
        // 10, 10 <= 9 fails and 1 is taken, being 3 times away against 3,33. The test for begin
        // comes first because std::prev needs an element before it.
        const bool takeAbove =
            above != values.end() &&
            (above == values.begin() || above->toDouble() * std::prev(above)->toDouble() <= v * v);
        answer.nearest = takeAbove ? *above : *std::prev(above);
        answer.nearestHundredths = hundredthsFrom(*p.value, answer.nearest);
        const Decimal tolerance = p.tolerancePercent ? *p.tolerancePercent : kStockTolerancePercent;
        // The deviation is in percent and the nearest in hundredths of one, hence the factor 100.
        // A pair must be strictly closer; on a tie the single part wins.
        if (auto pair = pairFor(*p.value, *p.kind, values, tolerance);
            pair && std::abs(pair->deviationPercent) * 100 < std::abs(answer.nearestHundredths))
            answer.pair = pair;
    }
    // Overwrites the group's earlier standard flag, so from here on it tells whether the value is
    // in stock.
    g.standard = answer.inStock;
    g.stock = answer;
}

std::string signedPercent(std::int64_t hundredths) {
    return message({"%", hundredths > 0 ? "+" : "", percentText(hundredths, ',')});
}

} // namespace

bool addStockLine(const TextLine &line, Stock &stock) {
    const std::string_view text = trimmed(line.text);
    const auto fail = [&](std::string_view why) {
        stock.error = message({std::to_string(line.number), ". satır ", why});
        return false;
    };
    // Comes before any look at the text, as a line the decoder found too long holds just its
    // beginning.
    if (!line.problem.empty())
        return fail(message({"okunmadı: ", line.problem}));
    if (text.empty() || text.front() == '#')
        return true;
    std::optional<Decimal> value;
    PartKind kind = PartKind::Resistor;
    // The order decides: a text that reads as a resistor is one, and a closing H picks which kind
    // is tried second. Each try overwrites value, so it is empty when both fail.
    for (const PartKind k :
         {PartKind::Resistor, text.ends_with('H') ? PartKind::Inductor : PartKind::Capacitor}) {
        if ((value = readDesignerValue(text, k))) {
            kind = k;
            break;
        }
    }
    if (!value)
        return fail(message({quoted(text), " bir direnç, kondansatör ya da bobin değeri değil"}));
    // A zero line is accepted but not stored, so a file holding nothing else still ends with the
    // "no value" error.
    if (!value->isZero())
        drawer(stock, kind).push_back(*value);
    return true;
}

void endStock(Stock &stock) {
    for (std::vector<Decimal> &values : stock.drawers)
        values = partValues(std::move(values));
    // An error from a bad line is kept, as it says more than that the drawers are empty.
    if (stock.error.empty() &&
        std::all_of(stock.drawers.begin(), stock.drawers.end(),
                    [](const std::vector<Decimal> &values) { return values.empty(); }))
        stock.error = "stok dosyasında değer yok";
}

Stock readStock(std::string_view bytes) {
    Stock stock;
    bool reading = true;
    eachTextLine(bytes, [&](const TextLine &line) {
        // The callback cannot stop the loop, so after a failure the flag makes it pass over the
        // remaining lines; otherwise a later bad line would replace the first error. Values read
        // before the failure stay in the drawers.
        if (reading)
            reading = addStockLine(line, stock);
    });
    endStock(stock);
    return stock;
}

void checkAgainstStock(std::vector<PartGroup> &groups, const Stock &stock) {
    for (PartGroup &g : groups) {
        const PartLine &p = g.part;
        // These tests are what lookUp relies on when it dereferences kind and value and divides by
        // the value. A skipped group's stock field is left as it was.
        if (!p.kind || !p.value || p.notFitted || p.value->isZero() || !p.error.empty())
            continue;
        lookUp(g, stock.of(*p.kind));
    }
}

std::string stockVerdict(const PartGroup &g) {
    const StockAnswer &s = *g.stock;
    const PartKind kind = *g.part.kind;
    if (s.inStock)
        return "stokta var";
    if (!s.kindInStock)
        return message({"stokta yok (stok dosyasında hiç ", kindWord(kind), " yok)"});
    const std::string_view unit = unitOf(kind);
    std::string verdict = "stokta yok; ";
    // Both branches end in words that lead into the nearest single part, which the return adds. An
    // exact pair is shown with the value asked for, any other with the value it really makes and
    // its deviation.
    if (const auto &pair = s.pair) {
        verdict +=
            message({"iki parçayla: ", prefixedText(pair->first, unit), " ve ",
                     prefixedText(pair->second, unit), pair->parallel ? " paralel" : " seri",
                     pair->exact ? message({" = ", prefixedText(*g.part.value, unit), " (tam)"})
                                 : message({" ≈ ", fourDigitsText(pair->value, unit), " (%",
                                            deviationText(pair->deviationPercent, ','), ")"}),
                     "; en yakın tek parça "});
    } else {
        verdict += "en yakın ";
    }
    return message(
        {verdict, prefixedText(s.nearest, unit), " (", signedPercent(s.nearestHundredths), ")"});
}

} // namespace codes
