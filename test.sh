#!/usr/bin/env bash
# Installs what is missing, builds Vakro and runs every test offscreen through CTest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVAKRO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
