#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test on the real accessibility stack, as a blind user's desktop has it:
# a private X server with a window manager, a private D-Bus session with the AT-SPI bus and its
# registry, and the program with Qt's accessibility bridge on. Everything started here is
# stopped on exit, so parallel runs and other desktops are left alone; nothing is read from or
# written to the user's own settings.
#   run.sh PROGRAM [PAGE...]      (PROGRAM: vakro or vakro-araclar)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
shift

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# The X server picks a free display itself and writes its number when ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

# A window manager gives the program's window the keyboard focus, as on any desktop; it runs
# before any program starts, or the first window would map unmanaged and never get the focus.
openbox --sm-disable --startup "touch $scratch/wm-ready" >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [ -e "$scratch/wm-ready" ] && break
    sleep 0.05
done
[ -e "$scratch/wm-ready" ] || { cat "$scratch/openbox.log"; echo "openbox did not start" >&2; exit 1; }

export XDG_RUNTIME_DIR="$scratch" HOME="$scratch" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
# The system's Python: its python3-pyatspi is what the test imports.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    /usr/bin/python3 "$0" "$@"
    status=$?
    kill $launcher 2>/dev/null
    exit $status' "$here/screen_reader_test.py" "$program" "$@"
