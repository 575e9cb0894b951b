#!/usr/bin/env bash
# Builds Kelvaro and starts it. The data folder DATEN/ beside the program is
# filled from data/DATEN/ without ever overwriting a file that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p build/DATEN
cp -n data/DATEN/* build/DATEN/ 2>/dev/null || true
[ -f data/KELVARO.DOC ] && cp -n data/KELVARO.DOC build/ 2>/dev/null || true
cd build
exec ./kelvaro
