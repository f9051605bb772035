# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for vakro-kod: forms (with their Turkish spellings), each form's own options,
# colour names in Turkish, plain ASCII and English, series names after seri, and file names
# (blanks and all) where a file is read.
# File names one a line, so that a blank stays inside its name; readline quotes them.
_vakro_kod_files() {
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -- "$1"))
}

_vakro_kod() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # Each form, under both its spellings, with its own options, and the options that take a
    # value: as vakro-kod's table of forms has them (test_cli compares the two).
    local -A forms=(
        [renk]=""
        [deger]="--bant --tolerans --tk"
        [değer]="--bant --tolerans --tk"
        [seri]=""
        [smd]="--kodla"
        [kondansator]="--kodla"
        [kondansatör]="--kodla"
        [bobin]=""
        [smdkond]="--kodla"
        [tantal]=""
        [dielektrik]=""
        [smdbobin]="--kodla"
        [askeribobin]=""
        [birlesim]="--seri --stok --tolerans --en-cok --haric --ilk"
        [birleşim]="--seri --stok --tolerans --en-cok --haric --ilk"
        [bolucu]="--giris --cikis --oran --seri --stok --tolerans --empedans --ilk"
        [bölücü]="--giris --cikis --oran --seri --stok --tolerans --empedans --ilk"
        [liste]="--seri --stok"
    )
    local valued="--bant --tolerans --tk --seri --stok --en-cok --haric --ilk --giris --cikis --oran
        --empedans"
    local form="" at=0 i w
    # The form is the first word that is neither an option nor an option's value.
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        case $w in
            -*) [[ " $valued " == *[[:space:]]$w[[:space:]]* ]] && ((i++)) ;;
            *) form=$w at=$i && break ;;
        esac
    done
    case $prev in
        --bant) COMPREPLY=($(compgen -W "4 5 6" -- "$cur")) && return ;;
        --tolerans) COMPREPLY=($(compgen -W "F G W P D C B A J K M" -- "$cur")) && return ;;
        --tk) COMPREPLY=($(compgen -W "250 100 50 25 20 15 10 5 1" -- "$cur")) && return ;;
        --seri) COMPREPLY=($(compgen -W "E3 E6 E12 E24 E48 E96 E192" -- "$cur")) && return ;;
        --en-cok) COMPREPLY=($(compgen -W "1 2 3 4" -- "$cur")) && return ;;
        --stok) _vakro_kod_files "$cur" && return ;;
        --giris | --cikis | --oran | --empedans | --haric | --ilk) return ;;
    esac
    if [ -z "$form" ]; then
        COMPREPLY=($(compgen -W "${!forms[*]} --json --help --version" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--json --help ${forms[$form]}" -- "$cur"))
        return
    fi
    case $form in
        renk | bobin | askeribobin)
            COMPREPLY=($(compgen -W "siyah kahverengi kırmızı turuncu sarı yeşil mavi mor gri
                beyaz altın gümüş renksiz pembe kirmizi sari yesil altin gumus black brown red
                orange yellow green blue violet purple grey gray white gold silver none pink" \
                -- "$cur")) ;;
        seri)
            # The series comes first among the inputs, whatever options stand before it.
            local inputs=0
            for ((i = at + 1; i < COMP_CWORD; i++)); do
                case ${COMP_WORDS[i]} in -*) ;; *) ((inputs++)) ;; esac
            done
            [ "$inputs" -eq 0 ] && COMPREPLY=($(compgen -W "E3 E6 E12 E24 E48 E96 E192" -- "$cur")) ;;
        dielektrik) COMPREPLY=($(compgen -W "X7R X5R X6S X7S X8R Y5V Y5U Z5U C0G NP0" -- "$cur")) ;;
        liste) _vakro_kod_files "$cur" ;;
    esac
}
complete -F _vakro_kod vakro-kod
