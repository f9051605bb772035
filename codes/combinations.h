// SPDX-License-Identifier: GPL-3.0-or-later
// Series and parallel combinations of up to four resistors that come closest to a target.
//
// Every series-parallel arrangement of up to four parts is searched: one part; A + B and A ‖ B;
// A + B + C, A ‖ B ‖ C, A + (B ‖ C) and A ‖ (B + C); and the ten of four parts, A + B + C + D,
// (A ‖ B) + C + D, (A ‖ B) + (C ‖ D), (A ‖ B ‖ C) + D, (A ‖ (B + C)) + D and their duals with
// + and ‖ swapped. Any of them may use a value more than once.
//
// The search meets in the middle: the one- and two-part results are built once and sorted; an
// arrangement is a part or a pair chosen outright, combined with the one- or two-part result that
// completes it, which a binary search finds. Four parts cost about n² searches of a table of
// n² pairs, for n values.
#pragma once

#include "decimal.h"
#include "e_series.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace codes {

// The members of a series in every decade from 0,1 Ω to 10 MΩ, both ends included.
std::vector<Decimal> valuesAcrossDecades(const ESeries &series);

// How the parts are joined, for a drawing: a part, or parts in series or in parallel, nested
// as the expression shows them.
struct Network {
    enum Join : char { Part = 0, Series = '+', Parallel = '|' };
    Join join = Part;
    Decimal part;              // of a part
    std::vector<Network> kids; // of a join, in the expression's order
};

struct Combination {
    std::string expression; // "2k2 + 6k8", "100 ‖ (270 + 560)"
    Network network;
    std::vector<Decimal> parts;
    double ohms = 0;
    bool exact = false;          // the value equals the target exactly
    double deviationPercent = 0; // (value - target) / target x 100
    // With every part at the low or the high end of its tolerance.
    double lowOhms = 0, highOhms = 0;
};

struct CombinationRequest {
    Decimal target;
    std::vector<Decimal> values; // the values to choose from, each usable more than once
    int maxParts = 4;            // 1 to 4
    int count = 5;               // how many of the best to give
    // Of every part. An arrangement with a part that moves the total by less than this is left
    // out: the tolerance swamps what that part adds, and the arrangement without it is searched
    // too. Zero keeps every arrangement.
    double tolerancePercent = 0;
    // Called now and then from the search with the share done, 0 to 1; the search stops early
    // (giving the best found so far) when it returns false. May be empty.
    std::function<bool(double)> keepGoing = {};
};

// Four parts from n values search about n² pairs; past this many values the pairs outgrow the
// memory.
inline constexpr std::size_t kMaxCombinationValues = 5000;

// The best combinations: by deviation, then by fewest parts, then by the smaller range, then by
// expression; no arrangement twice. Empty for a target of zero or no values.
std::vector<Combination> bestCombinations(const CombinationRequest &request);

} // namespace codes
