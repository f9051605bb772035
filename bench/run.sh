#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program side by side with a bare floor window, alternating program and floor:
# start-up to the first frame and peak memory (medians of RUNS launches each), idle CPU, wakeups
# and repaints (program and five-timer floor at the same time on the same core), and the cost of
# the number texts and of each timer tick. Prints one table.
# Start-up and memory are given against two floors: a bare window, and the same window showing one
# bold label of Turkish text in the program's font (the least a window with text costs).
#   bench/run.sh            RUNS=21 IDLE_SECONDS=20 IDLE_PAIRS=3 by default
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-21}
idle=${IDLE_SECONDS:-20}
pairs=${IDLE_PAIRS:-3}

tools/install_deps.sh libbenchmark-dev xvfb xauth time util-linux
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVAKRO_BENCH=ON -DBUILD_TESTING=OFF \
    -DVAKRO_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
bin=build-bench/bench
. bench/common.sh
needs_display 97

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf (b > 0) ? "%.2f" : "-", a / b}'; }

# Start-up to the first frame and peak memory then, program and floor alternating.
launch() { # name, program and arguments
    local name=$1
    shift
    VAKRO_T0=$(date +%s%N) /usr/bin/time -f '%M' -o "$work/rss" "$@" --first-frame |
        awk '/first-frame-ms/ {print $2}' >>"$work/$name.ms"
    cat "$work/rss" >>"$work/$name.rss"
}
for _ in $(seq "$runs"); do
    launch program "$bin/bench_probe"
    launch floor "$bin/bench_floor"
    launch text "$bin/bench_floor" --text
done
# Ratios of each run's program launch to the floors' launches next to it, then their median.
paired() { paste "$work/program.$1" "$work/$2.$1" | awk '{if ($2 > 0) print $1 / $2}' | median; }

# Idle: the shipped program and the five-timer floor, together on one core.
sample() { # pid: cpu ticks and voluntary context switches
    awk '{print $14 + $15}' "/proc/$1/stat"
    awk '/voluntary_ctxt_switches/ && !/non/ {print $2}' "/proc/$1/status"
}
hwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)
for _ in $(seq "$pairs"); do
    taskset -c 0 build-bench/vakro >/dev/null 2>&1 &
    p=$!
    taskset -c 0 "$bin/bench_floor" --timers >/dev/null 2>&1 &
    f=$!
    sleep 3
    mapfile -t p0 < <(sample $p)
    mapfile -t f0 < <(sample $f)
    sleep "$idle"
    mapfile -t p1 < <(sample $p)
    mapfile -t f1 < <(sample $f)
    hwm $p >>"$work/program.hwm"
    hwm $f >>"$work/floor.hwm"
    kill $p $f
    wait $p $f 2>/dev/null || true
    awk -v a=$((p1[0] - p0[0])) -v s="$idle" -v hz="$hz" 'BEGIN {print 100 * a / hz / s}' >>"$work/program.cpu"
    awk -v a=$((f1[0] - f0[0])) -v s="$idle" -v hz="$hz" 'BEGIN {print 100 * a / hz / s}' >>"$work/floor.cpu"
    awk -v a=$((p1[0] - p0[0])) -v b=$((f1[0] - f0[0])) 'BEGIN {print (b > 0) ? a / b : 0}' >>"$work/cpu.ratio"
    echo $(((p1[1] - p0[1]) / idle)) >>"$work/program.wake"
    echo $(((f1[1] - f0[1]) / idle)) >>"$work/floor.wake"
done

# Repaints while idle, counted by the windows themselves.
taskset -c 0 "$bin/bench_probe" --idle "$idle" >"$work/program.paints" 2>/dev/null &
p=$!
taskset -c 0 "$bin/bench_floor" --timers --idle "$idle" >"$work/floor.paints" 2>/dev/null &
f=$!
wait $p $f

m() { median <"$work/$1"; }
paints() { awk '{print $2}' "$work/$1.paints"; }
two() { printf '%.2f' "$1"; }
printf '\n| figure | program | bare floor | text floor | program / bare | program / text | goal (text) |\n'
printf '|---|---|---|---|---|---|---|\n'
printf '| start-up to first frame, ms (medians of %s, ratios paired) | %s | %s | %s | %s | %s | ≤ 1.35 |\n' \
    "$runs" "$(m program.ms)" "$(m floor.ms)" "$(m text.ms)" "$(two "$(paired ms floor)")" \
    "$(two "$(paired ms text)")"
printf '| peak RSS at first frame, KiB | %s | %s | %s | %s | %s | ≤ 1.10 |\n' \
    "$(m program.rss)" "$(m floor.rss)" "$(m text.rss)" "$(two "$(paired rss floor)")" \
    "$(two "$(paired rss text)")"
printf '\n| idle figure | program | five-timer floor | program / floor | goal |\n|---|---|---|---|---|\n'
printf '| peak RSS after idling, KiB | %s | %s | %s | |\n' \
    "$(m program.hwm)" "$(m floor.hwm)" "$(ratio "$(m program.hwm)" "$(m floor.hwm)")"
printf '| idle CPU, %% of a core (paired median of %s) | %s | %s | %s | ≤ 1.15 |\n' \
    "$pairs" "$(m program.cpu)" "$(m floor.cpu)" "$(m cpu.ratio | xargs printf '%.2f')"
printf '| wakeups per second while idle | %s | %s | %s | |\n' \
    "$(m program.wake)" "$(m floor.wake)" "$(ratio "$(m program.wake)" "$(m floor.wake)")"
printf '| repaints while idle, %s s | %s | %s | | 0 |\n' "$idle" "$(paints program)" "$(paints floor)"

echo
echo '```'
"$bin/bench_ticks" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Timer|Benchmark|-)'
echo '```'
