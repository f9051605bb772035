#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vakro and runs every test offscreen through CTest: once in the
# normal build, then again built with AddressSanitizer and UndefinedBehaviorSanitizer. Between the
# two, the web app is built and tested in headless Chromium (web/test.sh).
# Warnings stop the build only when VAKRO_WARNINGS_AS_ERRORS=ON is set (as CI does), so that a
# newer compiler's new warning never keeps a user from running the tests.
set -euo pipefail
cd "$(dirname "$0")"

# Beside the build's packages, the accessibility stack the screen-reader test runs on: an X
# server, a window manager, D-Bus, the AT-SPI bus and registry, the Python bindings and a key
# sender; and poppler-utils, whose pdftotext and pdftoppm read the label sheets' PDF back.
tools/install_deps.sh xvfb openbox dbus-daemon at-spi2-core python3-pyatspi xdotool poppler-utils
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

strict=${VAKRO_WARNINGS_AS_ERRORS:-OFF}
# More options for the first build alone (CI adds its benchmarks there: -DVAKRO_BENCH=ON).
read -r -a extra <<<"${VAKRO_CMAKE_OPTIONS:-}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVAKRO_WARNINGS_AS_ERRORS="$strict" \
    ${extra[@]+"${extra[@]}"} >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "The web app, built with Emscripten and tested in headless Chromium:"
web/test.sh

echo "Again under AddressSanitizer and UndefinedBehaviorSanitizer:"
# At -O1 with line tables only, as the sanitizers advise: every report still names its file and
# line, and the tree compiles in well under half the time -O2 -g takes.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAKRO_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVAKRO_WARNINGS_AS_ERRORS="$strict" \
    >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
