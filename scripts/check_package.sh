#!/usr/bin/env bash
# Builds the Debian package of the build in BUILD_DIR with cpack, has
# lintian check it (no error allowed), unpacks it into a scratch root and
# checks that it is the whole program: the three programs, each answering
# --version with the one version of the package and its metadata, the
# manual, the bundled seasons, the desktop entry, the icons, the AppStream
# metadata, the manual pages and the bash completion.
#   scripts/check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: scripts/check_package.sh BUILD_DIR}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d /tmp/kelvaro-package-XXXXXX)
trap 'rm -rf "$root"' EXIT
status=0
fail() {
  echo "check_package: $*" >&2
  status=1
}

(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CPACK_PACKAGE_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
package=$build/kelvaro_${version}_amd64.deb
[ -f "$package" ] || { echo "check_package: $package was not built" >&2; exit 1; }
echo "check_package: $package"

[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6printsupport6 libc6; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

errors=$(lintian --fail-on none "$package" 2>/dev/null | grep '^E:' || true)
[ -z "$errors" ] || fail "lintian: $errors"

dpkg -x "$package" "$root"
usr=$root/usr
for f in bin/kelvaro bin/pellow bin/kelvaro-tool libexec/kelvaro/kelvaro-fetch; do
  [ -x "$usr/$f" ] || fail "$f is missing or not executable"
done
for f in lib/kelvaro/kelvaro-print.so share/kelvaro/KELVARO.DOC share/applications/kelvaro.desktop \
  share/icons/hicolor/scalable/apps/kelvaro.svg share/icons/hicolor/256x256/apps/kelvaro.png \
  share/metainfo/de.kelvaro.Kelvaro.metainfo.xml share/bash-completion/completions/kelvaro-tool \
  share/man/man1/kelvaro.1.gz share/man/man1/pellow.1.gz share/man/man1/kelvaro-tool.1.gz \
  share/doc/kelvaro/copyright share/doc/kelvaro/changelog.gz; do
  [ -f "$usr/$f" ] || fail "$f is missing"
done
bundled=$(find "$source/data/DATEN" -maxdepth 1 -name '*.DAT' | wc -l)
packed=$(find "$usr/share/kelvaro/DATEN" -maxdepth 1 -name '*.DAT' | wc -l)
[ "$bundled" -gt 0 ] && [ "$bundled" -eq "$packed" ] || fail "$packed of $bundled seasons in the package"
grep -qx "Exec=/usr/bin/kelvaro" "$usr/share/applications/kelvaro.desktop" ||
  fail "the desktop entry does not start /usr/bin/kelvaro"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/de.kelvaro.Kelvaro.metainfo.xml" ||
  fail "the metadata does not name version $version"

# The unpacked programs start from the scratch root.
for program in kelvaro-tool kelvaro pellow; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$program" --version 2>&1) || fail "$program --version failed"
  [ "$said" = "$program $version" ] || fail "$program --version says \"$said\""
done
exit $status
