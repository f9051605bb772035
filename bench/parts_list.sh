#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vakro-kod on a long parts list, against awk '{print $1}' on the same file: for each form, a
# mixed list of LINES lines (mostly good inputs, some bad), answered as text and as JSON; the parts
# list also against a stock file (liste --stok: each value looked up in the drawers, the nearest
# and a pair of two found for the ones missing). Times are
# CPU seconds (user + system, the median of RUNS runs), so that other load on the machine counts
# less; peak memory is the larger resident set of one text and one JSON run. Prints one Markdown
# table.
#   bench/parts_list.sh            LINES=1000000 RUNS=3 by default; KOD=path/vakro-kod skips the build
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C # times and awk write and read 0.052, not 0,052
lines=${LINES:-1000000}
runs=${RUNS:-3}

tools/install_deps.sh time
if [ -z "${KOD:-}" ]; then
    cmake -S . -B build-bench-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-bench-cli -j"$(nproc)" --target vakro-kod >/dev/null
    KOD=$PWD/build-bench-cli/vakro-kod
fi
kod=$KOD
. bench/common.sh

# One list per form: inputs as people type them, a tenth of them not readable.
generate() {
    awk -v n="$lines" -v seed="$2" -v items="$3" 'BEGIN {
        srand(seed); k = split(items, item, "|");
        for (i = 0; i < n; i++) print item[int(rand() * k) + 1] }' >"$work/$1.txt"
}
generate renk 1 "sarı mor kırmızı altın|kahverengi siyah siyah kahverengi kahverengi|turuncu turuncu kahverengi gümüş|red red orange gold|mavi gri siyah kahverengi kahverengi kırmızı|kahverengi siyah pembe|yeşil mavi sarı altın|beyaz kahverengi kırmızı gümüş|kahve mor kırmızı|xyz mor siyah"
generate deger 2 "4k7|10k|2M2|R47|0,47|470m|1k5|33|100k|4x7"
generate seri 3 "4k8|3k2|1.1|11|270|5k6|0,033|99k|1M|0"
generate smd 4 "472|4R7|01C|10R|4702|R10|96Z|1002|000|abc"
generate kondansator 5 "104K|4n7|100nF|2u2|1p5C|223Z|0,1uF|478|2R2B|107"
# liste: a KiCad CSV export, one part a line as its ungrouped preset writes it, with footprints
# and quantities; a tenth of the values not readable.
{
    echo '"Reference","Value","Footprint","Qty"'
    awk -v n="$lines" 'BEGIN {
        srand(6); k = split("R|4k7|R_0603;R|10k|R_0603;R|5k|R_0603;R|1k 1%|R_0402;C|100n|C_0603;C|10u 16V|C_0805;C|4n7|C_0402;L|4u7|L_1210;U|NE555|SOIC-8;C|capacitor|C_0603", item, ";");
        for (i = 1; i < n; i++) {
            split(item[int(rand() * k) + 1], f, "|");
            printf "\"%s%d\",\"%s\",\"%s\",\"1\"\n", f[1], i, f[2], f[3] } }'
} >"$work/liste.txt"
# The drawers: E12 resistors over five decades, the capacitors of the list but 4n7, one inductor.
awk 'BEGIN { k = split("1 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2", e, " ");
    m[1] = 10; m[2] = 100; m[3] = 1000; m[4] = 10000; m[5] = 100000;
    for (j = 1; j <= 5; j++) for (i = 1; i <= k; i++) print e[i] * m[j];
    print "100n"; print "10u"; print "22p"; print "4.7uH" }' >"$work/stok.txt"

# CPU seconds (user + system) of one run, from the shell's own account of its children: it counts
# milliseconds, where GNU time rounds to 10 ms, a fifth of awk's whole time here.
cpu() {
    (
        "$@" >/dev/null 2>&1 || true
        times
    ) | tail -n 1 | awk '{split($1, u, "m"); split($2, s, "m"); printf "%.3f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2]}'
}
# Peak resident KiB of one run.
peak() {
    /usr/bin/time -o "$work/time" -f "%M" "$@" >/dev/null 2>&1 || true
    # time writes "Command exited with non-zero status 1" first when some input was not read.
    tail -n 1 "$work/time"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / b}'; }

printf '| form | awk (s) | text (s) | × awk | JSON (s) | × awk | peak memory (MiB) |\n'
printf '|---|---|---|---|---|---|---|\n'
for form in renk deger seri smd kondansator liste "liste --stok"; do
    list=$work/${form%% *}.txt
    read -ra args <<<"$form" # "liste --stok": the form and its option
    [ "$form" = seri ] && args+=(E24)
    [ "$form" = "liste --stok" ] && args+=("$work/stok.txt")
    : >"$work/awk" && : >"$work/text" && : >"$work/json"
    for _ in $(seq "$runs"); do
        cpu awk '{print $1}' "$list" >>"$work/awk"
        cpu "$kod" "${args[@]}" <"$list" >>"$work/text"
        cpu "$kod" "${args[@]}" --json <"$list" >>"$work/json"
    done
    most=$(printf '%s\n' "$(peak "$kod" "${args[@]}" <"$list")" \
        "$(peak "$kod" "${args[@]}" --json <"$list")" | sort -n | tail -n 1)
    a=$(median <"$work/awk") t=$(median <"$work/text") j=$(median <"$work/json")
    printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$form" "$a" "$t" "$(ratio "$t" "$a")" "$j" \
        "$(ratio "$j" "$a")" "$(awk -v k="$most" 'BEGIN {printf "%.1f", k / 1024}')"
done
echo
echo "$lines lines a list; CPU seconds, median of $runs runs; $(nproc) cores; $(date -u +%F)."
