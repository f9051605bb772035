#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for SECONDS (default 60) from the committed
# seed corpus, as many at once as there are cores; new inputs collect in build-fuzz/corpus.
# Prints libFuzzer's closing figures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

tools/install_deps.sh clang
# libFuzzer ships in the runtime package of the installed clang's own major version.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
tools/install_deps.sh "libclang-rt-$clang_major-dev"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVAKRO_FUZZ=ON -DVAKRO_WARNINGS_AS_ERRORS="${VAKRO_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# Every target built, so that a new one is fuzzed without a list to keep; as many at once as
# there are cores, each printing its figures in turn once all are done.
mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -name 'fuzz_*' -executable \
    -printf '%f\n' | sed 's/^fuzz_//' | sort)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built" >&2; exit 1; }
run_target() {
    local target=$1 work=build-fuzz/corpus/$1 seeds=()
    mkdir -p "$work"
    [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
    if build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/crash-$target- "$work" "${seeds[@]}" \
        >build-fuzz/$target.log 2>&1; then
        echo ok >build-fuzz/$target.status
    else
        echo crash >build-fuzz/$target.status
    fi
}
export -f run_target
export seconds
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target {}'

status=0
for target in "${targets[@]}"; do
    echo "== $target: $seconds s"
    if [ "$(cat build-fuzz/$target.status)" != ok ]; then
        status=1
        echo "   crash: see build-fuzz/$target.log"
    fi
    grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units|cov:' build-fuzz/$target.log | tail -n 2
done
exit $status
