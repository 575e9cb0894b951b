#!/usr/bin/env bash
# Builds Kelvaro and starts it, with DATEN/ beside the program filled by
# scripts/fill_data.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
scripts/fill_data.sh
[ -f data/KELVARO.DOC ] && cp -n data/KELVARO.DOC build/ 2>/dev/null || true
cd build
exec ./kelvaro
