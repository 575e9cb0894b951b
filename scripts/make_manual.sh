#!/usr/bin/env bash
# Writes the manual data/KELVARO.DOC, which the viewer pellow shows, from its
# UTF-8 source data/manual/KELVARO.txt: DOS code page 850 with CR LF line
# ends. Stops when a line is longer than 80 characters or a character has no
# place in code page 850, so the manual always fits the viewer's page.
set -euo pipefail
cd "$(dirname "$0")/.."
source=data/manual/KELVARO.txt
target=data/KELVARO.DOC
long=$(awk 'length($0) > 80 { print FILENAME ":" NR ": " length($0) " characters" }' "$source")
if [ -n "$long" ]; then
  echo "$long" >&2
  exit 1
fi
iconv -f UTF-8 -t CP850 "$source" | sed 's/$/\r/' > "$target.neu"
mv "$target.neu" "$target"
echo "make_manual: $target written"
