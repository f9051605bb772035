#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window on a virtual X display, reads each of the four pages by keys alone and takes
# a picture of each: the same keys for vakro.exe under Wine and for the Linux program, so the
# pictures can be laid side by side.
#   screenshots.sh OUTPUT_FOLDER PROGRAM [ARGUMENT...]      e.g. screenshots.sh shots wine vakro.exe
set -euo pipefail
outdir=$1
shift
mkdir -p "$outdir"
display=:${VAKRO_SCREENSHOT_DISPLAY:-97}
# Both known before the trap can run: an exit before the program starts kills the X server alone.
program=""
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 2
"$@" >"$outdir/program.log" 2>&1 &
program=$!

# Waits for the program's window, then gives it the keyboard.
window=""
for _ in $(seq 1 120); do
    window=$(xdotool search --onlyvisible --name 'Vakro|Direnç|Renk' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
sleep 3
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
keys() { xdotool key --delay 120 "$@"; }

# On every page: Tab into the first colour column, then in each column move down and choose.
read_page() {
    local columns=$1 steps=$2
    keys Tab
    for _ in $(seq 1 "$columns"); do
        for _ in $(seq 1 "$steps"); do keys Down; done
        keys space Tab
    done
    sleep 1
}
shoot() { import -window root "$outdir/$1.png"; }

read_page 4 3 && shoot 1-four-band
keys ctrl+Tab && sleep 1 && read_page 5 2 && shoot 2-five-band
keys ctrl+Tab && sleep 1 && read_page 5 4 && shoot 3-polyester
# The trimmer: a type, then a colour of that type, each by Down in its drop-down list.
keys ctrl+Tab && sleep 1 && keys Tab Down Tab Down && sleep 1 && shoot 4-trimmer
echo "pictures in $outdir"
