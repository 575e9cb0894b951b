#!/usr/bin/env bash
# Times the program's start-up to its first drawn window beside a minimal Qt
# Widgets window, with both resident sizes, on a virtual X server
# (build/kelvaro_bench --benchmark_filter=StartUpAgainstMinimalWindow), and
# beside the same window the floor's window under the program's menu bar
# (MenuWindowAgainstMinimalWindow). The program starts with an empty home
# folder, after a warm-up start that fills its data folder.
#   scripts/startup_bench.sh [BUILD_DIR]
set -euo pipefail
"$(dirname "$0")/deps.sh" xvfb x11-utils
build=$(cd "${1:-build}" && pwd)
home=$(mktemp -d /tmp/kelvaro-startup-XXXXXX)
export DISPLAY=:${STARTUP_BENCH_DISPLAY:-74}
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.2
done
export HOME=$home
unset QT_QPA_PLATFORM
"$build/kelvaro_startup_probe" >/dev/null 2>&1 || true
"$build/kelvaro_bench" --benchmark_filter='(StartUp|MenuWindow)AgainstMinimalWindow' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
