#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Vakro for 64-bit Windows on Debian, from Debian's own packages only: Qt from the qt6-base
# source package cross-compiled with MinGW-w64 (cached, about half an hour the first time), then
# vakro.exe and vakro-kod.exe, the portable zip and the NSIS installer, tested under Wine.
#
#   packaging/windows/build.sh            everything: Qt (when not cached), programs, tests,
#                                         pictures of the window, the zip and the installer
#   packaging/windows/build.sh qt         only Qt
#   packaging/windows/build.sh tests      the programs and their tests under Wine (Qt when not cached)
#   packaging/windows/build.sh kod        only vakro-kod.exe, compared with vakro-kod (no Qt needed)
#   packaging/windows/build.sh cached     says whether Qt is cached (exit status 0) or not (1)
#
# VAKRO_WINDOWS_CACHE (default ~/.cache/vakro-windows) holds Qt; build-windows/ the rest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${VAKRO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vakro-windows}
out=${VAKRO_WINDOWS_BUILD:-$root/build-windows}
jobs=${VAKRO_JOBS:-$(nproc)}
toolchain=$here/mingw-w64-x86_64.cmake
qt_version=6.4.2
qt_prefix=$cache/qt-$qt_version
stage=${1:-all}

install_packages() { "$root/tools/install_deps.sh" --only "$@"; }

# apt-get source needs deb-src entries. They are copied from the machine's own Debian entries into
# an apt setup of the build's own under the cache (sources, lists, package cache), so the source
# comes from the same archive, checked with the same keyring, and nothing under /etc/apt changes.
src_apt=$cache/apt
src_apt_options=(
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$src_apt/sources.list.d"
    -o Dir::State::Lists="$src_apt/lists"
    -o Dir::Cache="$src_apt/cache"
)
# As root apt downloads as the user _apt, who cannot write under root's home.
[ "$(id -u)" -ne 0 ] || src_apt_options+=(-o APT::Sandbox::User=root)

add_deb_src() {
    apt-cache "${src_apt_options[@]}" showsrc qt6-base 2>/dev/null |
        grep -q '^Package: qt6-base' && return 0
    local parts=$src_apt/sources.list.d
    mkdir -p "$parts" "$src_apt/lists/partial" "$src_apt/cache/archives/partial"
    rm -f "$parts"/debian-src.sources "$parts"/debian-src.list
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /Types:[^\n]*deb/ && /URIs:[^\n]*debian/ {
                sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$parts/debian-src.sources"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f" >>"$parts/debian-src.list"
    done
    find "$parts" -type f -empty -delete
    if [ -z "$(ls -A "$parts")" ]; then
        echo "no Debian deb entry found in /etc/apt to copy as deb-src" >&2
        exit 1
    fi
    echo "Reading Debian's source lists into $src_apt"
    apt-get "${src_apt_options[@]}" update -qq
}

qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # Debian's source leaves out the Wintab header.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    # Vakro Araçları searches off the GUI thread and prints label sheets.
    -DFEATURE_concurrent=ON -DFEATURE_printsupport=ON
    # OpenGL stays at Qt's default (dynamic): the Windows platform plugin needs it.
)
qt_stamp=$qt_prefix/.vakro-built
# Qt is cached when it was built and installed with these very options.
qt_cached() { [ -f "$qt_stamp" ] && [ "$(cat "$qt_stamp")" = "${qt_options[*]}" ]; }

build_qt() {
    if qt_cached; then
        echo "Qt $qt_version for Windows: cached in $qt_prefix"
        return 0
    fi
    install_packages dpkg-dev cmake ninja-build qt6-base-dev g++-mingw-w64-x86-64-posix mingw-w64-tools
    add_deb_src
    mkdir -p "$cache/src"
    local src
    src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    if [ -z "$src" ]; then
        (cd "$cache/src" && apt-get "${src_apt_options[@]}" source -qq qt6-base)
        src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    fi
    [ -n "$src" ] || { echo "qt6-base $qt_version source not found" >&2; exit 1; }
    echo "Building Qt $qt_version for Windows from $src (about half an hour on 2 cores)"
    cmake -S "$src" -B "$cache/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}"
    cmake --build "$cache/qt-build" -j"$jobs"
    cmake --install "$cache/qt-build"
    printf '%s\n' "${qt_options[*]}" >"$qt_stamp"
}

