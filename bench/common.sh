# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: a scratch folder ($work, removed on exit), a median of numbers on
# standard input, and with `needs_display N` a private X server on :N when none is given, stopped
# on exit too.
work=$(mktemp -d)
xvfb_pid=""
bench_cleanup() {
    # Under set -e a failed kill (the server already gone) would end the trap before the rm.
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap bench_cleanup EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

needs_display() { # display number
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    [ -n "${DISPLAY:-}" ] && return 0
    # -noreset: otherwise every client waits for the server to reset after the last one left.
    Xvfb ":$1" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$1"
    sleep 1
}
