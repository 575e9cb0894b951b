# The desktop of the tests that drive the real program: a virtual X server of
# its own with a window manager, and a portable copy of the program with the
# bundled seasons in DATEN/ beside it, so that nothing of the user's display
# or data folder is touched. Sourced by tests/e2e/desktop_test.sh and
# scripts/memory_check.sh, which set `work` (a temporary folder), `build`,
# `source_dir` and a `fail` function first; the pids of the server and the
# window manager are left in `xvfb` and `wm` for their clean-up.

# The program and the bundled seasons copied into $work/program, with a home
# of its own in $work/home.
portable_program() {
  mkdir -p "$work/program/DATEN" "$work/home"
  cp "$build/kelvaro" "$work/program/"
  cp "$source_dir"/data/DATEN/*.DAT "$work/program/DATEN/"
}

# Xvfb on a free display (-displayfd names it) and openbox on it; DISPLAY is
# exported.
start_virtual_desktop() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=:$(head -n 1 "$work/display")
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
}

# Waits up to 20 s for a visible window whose title holds $1 and prints its id.
window_named() {
  for _ in $(seq 100); do
    local found
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  fail "no window \"$1\""
}
