#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a fresh prefix and checks that it is
# the whole desktop program: the three programs, the manual, the bundled
# seasons, the desktop entry naming the installed program and icon, the
# fetching helper of kelvaro-tool update, and that
# the installed kelvaro, started with an empty home folder, fills its data
# folder with the bundled seasons.
#   scripts/check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: scripts/check_install.sh BUILD_DIR}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/kelvaro-install-XXXXXX)
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
status=0
fail() {
  echo "check_install: $*" >&2
  status=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/kelvaro bin/pellow bin/kelvaro-tool libexec/kelvaro/kelvaro-fetch; do
  [ -x "$prefix/$f" ] || fail "$f is missing or not executable"
done
for f in lib/kelvaro/kelvaro-print.so share/kelvaro/KELVARO.DOC share/applications/kelvaro.desktop \
  share/icons/hicolor/scalable/apps/kelvaro.svg share/icons/hicolor/256x256/apps/kelvaro.png; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
cmp -s "$source/data/KELVARO.DOC" "$prefix/share/kelvaro/KELVARO.DOC" || fail "the installed manual differs"
bundled=$(find "$source/data/DATEN" -maxdepth 1 -name '*.DAT' | wc -l)
installed=$(find "$prefix/share/kelvaro/DATEN" -maxdepth 1 -name '*.DAT' | wc -l)
[ "$bundled" -gt 0 ] && [ "$bundled" -eq "$installed" ] || fail "$installed of $bundled seasons installed"

entry=$prefix/share/applications/kelvaro.desktop
grep -qx "Exec=$prefix/bin/kelvaro" "$entry" || fail "the desktop entry does not start $prefix/bin/kelvaro"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$icon" ] || fail "the desktop entry's icon $icon is missing"
grep -q '@' "$entry" && fail "the desktop entry holds an unreplaced @name@"

# The installed kelvaro-tool fetches through its installed helper: update
# makes a season from a source folder of the repository.
fetched=$work/fetched
mkdir -p "$fetched"
"$prefix/bin/kelvaro-tool" update 1 --season 25_26 --yes --data "$fetched" \
  --source "file://$source/data/openfootball/" >/dev/null 2>&1 || fail "the installed kelvaro-tool update failed"
[ -f "$fetched/1_25_26.DAT" ] || fail "the installed kelvaro-tool update made no season file"

# The first start with an empty home folder: the data folder is made and
# filled with every bundled season, then the program is ended.
home=$work/home
mkdir -p "$home"
data=$home/.local/share/kelvaro/DATEN
(cd "$work" && HOME=$home QT_QPA_PLATFORM=offscreen exec "$prefix/bin/kelvaro") >/dev/null 2>&1 &
program=$!
for _ in $(seq 200); do
  [ -f "$data/.angeboten" ] && break
  sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""
copied=$(find "$data" -maxdepth 1 -name '*.DAT' 2>/dev/null | wc -l)
[ "$copied" -eq "$bundled" ] || fail "the first start put $copied of $bundled seasons into $data"
exit $status
