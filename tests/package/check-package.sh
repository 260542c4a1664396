#!/usr/bin/env bash
# Builds the Debian package from a build directory and checks that its
# declared dependencies cover every library dpkg-shlibdeps finds for the
# program, plus what it loads without linking: Mesa's driver and the fonts.
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/kalverotinen_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names() { tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' -e 's/:any$//' | grep -v '^$' | sort -u; }
declared=$(echo "$depends" | names)

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/kalverotinen usr/share/applications/de.kalverotinen.Kalverotinen.desktop \
         usr/share/icons/hicolor/scalable/apps/kalverotinen.svg \
         usr/share/metainfo/de.kalverotinen.Kalverotinen.metainfo.xml usr/share/man/man1/kalverotinen.1 \
         usr/share/doc/kalverotinen/copyright usr/share/mime/packages/de.kalverotinen.Kalverotinen.xml \
         usr/share/kalverotinen/lessons/lektion-6.1.de.kalv.json; do
  [ -e "$work/root/$f" ] || { echo "package lacks $f"; exit 1; }
done

# dpkg-shlibdeps wants to run inside a source tree.
mkdir -p "$work/src/debian" && touch "$work/src/debian/control"
found=$(cd "$work/src" && dpkg-shlibdeps -O -e "$work/root/usr/bin/kalverotinen" 2>/dev/null \
        | sed -n 's/^shlibs:Depends=//p' | names)
status=0
for p in $found libgl1-mesa-dri fonts-liberation2 qt6-translations-l10n; do
  if ! grep -qx "$p" <<<"$declared"; then
    echo "not declared: $p"
    status=1
  fi
done
[ $status -eq 0 ] && echo "dependencies complete ($(wc -l <<<"$found") from shlibdeps)"
exit $status
