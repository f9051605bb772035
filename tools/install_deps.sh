#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, and those named; does nothing when
# all are present. With --only, just the packages named (the Windows build's own tools). The one
# place that runs apt-get: it waits up to ten minutes for another apt to finish.
set -euo pipefail

base=(cmake g++ make qt6-base-dev qt6-translations-l10n libcli11-dev nlohmann-json3-dev fonts-liberation desktop-file-utils appstream dpkg-dev file)
if [ "${1:-}" = --only ]; then
    shift
    base=()
fi
packages=("${base[@]}" "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# env carries the variable through sudo, which would otherwise drop it.
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
