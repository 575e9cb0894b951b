#!/usr/bin/env bash
# Takes screenshots of the start screen, the matchday view, the table view,
# the all-time table, the position curve, the forecast's table and heat map,
# the cross table, the runs, the matchday and goal statistics, the form table with its parameter
# dialog, the form curve, the scorer list (with
# three players entered), the retrospectives of a matchday and of a pairing
# and the season history of a team at the scale factors 1, 1.25 and 2 and in
# a maximised window, on a virtual X server, to see that text and lines are
# drawn sharp at every size; then the manual viewer, opened with
# "Hilfe > Anleitung", at its first page and after End.
#   scripts/screenshots.sh FOLDER
# Writes FOLDER/<setting>-<screen>.png, setting 1, 1.25, 2 or max, and
# FOLDER/manual-start.png, FOLDER/manual-end.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/screenshots.sh FOLDER}
mkdir -p "$out"
out=$(cd "$out" && pwd)

scripts/deps.sh xvfb openbox xdotool imagemagick x11-apps
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target kelvaro pellow >/dev/null
scripts/fill_data.sh

export DISPLAY=:${SCREENSHOTS_DISPLAY:-71}
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=""
viewer=""
wm=""
cleanup() {
  for pid in $viewer $program $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.2
done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

shoot() {
  sleep 1.5
  xwd -root -silent | convert xwd:- "$out/$1.png"
  echo "screenshots: $out/$1.png"
}

# A dialog by its title, on its own: a capture of the root window shows a
# dialog of this X server as a black box.
shoot_window() {
  sleep 1.5
  xwd -id "$(xdotool search --sync --name "$2" | head -n 1)" -silent | convert xwd:- "$out/$1.png"
  echo "screenshots: $out/$1.png"
}

for setting in 1 1.25 2 max; do
  scale=$setting
  [ "$setting" = max ] && scale=1
  (cd build && QT_SCALE_FACTOR=$scale exec ./kelvaro) >/dev/null 2>&1 &
  program=$!
  window=$(xdotool search --sync --onlyvisible --classname kelvaro | head -n 1)
  if [ "$setting" = max ]; then
    xdotool windowstate --add MAXIMIZED_VERT,MAXIMIZED_HORZ "$window" 2>/dev/null ||
      xdotool windowsize "$window" 100% 100%
  fi
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  shoot "$setting-start"
  # Spiele > Spielplan
  xdotool key --delay 300 alt+s s
  shoot "$setting-matchday"
  xdotool key Escape
  sleep 0.5
  # Tabelle > aktuelle > anzeigen (the menu opens on its first entry, "aktuelle")
  xdotool key --delay 300 alt+t Right a
  shoot "$setting-table"
  xdotool key Escape
  sleep 0.5
  # Tabelle > ewige > berechnen: the all-time table over every stored season
  xdotool key --delay 300 alt+t Down Right e
  shoot "$setting-alltime"
  xdotool key Escape
  sleep 0.5
  # Tabelle > Diagramm: the position curve of the first game of the next matchday
  xdotool key --delay 300 alt+t d
  shoot "$setting-curve"
  xdotool key Escape
  sleep 0.5
  # Tabelle > Prognose: the forecast's table once the runs are done, then
  # its heat map ("+"), left with X
  xdotool key --delay 300 alt+t p
  sleep 2
  shoot "$setting-forecast"
  xdotool key plus
  shoot "$setting-forecast-map"
  xdotool key x
  sleep 0.5
  # Tabelle > Kreuztabelle: every result of the season, home team by away
  # team, left with X
  xdotool key --delay 300 alt+t k
  shoot "$setting-crosstable"
  xdotool key x
  sleep 0.5
  # Spiele > Serien: the runs of every team, left with X
  xdotool key --delay 300 alt+s e
  shoot "$setting-runs"
  xdotool key x
  sleep 0.5
  # Spiele > Diagramm: the matchday statistics, left with X
  xdotool key --delay 300 alt+s d
  shoot "$setting-matchday-stats"
  xdotool key x
  sleep 0.5
  # Tore > Diagramm: the goal statistics, left with any key
  xdotool key --delay 300 alt+o d
  shoot "$setting-goal-stats"
  xdotool key x
  sleep 0.5
  # Rückblick > Spieltag: the next matchday's pairings in every stored season
  # (Enter presses "OK" of the matchday picker), left with X
  xdotool key --delay 300 alt+r s
  sleep 0.5
  xdotool key Return
  shoot "$setting-retro-matchday"
  xdotool key x
  sleep 0.5
  # Rückblick > Begegnung: the first two teams of the team picker (Enter
  # presses the button with the focus, Tab moves it on), left with ESC
  xdotool key --delay 300 alt+r b
  sleep 0.5
  xdotool key Return
  sleep 0.5
  xdotool key --delay 300 Tab Return
  shoot "$setting-retro-pairing"
  xdotool key Escape
  sleep 0.5
  # Rückblick > Jahresbilanz: the first team's seasons; ESC asks for another
  # team, and ESC in the team picker leaves
  xdotool key --delay 300 alt+r j
  sleep 0.5
  xdotool key Return
  shoot "$setting-team-history"
  xdotool key Escape
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  # Spiele > Formbilanz, its parameter dialog ("P") and the form curve ("F")
  xdotool key --delay 300 alt+s f
  shoot "$setting-form"
  xdotool key p
  shoot_window "$setting-formdialog" "Parameter zur Formberechnung"
  xdotool key Escape
  sleep 0.5
  xdotool key f
  shoot "$setting-formcurve"
  # The first ESC goes back from the curve to the form table, the second
  # leaves the table
  xdotool key Escape
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  # Tore > Torschützen: three players entered through the player dialog
  # (Tab goes on to the club list, each Down picks the next club, Enter
  # presses "OK"), one goal more for the last, the list sorted
  xdotool key --delay 300 alt+o t
  clubs=1
  for name in Meier Schulze Kowalski; do
    xdotool key --delay 300 n
    sleep 0.5
    xdotool type --delay 50 "$name"
    xdotool key --delay 300 Tab
    for _ in $(seq "$clubs"); do xdotool key --delay 100 Down; done
    clubs=$((clubs + 2))
    xdotool key --delay 300 Return
    sleep 0.3
  done
  xdotool key --delay 200 plus plus r
  shoot "$setting-scorers"
  xdotool key Escape
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=""
done

# Hilfe > Anleitung starts the manual viewer beside the program; the viewer
# is found by its title and ended with its menu's "Ende" (Alt+E).
(cd build && exec ./kelvaro) >/dev/null 2>&1 &
program=$!
window=$(xdotool search --sync --onlyvisible --classname kelvaro | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 1
xdotool key --delay 300 alt+h a
manual=$(xdotool search --sync --onlyvisible --name "ANLEITUNG: KELVARO" | head -n 1)
viewer=$(xdotool getwindowpid "$manual" 2>/dev/null || true)
xdotool windowactivate --sync "$manual" 2>/dev/null || true
shoot_window manual-start "ANLEITUNG: KELVARO"
xdotool key End
shoot_window manual-end "ANLEITUNG: KELVARO"
xdotool key --delay 300 alt+e
sleep 1
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""
viewer=""
