#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web app and runs its tests headless in Debian's Chromium. Installs what is missing:
# Emscripten, Chromium, Node.js with npm, and the npm packages pinned in web/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_deps.sh --only chromium python3
command -v npm >/dev/null || tools/install_deps.sh --only nodejs npm
web/build.sh
# npm ci only when the pinned packages are not all there as locked.
npm --prefix web ls --all >/dev/null 2>&1 || npm --prefix web ci --no-audit --no-fund
node web/tests/run.mjs build-web/site
