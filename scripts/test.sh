#!/usr/bin/env bash
# Builds Kelvaro and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# The printing tests read the PDF files they make with poppler's tools.
scripts/deps.sh poppler-utils
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
