#!/usr/bin/env bash
# Completes command lines of kelvaro-tool with its bash completion, as bash
# does on TAB, and checks what is offered: commands, options and their
# values as the tool's help lists them, league codes, season files.
#   tests/packaging/completion_test.sh COMPLETION_FILE KELVARO_TOOL
set -uo pipefail
completion=${1:?usage: completion_test.sh COMPLETION_FILE KELVARO_TOOL}
tool=${2:?}
source "$completion"
status=0

folder=$(mktemp -d /tmp/kelvaro-completion-XXXXXX)
trap 'rm -rf "$folder"' EXIT
touch "$folder/1_19_20.DAT" "$folder/rs_99_00.dat" "$folder/notes.txt"
mkdir "$folder/DATEN"
cd "$folder"

# What the completion offers for LINE, the cursor at its end; a line ending
# in a blank completes an empty word. "=" stands alone as bash splits it.
offers() {
  local line=$1
  read -r -a COMP_WORDS <<<"${line//=/ = }"
  COMP_WORDS[0]=$tool
  [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _kelvaro_tool
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

# line | offered (each) | not offered (each)
while IFS='|' read -r line wanted unwanted; do
  got=" $(offers "$line")"
  for w in $wanted; do
    [[ $got == *" $w "* ]] || { echo "\"$line\": $w not offered, got:$got" >&2; status=1; }
  done
  for w in $unwanted; do
    [[ $got == *" $w "* ]] && { echo "\"$line\": $w offered, got:$got" >&2; status=1; }
  done
done <<'CASES'
kelvaro-tool |table alltime update --version --help|
kelvaro-tool ta|table|alltime
kelvaro-tool help f|form forecast fixtures|table
kelvaro-tool table 1_19_20.DAT --|--format --matchday --recent --out|--league
kelvaro-tool table 1_19_20.DAT --format |ascii csv json total-html|text
kelvaro-tool form x.DAT --format=|text tsv|csv
kelvaro-tool alltime --view |0 1 2|
kelvaro-tool alltime |1 2 3 RN RS F1 A1|1_19_20.DAT
kelvaro-tool ratings --league R|RN RW RS RO|1
kelvaro-tool import notes.txt --league |1 RN|
kelvaro-tool import |notes.txt DATEN|1_19_20.DAT
kelvaro-tool info |1_19_20.DAT rs_99_00.dat DATEN|notes.txt
kelvaro-tool resave 1_19_20.DAT |1_19_20.DAT rs_99_00.dat|notes.txt
kelvaro-tool table --format csv |1_19_20.DAT|csv
kelvaro-tool update --yes |RN 3|--yes
kelvaro-tool alltime 1 --data |DATEN|1_19_20.DAT
kelvaro-tool table 1_19_20.DAT --matchday ||1_19_20.DAT --format
kelvaro-tool forecast 1_19_20.DAT --|--matchday --data --runs --seed --format|--league
kelvaro-tool forecast 1_19_20.DAT --matchday ||1_19_20.DAT --format
CASES
exit $status
