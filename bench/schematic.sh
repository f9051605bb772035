#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vakro-kod liste on a generated KiCad 8 schematic of PARTS parts (5,000 by default): a top sheet
# holding two fifths of them and one sheet placed twice holding the rest, every symbol written as
# KiCad 8 writes it (fields with their positions, pins, instances). Times are CPU seconds (user +
# system, the median of RUNS runs), against the goal of 0,5 s; peak memory of one run. Prints one
# Markdown table.
#   bench/schematic.sh            PARTS=5000 RUNS=5 by default; KOD=path/vakro-kod skips the build
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
parts=${PARTS:-5000}
runs=${RUNS:-5}

tools/install_deps.sh time
if [ -z "${KOD:-}" ]; then
    cmake -S . -B build-bench-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-bench-cli -j"$(nproc)" --target vakro-kod >/dev/null
    KOD=$PWD/build-bench-cli/vakro-kod
fi
. bench/common.sh

top_uuid=6f1d0a52-3c1e-4a7b-9d1e-2b7c9e0f4a11
sheet_a=a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d
sheet_b=b2c3d4e5-f6a7-4b8c-9d0e-1f2a3b4c5d6e
placed=$((parts * 3 / 10)) # on the sheet placed twice
on_top=$((parts - 2 * placed))

# Symbols FIRST.. on one sheet, each with the instance paths given after the count.
symbols() { # first count seed path...
    awk -v first="$1" -v n="$2" -v seed="$3" -v paths="${*:4}" 'BEGIN {
        srand(seed)
        k = split("R|4k7;R|10k;R|1k 1%;R|5k1;R|0R;C|100n;C|4u7 16V;C|22p;L|10uH;U|LM358", item, ";")
        np = split(paths, path, " ")
        for (i = first; i < first + n; i++) {
            split(item[int(rand() * k) + 1], f, "|")
            ref = f[1] i
            printf "\t(symbol\n\t\t(lib_id \"Device:%s\")\n\t\t(at %d %d 0)\n\t\t(unit 1)\n", f[1], i % 200, int(i / 200)
            printf "\t\t(exclude_from_sim no)\n\t\t(in_bom yes)\n\t\t(on_board yes)\n\t\t(dnp no)\n"
            printf "\t\t(uuid \"%08x-0000-4000-8000-%012x\")\n", i, seed
            printf "\t\t(property \"Reference\" \"%s\"\n\t\t\t(at 2 1 0)\n\t\t\t(effects\n\t\t\t\t(font\n\t\t\t\t\t(size 1.27 1.27)\n\t\t\t\t)\n\t\t\t\t(justify left)\n\t\t\t)\n\t\t)\n", ref
            printf "\t\t(property \"Value\" \"%s\"\n\t\t\t(at 2 -1 0)\n\t\t\t(effects\n\t\t\t\t(font\n\t\t\t\t\t(size 1.27 1.27)\n\t\t\t\t)\n\t\t\t\t(justify left)\n\t\t\t)\n\t\t)\n", f[2]
            printf "\t\t(property \"Footprint\" \"Resistor_SMD:R_0603_1608Metric\"\n\t\t\t(at 0 0 90)\n\t\t\t(effects\n\t\t\t\t(font\n\t\t\t\t\t(size 1.27 1.27)\n\t\t\t\t)\n\t\t\t\t(hide yes)\n\t\t\t)\n\t\t)\n"
            printf "\t\t(pin \"1\"\n\t\t\t(uuid \"%08x-0001-4000-8000-%012x\")\n\t\t)\n", i, seed
            printf "\t\t(pin \"2\"\n\t\t\t(uuid \"%08x-0002-4000-8000-%012x\")\n\t\t)\n", i, seed
            printf "\t\t(instances\n\t\t\t(project \"bench\"\n"
            for (p = 1; p <= np; p++)
                printf "\t\t\t\t(path \"%s\"\n\t\t\t\t\t(reference \"%s\")\n\t\t\t\t\t(unit 1)\n\t\t\t\t)\n", path[p], (p == 1 ? ref : f[1] (i + 100000))
            printf "\t\t\t)\n\t\t)\n\t)\n"
        } }'
}
sheet() { # uuid file
    printf '\t(sheet\n\t\t(at 10 10)\n\t\t(size 20 10)\n\t\t(uuid "%s")\n' "$1"
    printf '\t\t(property "Sheetname" "%s"\n\t\t\t(at 10 9 0)\n\t\t)\n' "$1"
    printf '\t\t(property "Sheetfile" "%s"\n\t\t\t(at 10 21 0)\n\t\t)\n\t)\n' "$2"
}
sheet_head() { # uuid
    printf '(kicad_sch\n\t(version 20231120)\n\t(generator "eeschema")\n\t(generator_version "8.0")\n'
    printf '\t(uuid "%s")\n\t(paper "A3")\n' "$1"
}
{
    sheet_head "$top_uuid"
    symbols 1 "$on_top" 1 "/$top_uuid"
    sheet "$sheet_a" channel.kicad_sch
    sheet "$sheet_b" channel.kicad_sch
    printf ')\n'
} >"$work/board.kicad_sch"
{
    sheet_head 0c9e8d7f-6a5b-4c3d-2e1f-0a9b8c7d6e5f
    symbols $((on_top + 1)) "$placed" 2 "/$top_uuid/$sheet_a" "/$top_uuid/$sheet_b"
    printf ')\n'
} >"$work/channel.kicad_sch"

answered=$("$KOD" liste --json "$work/board.kicad_sch" | awk -F'"count": ' '{split($2, c, ","); n += c[1]} END {print n}')

cpu() {
    (
        "$@" >/dev/null 2>&1 || true
        times
    ) | tail -n 1 | awk '{split($1, u, "m"); split($2, s, "m"); printf "%.3f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2]}'
}
: >"$work/text" && : >"$work/json"
for _ in $(seq "$runs"); do
    cpu "$KOD" liste "$work/board.kicad_sch" >>"$work/text"
    cpu "$KOD" liste --json "$work/board.kicad_sch" >>"$work/json"
done
/usr/bin/time -o "$work/time" -f "%M" "$KOD" liste "$work/board.kicad_sch" >/dev/null 2>&1 || true
bytes=$(cat "$work/board.kicad_sch" "$work/channel.kicad_sch" | wc -c)

printf '| parts answered | files (MiB) | text (s) | JSON (s) | goal (s) | peak memory (MiB) |\n'
printf '|---|---|---|---|---|---|\n'
printf '| %s | %s | %s | %s | 0.5 | %s |\n' "$answered" "$(awk -v b="$bytes" 'BEGIN {printf "%.1f", b / 1048576}')" \
    "$(median <"$work/text")" "$(median <"$work/json")" \
    "$(awk -v k="$(tail -n 1 "$work/time")" 'BEGIN {printf "%.1f", k / 1024}')"
echo
echo "$parts parts generated; CPU seconds, median of $runs runs; $(nproc) cores; $(date -u +%F)."
