#!/usr/bin/env bash
# Fills build/DATEN/, the data folder beside the built program, from
# data/DATEN/ as the program fills the user's data folder: each bundled season
# is offered once. A season never offered is copied unless a file of that name
# (in any letter case) is already there, and its name goes into the hidden
# list DATEN/.angeboten. A season deleted from DATEN/ stays deleted; no file
# already there is ever overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/DATEN
list=build/DATEN/.angeboten
offered=()
for f in data/DATEN/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  [ -f "$list" ] && grep -qixF -- "$name" "$list" && continue
  if [ -z "$(find build/DATEN -maxdepth 1 -iname "$name" -print -quit)" ]; then
    # Copied under a hidden name first, so an interrupted run leaves no half season.
    cp "$f" "build/DATEN/.kelvaro-copy" && mv "build/DATEN/.kelvaro-copy" "build/DATEN/$name"
  fi
  offered+=("$name")
done
if [ ${#offered[@]} -gt 0 ]; then
  { [ -f "$list" ] && cat "$list"; printf '%s\n' "${offered[@]}"; } > "$list.neu"
  mv "$list.neu" "$list"
fi
