#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vakro-kod's designer forms: the combination and divider searches (Google Benchmark, CPU time
# per search), whole runs of `vakro-kod birlesim` as a user starts them, and `vakro-kod liste` on a
# 100 000-line KiCad CSV bill of materials against awk reading the same file. Medians of RUNS.
#   bench/designer.sh       RUNS=11 by default
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-11}

tools/install_deps.sh libbenchmark-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVAKRO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_designer vakro-kod >/dev/null
. bench/common.sh

build-bench/bench/bench_designer --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E '^(Benchmark|-|.*_median)'

ms() { # command...: milliseconds of one run, wall clock
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))e-3
}
timed() { # label, command...
    local label=$1
    shift
    for _ in $(seq "$runs"); do ms "$@"; done | median | awk -v l="$label" '{printf "%-52s %8.1f ms\n", l, $1}'
}

# A bill of materials: resistors and capacitors as KiCad writes them, some values not standard.
awk 'BEGIN {
    srand(7)
    split("10k 4k7 1k 220 5K 80k 4K99 330R 0R 1meg 2k2 47k", r, " ")
    split("100nF 0603 X7R 10% 25V|10uF/16V|4n7|1u 10%|22p", c, "|")
    print "\"Reference\",\"Value\",\"Footprint\",\"Qty\""
    for (i = 1; i <= 100000; i++)
        if (i % 3) printf "\"R%d\",\"%s\",\"R_0603\",\"1\"\n", i, r[int(rand() * 12) + 1]
        else printf "\"C%d\",\"%s\",\"C_0603\",\"1\"\n", i, c[int(rand() * 5) + 1]
}' >"$work/bom.csv"

echo
echo "Whole runs, wall clock (median of $runs):"
kod=build-bench/vakro-kod
timed "vakro-kod birlesim 12345,6 --seri E24 --en-cok 4" $kod birlesim 12345,6 --seri E24 --en-cok 4
timed "vakro-kod birlesim 12345,6 --seri E192 --en-cok 4" $kod birlesim 12345,6 --seri E192 --en-cok 4
timed "vakro-kod bolucu --giris 5 --cikis 1,2 --seri E192" $kod bolucu --giris 5 --cikis 1,2 --seri E192
timed "awk reading the 100 000-line BOM" awk '{ n += length($0) } END { print n }' "$work/bom.csv"
timed "awk grouping the BOM by value" awk -F'","' '{ c[$2]++ } END { for (v in c) print v, c[v] }' "$work/bom.csv"
timed "vakro-kod liste, the same BOM" $kod liste "$work/bom.csv"
timed "vakro-kod liste --json, the same BOM" $kod liste --json "$work/bom.csv"
