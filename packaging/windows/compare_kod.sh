#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs vakro-kod.exe under Wine and the Linux vakro-kod on the same inputs and compares them byte
# for byte: standard output, standard error and exit status. Both print LF line ends.
#   compare_kod.sh LINUX_VAKRO_KOD WINDOWS_VAKRO_KOD_EXE
set -uo pipefail
linux=$1
windows=$2
wine=${VAKRO_WINE:-wine}
export LC_ALL=C.UTF-8 WINEDEBUG=-all
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A parts list whose file name has Turkish letters; both programs run in its folder.
printf 'R1 4k7\nR2 sarı mor kırmızı altın\n' >"$tmp/dirençler.txt"
cd "$tmp"

# Each case: the arguments, one per line; a line "<" then the rest is standard input.
cases=(
    $'renk\nsarı\nmor\nkırmızı\naltın'
    $'renk\nSARI\nMOR\nKIRMIZI\nALTIN'
    $'renk\nkirmizi\nkirmizi\nkahverengi\ngumus'
    $'renk\nkahverengi\nsiyah\nsiyah\nkırmızı\nkahverengi'
    $'deger\n--bant\n5\n4k75'
    $'deger\n4k75'
    $'seri\nE24\n3,2k'
    $'smd\n01C'
    $'kondansator\n104K'
    $'smd\n--json\n<\n472\n4R7\n4x7'
    $'renk\n<\nsarı mor kırmızı altın\nyeşil mavi turuncu gümüş\nmor mor mor'
    $'renk\nçürük'
    $'liste\ndirençler.txt'
    $'--help'
    $'--version'
)
run_windows() {
    "$wine" "$windows" "${args[@]}" <"$tmp/in" >"$tmp/windows.out" 2>"$tmp/windows.err"
    status=$?
}

failed=0
for i in "${!cases[@]}"; do
    args=()
    input=""
    reading=false
    while IFS= read -r line; do
        if $reading; then
            input+="$line"$'\n'
        elif [ "$line" = "<" ]; then
            reading=true
        else
            args+=("$line")
        fi
    done <<<"${cases[$i]}"
    printf '%s' "$input" >"$tmp/in"
    "$linux" "${args[@]}" <"$tmp/in" >"$tmp/linux.out" 2>"$tmp/linux.err"
    echo "status $?" >>"$tmp/linux.err"
    run_windows
    # vakro-kod says why whenever it fails, so a failure with no word at all is Wine not starting
    # the program (seen once in many hundred runs): such a run is tried once more, and told.
    if [ "$status" -ne 0 ] && [ ! -s "$tmp/windows.out" ] && [ ! -s "$tmp/windows.err" ]; then
        echo "Wine ran vakro-kod ${args[*]} with no output and status $status; once more"
        run_windows
    fi
    echo "status $status" >>"$tmp/windows.err"
    if cmp -s "$tmp/linux.out" "$tmp/windows.out" && cmp -s "$tmp/linux.err" "$tmp/windows.err"; then
        echo "same: vakro-kod ${args[*]}"
    else
        echo "DIFFERENT: vakro-kod ${args[*]}"
        diff "$tmp/linux.out" "$tmp/windows.out" | head -n 20
        diff "$tmp/linux.err" "$tmp/windows.err" | head -n 20
        failed=$((failed + 1))
    fi
done
echo "vakro-kod.exe under Wine: $((${#cases[@]} - failed)) of ${#cases[@]} cases as on Linux"
[ $failed -eq 0 ]
