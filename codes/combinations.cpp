// SPDX-License-Identifier: GPL-3.0-or-later
#include "combinations.h"

#include "designer_values.h"
#include "message.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

namespace codes {

std::vector<Decimal> valuesAcrossDecades(const ESeries &series) {
    std::vector<Decimal> values;
    for (int exponent = -3; exponent <= 4; ++exponent)
        for (std::uint16_t d : series.values)
            values.push_back(*Decimal::of(d, exponent));
    values.push_back(*Decimal::of(1, 7));
    return values;
}

namespace {

// ---- Exact values as fractions, to tell an exact hit from one a rounding away ----

__extension__ typedef __int128 Wide;
struct Fraction {
    Wide numerator = 0, denominator = 1;
};

Wide gcdOf(Wide a, Wide b) {
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

std::optional<Fraction> reduced(Wide n, Wide d) {
    const Wide g = gcdOf(n, d);
    return g == 0 ? std::nullopt : std::optional(Fraction{n / g, d / g});
}

std::optional<Fraction> fractionOf(const Decimal &v) {
    Wide n = v.significand, d = 1;
    for (int e = v.exponent; e > 0; --e)
        if (__builtin_mul_overflow(n, 10, &n))
            return std::nullopt;
    for (int e = v.exponent; e < 0; ++e)
        if (__builtin_mul_overflow(d, 10, &d))
            return std::nullopt;
    return reduced(n, d);
}

// a + b (parallel: a b / (a + b)), nullopt on overflow.
std::optional<Fraction> combined(const Fraction &a, const Fraction &b, bool parallel) {
    Wide ad, bc, sum, den;
    if (__builtin_mul_overflow(a.numerator, b.denominator, &ad) ||
        __builtin_mul_overflow(b.numerator, a.denominator, &bc) ||
        __builtin_add_overflow(ad, bc, &sum))
        return std::nullopt;
    if (!parallel)
        return __builtin_mul_overflow(a.denominator, b.denominator, &den) ? std::nullopt
                                                                          : reduced(sum, den);
    Wide num;
    return __builtin_mul_overflow(a.numerator, b.numerator, &num) || sum == 0 ? std::nullopt
                                                                              : reduced(num, sum);
}

// ---- Arrangements as small trees, built only for the results worth keeping ----

struct Net {
    char op = 0; // 0 a part, '+' series, '|' parallel
    std::uint32_t part = 0;
    std::vector<Net> kids;
};

Net partNet(std::uint32_t index) { return Net{0, index, {}}; }

// Same operations nest flat: A + (B + C) is A + B + C.
Net joined(char op, Net a, Net b) {
    Net n{op, 0, {}};
    for (Net *k : {&a, &b}) {
        if (k->op == op)
            for (Net &g : k->kids)
                n.kids.push_back(std::move(g));
        else
            n.kids.push_back(std::move(*k));
    }
    return n;
}

class Search {
public:
    Search(const CombinationRequest &r, std::vector<Decimal> values)
        : m_values(std::move(values)), m_targetDecimal(r.target), m_target(r.target.toDouble()),
          m_count(r.count), m_maxParts(r.maxParts), m_tolerance(r.tolerancePercent / 100),
          m_keepGoing(r.keepGoing) {
        for (const Decimal &v : m_values)
            m_parts.values.push_back(v.toDouble());
        m_parts.index();
        if (m_maxParts >= 2)
            buildPairs();
    }

    void run() {
        const double t = m_target;
        // One and two parts: the target itself is looked up.
        probe(m_parts, {}, 1);
        if (m_maxParts >= 2)
            probe(m_pairs, {}, 2);
        // Three: a part, in series below the target or in parallel above it, with a pair.
        if (m_maxParts >= 3)
            for (std::uint32_t a = 0; a < partCount(); ++a)
                if (const auto op = around(a, m_parts.values[a], t))
                    probe(m_pairs, {*op}, 3);
        if (m_maxParts < 4)
            return;
        // Four: a pair with a pair, and a part with any three. Each half is about the same work.
        const std::size_t pairCount = m_pairs.values.size();
        for (std::size_t p = 0; p < pairCount; ++p) {
            if (p % 256 == 0 && !goOn(0.5 * static_cast<double>(p) / pairCount))
                return;
            if (const auto op = around(m_pairs.codes[p] | kPairBit, m_pairs.values[p], t))
                probe(m_pairs, {*op}, 4);
        }
        for (std::uint32_t d = 0; d < partCount(); ++d) {
            if (!goOn(0.5 + 0.5 * d / partCount()))
                return;
            const auto outer = around(d, m_parts.values[d], t);
            if (!outer)
                continue;
            const double inner = outer->key(t);
            for (std::uint32_t a = 0; a < partCount(); ++a)
                if (const auto op = around(a, m_parts.values[a], inner))
                    probe(m_pairs, {*op, *outer}, 4);
        }
    }

    std::vector<Combination> results() const {
        std::vector<Combination> out;
        const auto target = fractionOf(m_targetDecimal);
        for (const Entry &e : m_best) {
            Combination c;
            c.expression = e.text;
            collectParts(e.net, c.parts);
            c.network = networkOf(e.net);
            c.ohms = e.value;
            // Every part scaled alike scales the whole alike.
            c.lowOhms = e.value * (1 - m_tolerance);
            c.highOhms = e.value * (1 + m_tolerance);
            c.deviationPercent = (e.value - m_target) / m_target * 100;
            const auto exact = fractionValue(e.net);
            c.exact = exact && target && exact->numerator == target->numerator &&
                      exact->denominator == target->denominator;
            if (c.exact)
                c.deviationPercent = 0;
            out.push_back(std::move(c));
        }
        return out;
    }

private:
    bool goOn(double done) const { return !m_keepGoing || m_keepGoing(done); }

    static constexpr std::uint32_t kPairBit = 0x80000000u, kParallelBit = 0x40000000u;

    // A sorted table of values with a coarse index on the leading bits of each double (for
    // positive doubles these order as the values do), so that a lookup reads a bucket of a few
    // dozen values instead of halving millions. Codes say what each value is made of.
    struct Table {
        std::vector<double> values;
        std::vector<std::uint32_t> codes;
        std::vector<std::uint32_t> starts; // the first entry of each bucket, and the end
        std::uint64_t base = 0;
        int shift = 40;

        static std::uint64_t bits(double v) {
            std::uint64_t b; // memcpy, not std::bit_cast: older libc++ (Emscripten's) lacks it
            std::memcpy(&b, &v, sizeof b);
            return b;
        }
        std::size_t bucket(double v) const {
            const std::uint64_t b = bits(v) >> shift;
            return b <= base ? 0 : std::min<std::uint64_t>(b - base, starts.size() - 2);
        }
        // Sorts by value (a counting sort into buckets, then each bucket) and builds the index.
        void index() {
            if (codes.empty())
                for (std::uint32_t i = 0; i < values.size(); ++i)
                    codes.push_back(i);
            const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
            const double lo = *lowest, hi = *highest;
            base = bits(lo) >> shift;
            while (((bits(hi) >> shift) - base) > (1u << 22))
                base = bits(lo) >> ++shift;
            starts.assign(((bits(hi) >> shift) - base) + 2, 0);
            for (double v : values)
                ++starts[bucket(v) + 1];
            for (std::size_t b = 1; b < starts.size(); ++b)
                starts[b] += starts[b - 1];
            std::vector<std::uint32_t> fill(starts.begin(), starts.end() - 1);
            std::vector<double> sortedValues(values.size());
            std::vector<std::uint32_t> sortedCodes(values.size());
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::uint32_t at = fill[bucket(values[i])]++;
                sortedValues[at] = values[i];
                sortedCodes[at] = codes[i];
            }
            values = std::move(sortedValues);
            codes = std::move(sortedCodes);
            for (std::size_t b = 0; b + 1 < starts.size(); ++b)
                for (std::uint32_t i = starts[b] + 1; i < starts[b + 1]; ++i)
                    for (std::uint32_t j = i; j > starts[b] && values[j] < values[j - 1]; --j) {
                        std::swap(values[j], values[j - 1]);
                        std::swap(codes[j], codes[j - 1]);
                    }
        }
        std::size_t lowerBound(double key) const {
            if (!(key > values.front()))
                return 0;
            if (key > values.back())
                return values.size();
            const std::size_t b = bucket(key);
            const auto first = values.begin() + starts[b], last = values.begin() + starts[b + 1];
            return static_cast<std::size_t>(std::lower_bound(first, last, key) - values.begin());
        }
    };

    std::uint32_t partCount() const { return static_cast<std::uint32_t>(m_parts.values.size()); }

    // Every pair a ≤ b in series and in parallel; a code holds a x n + b and the join.
    void buildPairs() {
        const std::uint32_t n = partCount();
        const std::size_t size = static_cast<std::size_t>(n) * (n + 1);
        m_pairs.values.reserve(size);
        m_pairs.codes.reserve(size);
        for (std::uint32_t a = 0; a < n; ++a)
            for (std::uint32_t b = a; b < n; ++b) {
                const double x = partValue(a), y = partValue(b);
                m_pairs.values.push_back(x + y);
                m_pairs.codes.push_back(a * n + b);
                m_pairs.values.push_back(x * y / (x + y));
                m_pairs.codes.push_back((a * n + b) | kParallelBit);
            }
        m_pairs.index();
    }
    double partValue(std::uint32_t i) const { return m_parts.values[i]; }

    // An enumerated piece and how it joins the rest (a probe lists them innermost first): value =
    // piece + rest or piece ‖ rest.
    struct Op {
        std::uint32_t piece; // a part index, or a pair index with kPairBit
        double value;
        bool parallel;
        // What the rest must come to for the whole to reach t.
        double key(double t) const { return parallel ? value * t / (value - t) : t - value; }
        double apply(double rest) const {
            return parallel ? value * rest / (value + rest) : value + rest;
        }
    };

    struct Entry {
        double deviation; // |value - target| / target
        int parts;
        std::string text;
        Net net;
        double value;
    };

    // A piece below t joins in series, one above in parallel; one equal to t needs nothing more.
    static std::optional<Op> around(std::uint32_t piece, double value, double t) {
        if (value < t)
            return Op{piece, value, false};
        if (value > t)
            return Op{piece, value, true};
        return std::nullopt;
    }

    // Looks the rest up in a sorted table and walks outward from where the whole would meet the
    // target, while the results could still rank among the best. Both joins rise with the rest,
    // so the deviation grows on each side of that point.
    void probe(const Table &table, std::initializer_list<Op> ops, int parts) {
        double key = m_target;
        for (auto it = ops.end(); it != ops.begin();) {
            --it;
            key = it->key(key);
        }
        auto whole = [&](double rest) {
            for (const Op &op : ops)
                rest = op.apply(rest);
            return rest;
        };
        const auto start = static_cast<std::ptrdiff_t>(table.lowerBound(key));
        for (auto i = start; i < static_cast<std::ptrdiff_t>(table.values.size()); ++i)
            if (!offer(ops, table, static_cast<std::size_t>(i), whole, parts))
                break;
        for (auto i = start - 1; i >= 0; --i)
            if (!offer(ops, table, static_cast<std::size_t>(i), whole, parts))
                break;
    }

    template <typename Whole>
    bool offer(std::initializer_list<Op> ops, const Table &table, std::size_t i, const Whole &whole,
               int parts) {
        const double value = whole(table.values[i]);
        const double deviation = std::abs(value - m_target) / m_target;
        if (!couldEnter(deviation, parts))
            return false;
        Net net = netOf(&table == &m_parts ? table.codes[i] : table.codes[i] | kPairBit);
        for (const Op &op : ops)
            net = joined(op.parallel ? '|' : '+', netOf(op.piece), std::move(net));
        if (!hasNegligiblePart(net, value, parts))
            enter(std::move(net), value, deviation, parts);
        return true;
    }

    // Whether taking one part out moves the value by less than the parts' tolerance.
    bool hasNegligiblePart(const Net &net, double value, int parts) const {
        if (parts < 2 || !(m_tolerance > 0))
            return false;
        for (int part = 0; part < parts; ++part) {
            int skip = part;
            const auto without = valueWithout(net, skip);
            if (without && std::abs(*without - value) < m_tolerance * value)
                return true;
        }
        return false;
    }

    // The value with the part numbered `skip` (in the tree's order, from 0) taken out: a series
    // loses a term, a parallel join a branch. nullopt when nothing is left.
    std::optional<double> valueWithout(const Net &n, int &skip) const {
        if (n.op == 0)
            return skip-- == 0 ? std::nullopt : std::optional(m_parts.values[n.part]);
        double sum = 0;
        bool any = false;
        for (const Net &k : n.kids)
            if (const auto v = valueWithout(k, skip)) {
                sum += n.op == '+' ? *v : 1 / *v;
                any = true;
            }
        if (!any)
            return std::nullopt;
        return n.op == '+' ? sum : 1 / sum;
    }

    Net netOf(std::uint32_t piece) const {
        if (!(piece & kPairBit))
            return partNet(piece);
        const std::uint32_t code = piece & ~(kPairBit | kParallelBit), n = partCount();
        return joined(piece & kParallelBit ? '|' : '+', partNet(code / n), partNet(code % n));
    }

    static bool same(double a, double b) { return std::abs(a - b) <= 1e-12; }

    bool couldEnter(double deviation, int parts) const {
        if (m_best.size() < static_cast<std::size_t>(m_count))
            return true;
        const Entry &worst = m_best.back();
        return same(deviation, worst.deviation) ? parts <= worst.parts
                                                : deviation < worst.deviation;
    }

    static bool before(const Entry &a, const Entry &b) {
        if (!same(a.deviation, b.deviation))
            return a.deviation < b.deviation;
        if (a.parts != b.parts)
            return a.parts < b.parts;
        // The same tolerance on every part: the smaller value has the narrower range.
        if (a.value != b.value)
            return a.value < b.value;
        return a.text < b.text;
    }

    // Parts first, smallest first; groups after them by value: "2k2 + (1k ‖ 1k)".
    void canonical(Net &n) const {
        if (n.op == 0)
            return;
        for (Net &k : n.kids)
            canonical(k);
        std::sort(n.kids.begin(), n.kids.end(), [this](const Net &a, const Net &b) {
            if ((a.op == 0) != (b.op == 0))
                return a.op == 0;
            const double va = valueOf(a), vb = valueOf(b);
            if (va != vb)
                return va < vb;
            return textOf(a) < textOf(b);
        });
    }

    double valueOf(const Net &n) const {
        if (n.op == 0)
            return m_parts.values[n.part];
        double v = 0;
        if (n.op == '+') {
            for (const Net &k : n.kids)
                v += valueOf(k);
            return v;
        }
        for (const Net &k : n.kids)
            v += 1 / valueOf(k);
        return 1 / v;
    }

    std::string textOf(const Net &n) const {
        if (n.op == 0)
            return shortOhmsText(m_values[n.part]);
        std::string out;
        for (const Net &k : n.kids) {
            if (!out.empty())
                out += n.op == '+' ? " + " : " ‖ ";
            out += k.op == 0 ? textOf(k) : message({"(", textOf(k), ")"});
        }
        return out;
    }

    std::optional<Fraction> fractionValue(const Net &n) const {
        if (n.op == 0)
            return fractionOf(m_values[n.part]);
        std::optional<Fraction> v;
        for (const Net &k : n.kids) {
            const auto f = fractionValue(k);
            if (!f)
                return std::nullopt;
            v = v ? combined(*v, *f, n.op == '|') : f;
            if (!v)
                return std::nullopt;
        }
        return v;
    }

    Network networkOf(const Net &n) const {
        Network out;
        out.join = static_cast<Network::Join>(n.op);
        if (n.op == 0)
            out.part = m_values[n.part];
        for (const Net &k : n.kids)
            out.kids.push_back(networkOf(k));
        return out;
    }

    void collectParts(const Net &n, std::vector<Decimal> &parts) const {
        if (n.op == 0)
            parts.push_back(m_values[n.part]);
        for (const Net &k : n.kids)
            collectParts(k, parts);
    }

    void enter(Net net, double value, double deviation, int parts) {
        canonical(net);
        Entry e{deviation, parts, textOf(net), std::move(net), value};
        for (const Entry &b : m_best)
            if (b.text == e.text)
                return;
        const auto at = std::upper_bound(m_best.begin(), m_best.end(), e, before);
        m_best.insert(at, std::move(e));
        if (m_best.size() > static_cast<std::size_t>(m_count))
            m_best.pop_back();
    }

    std::vector<Decimal> m_values;
    Decimal m_targetDecimal;
    Table m_parts, m_pairs;
    double m_target;
    int m_count, m_maxParts;
    double m_tolerance; // a fraction
    std::function<bool(double)> m_keepGoing;
    std::vector<Entry> m_best;
};

} // namespace

std::vector<Combination> bestCombinations(const CombinationRequest &request) {
    if (request.target.isZero() || request.values.empty() || request.count < 1)
        return {};
    std::vector<Decimal> values = partValues(request.values);
    if (values.empty())
        return {};
    CombinationRequest r = request;
    r.maxParts = std::clamp(r.maxParts, 1, 4);
    Search search(r, std::move(values));
    search.run();
    return search.results();
}

} // namespace codes
