#!/usr/bin/env bash
# The memory check, in three parts:
#  1. the real build/kelvaro on a virtual X server (with a window manager), on
#     a copy of the bundled seasons, must stay below 80 MB resident at its
#     start screen;
#  2. every view opened and left 100 times (build/memory_loop, the program's
#     shell with scripted input) must not grow its resident size by more than
#     2 MB after a warm-up round;
#  3. valgrind over 3 rounds of that loop must report nothing "definitely" or
#     "indirectly lost" (nothing of Qt or fontconfig needs suppressing).
#   scripts/memory_check.sh [BUILD_DIR]     (default build/, a Release build)
# MEMORY_ROUNDS and MEMORY_VALGRIND_ROUNDS change the rounds.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
rounds=${MEMORY_ROUNDS:-100}
valgrind_rounds=${MEMORY_VALGRIND_ROUNDS:-3}
limit_kb=$((80 * 1024))
tolerance_kb=2048

work=$(mktemp -d)
xvfb=""
wm=""
program=""
cleanup() {
  for pid in $program $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "memory check: $*" >&2
  exit 1
}
# shellcheck source=virtual_desktop.sh
source "$source_dir/scripts/virtual_desktop.sh"

# --- 1. The start screen of the real program.
portable_program
title=$("$build/kelvaro-tool" info "$work/program/DATEN/1_25_26.DAT" | sed -n 's/^Titel: *//p')
[ -n "$title" ] || fail "kelvaro-tool info names no title"

start_virtual_desktop

(cd "$work/program" && HOME="$work/home" QT_QPA_PLATFORM=xcb exec ./kelvaro) >"$work/kelvaro.log" 2>&1 &
program=$!
window_named "$title" >/dev/null
# The start screen is drawn once the window shows; give it a moment to settle.
sleep 2
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program/status")
echo "memory check: start screen ${rss_kb} kB resident (limit ${limit_kb} kB)"
kill "$program"
wait "$program" 2>/dev/null || true
program=""
[ "$rss_kb" -lt "$limit_kb" ] || fail "the start screen takes ${rss_kb} kB, not below ${limit_kb} kB"

# --- 2. Every view opened and left, the resident size after each round.
QT_QPA_PLATFORM=offscreen "$build/memory_loop" "$rounds" "$tolerance_kb" ||
  fail "the views' loop grew or a view did not end on its keys"

# --- 3. No leak in our code over a short loop.
if [ "$valgrind_rounds" -gt 0 ]; then
  QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect --error-exitcode=3 \
    "$build/memory_loop" "$valgrind_rounds" 1000000 >"$work/valgrind.out" 2>&1 || {
    cat "$work/valgrind.out" >&2
    fail "valgrind reports memory lost"
  }
  grep -E "definitely lost|indirectly lost|ERROR SUMMARY" "$work/valgrind.out" | sed 's/^==[0-9]*== */memory check: valgrind: /'
fi
echo "memory check: passed"
