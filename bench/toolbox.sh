#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Vakro Araçları: start-up to the first frame against the floor window showing text
# (medians of RUNS launches, alternating), and the time from a keystroke on each page to the
# painted answer, and Etiket's print preview of a 65-page sheet. Prints the machine's load
# before and after.
#   bench/toolbox.sh            RUNS=21 by default
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-21}

tools/install_deps.sh libbenchmark-dev xvfb xauth time
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVAKRO_BENCH=ON -DBUILD_TESTING=OFF \
    -DVAKRO_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench_toolbox_probe bench_toolbox_keys \
    bench_label_preview bench_floor >/dev/null
bin=build-bench/bench
. bench/common.sh
needs_display 96
# Fresh settings, so that every launch opens the same page.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"

launch() { # name, program and arguments
    local name=$1
    shift
    VAKRO_T0=$(date +%s%N) "$@" --first-frame | awk '/first-frame-ms/ {print $2}' >>"$work/$name.ms"
}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for _ in $(seq "$runs"); do
    launch tools "$bin/bench_toolbox_probe"
    launch text "$bin/bench_floor" --text
done
tools=$(median <"$work/tools.ms")
text=$(median <"$work/text.ms")
ratios=$(paste "$work/tools.ms" "$work/text.ms" | awk '{if ($2 > 0) print $1 / $2}' | median)
printf 'first frame, median of %s: tools window %s ms, text floor %s ms, paired ratio %s\n' \
    "$runs" "$tools" "$text" "$ratios"
"$bin/bench_toolbox_keys" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
"$bin/bench_label_preview" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