wine_tools() {
    install_packages cmake ninja-build g++ g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
    # One Wine prefix, kept with the cache: the first start of Wine takes a while.
    export WINEPREFIX=${WINEPREFIX:-$cache/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export VAKRO_WINE=wine
    # Wine makes the prefix but not the folders above it (no ~/.cache on a fresh machine).
    mkdir -p "$(dirname "$WINEPREFIX")"
    [ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1 || true
}

# vakro-kod.exe alone needs no Qt: built and compared with the Linux program under Wine (the one
# in VAKRO_HOST_KOD when that names a program already built, as CI's is).
build_kod() {
    wine_tools
    local host_kod=${VAKRO_HOST_KOD:-}
    if [ -z "$host_kod" ] || [ ! -x "$host_kod" ]; then
        cmake -S "$root" -B "$out/host-kod" -G Ninja -DVAKRO_KOD_ONLY=ON \
            -DCMAKE_BUILD_TYPE=Release \
            -DVAKRO_WARNINGS_AS_ERRORS="${VAKRO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
        cmake --build "$out/host-kod" -j"$jobs"
        host_kod=$out/host-kod/vakro-kod
    fi
    cmake -S "$root" -B "$out/kod" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVAKRO_KOD_ONLY=ON \
        -DCMAKE_BUILD_TYPE=Release -DVAKRO_WARNINGS_AS_ERRORS="${VAKRO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
    cmake --build "$out/kod" -j"$jobs"
    "$here/compare_kod.sh" "$host_kod" "$out/kod/vakro-kod.exe"
}

# The window and vakro-kod against the cached Qt, and their tests under Wine: the unit tests and
# the window's on Qt's offscreen platform (the others check Linux things: the installed tree,
# AT-SPI, the compiler's messages).
build_app() {
    build_qt
    wine_tools
    # The offscreen tests draw with Liberation fonts, as on Linux. Wine's own fonts (fonts-wine:
    # a bitmap "MS Sans Serif" as Windows has, Tahoma, Microsoft Sans Serif) make the prefix look
    # like Windows for the pass on Windows' own platform below.
    install_packages fonts-liberation fonts-wine qt6-translations-l10n poppler-utils xvfb
    cmake -S "$root" -B "$out/app" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DVAKRO_WARNINGS_AS_ERRORS="${VAKRO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
    cmake --build "$out/app" -j"$jobs" --target all screenshots
    echo "Tests under Wine:"
    ctest --test-dir "$out/app" -j"$jobs" --output-on-failure -L 'unit|ui'
    windows_fonts_tests
}

# The checks that a face can fail, on Windows' own platform with the fonts Wine gives it rather
# than offscreen with Liberation: no caption clipped in the main window, every word of a label
# sheet inside its label, and the sheet's PDF text as poppler reads it (Linux's pdftotext, which
# Wine starts from Z:/usr/bin).
windows_fonts_tests() {
    echo "Under Wine with Windows' platform and Wine's fonts:"
    local test log=$out/windows-fonts.log
    for test in "test_window noCaptionClipped" \
        "test_labels textInsideItsLabel pdfText pdfOtherKinds safeMargin"; do
        read -r -a words <<<"$test"
        (cd "$out/app" && WINEQT_QPA_PLATFORM=windows VAKRO_POPPLER=Z:/usr/bin \
            WINEQT_FORCE_STDERR_LOGGING=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
            wine "${words[0]}.exe" "${words[@]:1}") 2>&1 | tee "$log"
        [ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
        # A check skipped here (poppler not reached) would pass unseen.
        if grep -q '^SKIP' "$log"; then
            echo "${words[0]}: checks skipped under Wine" >&2
            exit 1
        fi
    done
}

# Each file's size as people read it, in MiB with the decimal comma: "vakro.zip: 19,3 MiB".
package_sizes() {
    local f
    for f in "$@"; do
        awk -v name="${f##*/}" -v bytes="$(stat -c %s "$f")" \
            'BEGIN { size = sprintf("%.1f", bytes / 1048576); sub(/\./, ",", size)
                     print name ": " size " MiB" }'
    done
}

# Pictures of the window under Wine on Xvfb, then the zip and the installer.
build_all() {
    build_app
    build_kod
    install_packages nsis xvfb xdotool imagemagick unzip
    echo "The window under Wine on Xvfb, read by keys:"
    "$here/screenshots.sh" "$out/screenshots" wine "$out/app/vakro.exe"
    (cd "$out/app" && cpack -G ZIP && cpack -G NSIS)
    echo "Packages:"
    package_sizes "$out/app"/vakro-*-windows-x64.zip "$out/app"/vakro-*-windows-x64-setup.exe
    unzip -l "$out/app"/vakro-*-windows-x64.zip
    echo "Done in $((SECONDS / 60)) min $((SECONDS % 60)) s"
}

case $stage in
qt) build_qt ;;
tests) build_app ;;
kod) build_kod ;;
cached) qt_cached ;;
all) build_all ;;
*)
    echo "usage: $0 [all|qt|tests|kod|cached]" >&2
    exit 2
    ;;
esac
