#!/usr/bin/env bash
# Builds Kelvaro and starts it. The data folder DATEN/ beside the program is
# filled from data/DATEN/ without ever overwriting a file that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p build/DATEN
# A season the user keeps under a lower-case name counts as present too.
for f in data/DATEN/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  [ -n "$(find build/DATEN -maxdepth 1 -iname "$name" -print -quit)" ] || cp -n "$f" build/DATEN/
done
[ -f data/KELVARO.DOC ] && cp -n data/KELVARO.DOC build/ 2>/dev/null || true
cd build
exec ./kelvaro
