#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bench scripts' shared exit: under set -e, a private X server that is already gone (it died,
# or never started because its display was taken) must neither leave the scratch folder behind
# nor turn a finished run into a failure; with no server started, the same.
#   bench_common_check.sh SOURCE_DIR
set -euo pipefail
common=$1/bench/common.sh
status=0
for case in "no server" "server already gone"; do
    record=$(mktemp)
    rc=0
    bash -c 'set -euo pipefail
        . "$1"
        if [ "$2" = "server already gone" ]; then
            sleep 0 &
            xvfb_pid=$!
            wait "$xvfb_pid"
        fi
        echo "$work" >"$3"' _ "$common" "$case" "$record" || rc=$?
    work=$(cat "$record")
    rm -f "$record"
    if [ "$rc" -ne 0 ]; then
        echo "FAIL $case: the run ended with status $rc" >&2
        status=1
    fi
    if [ -z "$work" ] || [ -e "$work" ]; then
        echo "FAIL $case: the scratch folder '$work' was left behind" >&2
        [ -n "$work" ] && rm -rf "$work"
        status=1
    fi
done
exit $status
