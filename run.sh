#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vakro in Release and starts it; `./run.sh web` builds the web
# app instead and serves it on localhost.
set -euo pipefail
cd "$(dirname "$0")"

# ./run.sh web: the web app, built and served on this machine only.
if [ "${1:-}" = web ]; then
    web/build.sh
    port=${VAKRO_WEB_PORT:-8000}
    echo "Vakro on the web: http://localhost:$port/  (Ctrl+C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi

tools/install_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVAKRO_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build --target vakro -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run Vakro on a desktop, or headless with: xvfb-run ./run.sh" >&2
    echo "(xvfb-run comes with the Debian package xvfb: sudo apt-get install xvfb)" >&2
    exit 1
fi
exec ./build/vakro
