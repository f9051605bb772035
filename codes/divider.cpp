// SPDX-License-Identifier: GPL-3.0-or-later
#include "divider.h"

#include "designer_values.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace codes {

namespace {

// Finds resistor pairs whose ratio R1 / R2 comes nearest a wanted one, and works out what a chosen
// pair does to a voltage. dividerRatio turns two voltages into the wanted ratio; bestDividers
// gathers near pairs in doubles, merges those of equal ratio, ranks them and fills in the
// tolerance range. The search is in floating point for speed of comparison, but equality is
// settled on the exact Decimals. dividerOutput, dividerLoad and ratioRangeText work from a
// finished Divider.
struct Candidate {
    // Places in the sorted values and in doubles, which run in the same order.
    std::size_t upper, lower;
    double ratio;
    double deviation; // signed, relative
};

// R1 / R2 == n / d exactly: R1 x d == R2 x n.
bool sameRatio(const Decimal &r1, const Decimal &r2, const Decimal &n, const Decimal &d) {
    // Cross-multiplying avoids a division that may have no finite decimal result. A product past
    // 18 significant digits makes the ratios count as different.
    const auto a = multiply(r1, d), b = multiply(r2, n);
    return a && b && *a == *b;
}

} // namespace

std::optional<std::pair<Decimal, Decimal>> dividerRatio(const Decimal &vin, const Decimal &vout) {
    // From Vout = Vin x R2 / (R1 + R2), R1 / R2 = (Vin - Vout) / Vout: 12 V to 5 V gives 7 : 5. A
    // zero Vout would leave a zero denominator, and Vout equal to Vin a zero numerator.
    if (vout.isZero() || vout >= vin)
        return std::nullopt;
    const auto difference = subtract(vin, vout);
    if (!difference)
        return std::nullopt;
    return std::pair{*difference, vout};
}

std::vector<Divider> bestDividers(const DividerRequest &request) {
    if (request.numerator.isZero() || request.denominator.isZero() || request.count < 1)
        return {};
    const std::vector<Decimal> values = partValues(request.values);
    if (values.empty())
        return {};
    std::vector<double> doubles;
    for (const Decimal &v : values)
        doubles.push_back(v.toDouble());
    const double wanted = request.numerator.toDouble() / request.denominator.toDouble();
    auto deviationOf = [&](double ratio) {
        // The output goes as 1 / (1 + ratio), so the two measures differ in size and sign. With
        // 1,4 wanted and 1,5 found, the output is off by 2,4 / 2,5 - 1 = -4 %, the ratio by about
        // +7,1 %.
        return request.byOutput ? (1 + wanted) / (1 + ratio) - 1 : ratio / wanted - 1;
    };

    // For each lower resistor, the upper ones nearest wanted x R2: enough on each side that the
    // best ratios cannot be missed, as every ratio kept has its own pair.
    std::vector<Candidate> candidates;
    // Signed, because at - reach falls below zero near the start of the list.
    const auto reach = static_cast<std::ptrdiff_t>(request.count);
    for (std::size_t lower = 0; lower < doubles.size(); ++lower) {
        const auto at = std::lower_bound(doubles.begin(), doubles.end(), wanted * doubles[lower]) -
                        doubles.begin();
        const auto first = std::max<std::ptrdiff_t>(0, at - reach);
        const auto last =
            std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(doubles.size()), at + reach);
        for (auto upper = first; upper < last; ++upper) {
            const double ratio = doubles[static_cast<std::size_t>(upper)] / doubles[lower];
            candidates.push_back(
                {static_cast<std::size_t>(upper), lower, ratio, deviationOf(ratio)});
        }
    }

    // One pair per ratio: equal ratios sit together once sorted, and are told equal exactly.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &a, const Candidate &b) { return a.ratio < b.ratio; });
    // Decides between pairs of equal ratio; smaller is better. The logarithm makes half and double
    // the goal equally far off. Without a wanted total the goal is a product of 1e8, a geometric
    // mean of 10 kΩ.
    auto fit = [&](const Candidate &c) {
        const double r1 = doubles[c.upper], r2 = doubles[c.lower];
        return request.total ? std::abs(std::log((r1 + r2) / *request.total))
                             : std::abs(std::log(r1 * r2 / 1e8));
    };
    std::vector<Candidate> kept;
    for (const Candidate &c : candidates) {
        if (!kept.empty()) {
            Candidate &k = kept.back();
            // Only the last kept pair is compared, which is why the candidates are sorted by ratio
            // first.
            if (sameRatio(values[c.upper], values[c.lower], values[k.upper], values[k.lower])) {
                if (fit(c) < fit(k))
                    k = c;
                continue;
            }
        }
        kept.push_back(c);
    }
    // Stable, so pairs equally far off on either side stay in rising order of ratio. The cut to
    // count follows the merge, or repeats of one ratio would use up places.
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate &a, const Candidate &b) {
        return std::abs(a.deviation) < std::abs(b.deviation);
    });
    if (kept.size() > static_cast<std::size_t>(request.count))
        kept.resize(static_cast<std::size_t>(request.count));

    const double t = request.tolerancePercent / 100;
    std::vector<Divider> out;
    for (const Candidate &c : kept) {
        Divider d{values[c.upper], values[c.lower], c.ratio, false, c.deviation * 100};
        const double r1 = doubles[c.upper], r2 = doubles[c.lower];
        // The ratio is lowest with R1 at its low end and R2 at its high end, and highest the other
        // way round. At 5 % a ratio of 1 spans 0,95 / 1,05 = 0,905 to 1,05 / 0,95 = 1,105. This
        // needs a tolerance below 100 %.
        d.ratioLow = r1 * (1 - t) / (r2 * (1 + t));
        d.ratioHigh = r1 * (1 + t) / (r2 * (1 - t));
        d.totalOhms = r1 + r2;
        // R1 and R2 in parallel, the resistance seen from the output when the supply's own is
        // negligible.
        d.outputOhms = r1 * r2 / (r1 + r2);
        d.exact = sameRatio(d.upper, d.lower, request.numerator, request.denominator);
        // Clears the rounding residue that the doubles may leave on an exact match.
        if (d.exact)
            d.deviationPercent = 0;
        out.push_back(d);
    }
    return out;
}

double dividerOutput(double vin, const Divider &divider) { return vin / (1 + divider.ratio); }

DividerLoad dividerLoad(double vin, const Divider &divider) {
    // The current with nothing connected to the output, the same through both resistors. 12 V
    // across 7 kΩ and 5 kΩ gives 1 mA, so 7 mW in the upper and 5 mW in the lower.
    const double amperes = vin / divider.totalOhms;
    // Vout falls as R1 / R2 rises.
    return {dividerOutput(vin, divider),
            vin / (1 + divider.ratioHigh),
            vin / (1 + divider.ratioLow),
            amperes,
            amperes * amperes * divider.upper.toDouble(),
            amperes * amperes * divider.lower.toDouble()};
}

// Each end is rounded separately to four significant digits: a ratio of 1 at 5 % reads
// "0,9048–1,105".
std::string ratioRangeText(const Divider &divider) {
    return commaText(roundedDecimal(divider.ratioLow, 4)) + "–" +
           commaText(roundedDecimal(divider.ratioHigh, 4));
}

} // namespace codes
