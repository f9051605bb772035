#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web app into build-web/site: codes/ to WebAssembly with Debian's Emscripten, and
# the pages beside it. Installs Emscripten when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_deps.sh --only emscripten python3
# Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S web -B build-web -DVAKRO_WARNINGS_AS_ERRORS="${VAKRO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build-web -j"$(nproc)"
