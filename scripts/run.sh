#!/usr/bin/env bash
# Builds Kelvaro and starts it. The data folder DATEN/ beside the program is
# offered each season of data/DATEN/ once, as the program offers them to the
# user's data folder: a season never offered is copied unless a file of that
# name (in any letter case) is already there, and its name goes into the
# hidden list DATEN/.angeboten. A season deleted from DATEN/ stays deleted;
# no file already there is ever overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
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
[ -f data/KELVARO.DOC ] && cp -n data/KELVARO.DOC build/ 2>/dev/null || true
cd build
exec ./kelvaro
