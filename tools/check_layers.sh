#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes follow the layers: codes/ is plain C++ and includes no other folder;
# widgets/ knows no page and no window; a page folder includes no other page folder; cli/ uses
# codes/ alone; toolbox/ uses widgets/ and codes/ alone; the number lexer under the readers of
# codes/ stays inside codes/. Prints each crossing and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
# folder, then the pattern its files may not include
rules=(
    'codes|#include *<Q|#include *"(app|widgets|resistor|capacitor|cli|toolbox)/'
    'widgets|#include *"(app|resistor|capacitor|cli|toolbox)/'
    'resistor|#include *"(app|capacitor|cli|toolbox)/'
    'capacitor|#include *"(app|resistor|cli|toolbox)/'
    'cli|#include *<Q|#include *"(app|widgets|resistor|capacitor|toolbox)/'
    'toolbox|#include *"(app|resistor|capacitor|cli)/'
)
for rule in "${rules[@]}"; do
    folder=${rule%%|*}
    pattern=${rule#*|}
    [ -d "$folder" ] || continue
    if grep -nE "$pattern" "$folder"/*.h "$folder"/*.cpp 2>/dev/null; then
        echo "layers: $folder/ includes what it may not (above)" >&2
        status=1
    fi
done
# What people type is read by the readers of codes/, never by their lexer.
for folder in app resistor capacitor widgets cli toolbox web; do
    [ -d "$folder" ] || continue
    if grep -rnE '#include *"codes/number_scan\.h"' "$folder" --include='*.h' --include='*.cpp' \
        2>/dev/null; then
        echo "layers: $folder/ reads numbers with the lexer of codes/, not a reader (above)" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "layers: every include follows the layers"
exit $status
