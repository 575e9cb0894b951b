#!/usr/bin/env bash
# Builds Kelvaro and runs every test. With --sanitize the whole suite runs a
# second time in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# With --long the suite's long mode runs too: the backtest of the forecast
# over every complete bundled season (KELVARO_LONG_TESTS=1).
set -euo pipefail
if [ "${1:-}" = "--long" ]; then export KELVARO_LONG_TESTS=1; fi
cd "$(dirname "$0")/.."
# The printing tests read the PDF files they make with poppler's tools.
scripts/deps.sh poppler-utils
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
if [ "${1:-}" = "--sanitize" ]; then
  scripts/build.sh --sanitize
  (cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$(nproc)")
fi
