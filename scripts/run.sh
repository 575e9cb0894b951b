#!/usr/bin/env bash
# Builds Kelvaro and starts it, with DATEN/ beside the program filled by
# scripts/fill_data.sh. The manual viewer reads data/KELVARO.DOC, which the
# program finds beside build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
scripts/fill_data.sh
cd build
exec ./kelvaro
