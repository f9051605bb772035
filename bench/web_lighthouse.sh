#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lighthouse's mobile audit of the built web app (build-web/site, served gzipped as a static host
# serves it) in Debian's Chromium: the category scores and the timings behind the performance
# score. Installs the pinned lighthouse into bench/lighthouse/node_modules when missing.
#   bench/web_lighthouse.sh [report.json]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build-web/site ] || web/build.sh
# Not --all: lighthouse's own dependencies ask for "latest", which npm ls always calls invalid.
npm --prefix bench/lighthouse ls >/dev/null 2>&1 || npm --prefix bench/lighthouse ci --no-audit --no-fund
report=${1:-$(mktemp --suffix=.json)}
port=$((20000 + RANDOM % 20000))
# Served gzipped, as a static host sends it.
node bench/web_host.mjs build-web/site "$port" &
server=$!
trap 'kill $server' EXIT
sleep 1
CHROME_PATH=/usr/bin/chromium bench/lighthouse/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
    --form-factor=mobile --quiet --output=json --output-path="$report" \
    --chrome-flags="--headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync"
node -e '
const r = require(process.argv[1]);
for (const [k, c] of Object.entries(r.categories)) console.log(`${c.title}: ${Math.round(c.score * 100)}`);
for (const a of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index", "total-byte-weight"])
  console.log(`  ${r.audits[a].title}: ${r.audits[a].displayValue}`);
' "$report"
