#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads:
# the menu entry, the AppStream description, the icon and the manual page,
# which must list every option the program's help lists, the licence, and a
# screenshot that names one of the README's pictures.
#   check-installed-tree.sh BUILD_DIR
set -euo pipefail
build=$1
docs=$(cd "$(dirname "$0")/../../docs" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=de.kalverotinen.Kalverotinen
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/kalverotinen.svg
man=$prefix/share/man/man1/kalverotinen.1
copyright=$prefix/share/doc/kalverotinen/copyright

for f in "$prefix/bin/kalverotinen" "$desktop" "$metainfo" "$icon" "$man" "$copyright"; do
  [ -e "$f" ] || { echo "missing: ${f#"$prefix"/}"; exit 1; }
done
desktop-file-validate "$desktop"
grep -qx 'Icon=kalverotinen' "$desktop" || { echo "the desktop entry names no icon"; exit 1; }
appstreamcli validate --no-net "$metainfo"
version=$("$prefix/bin/kalverotinen" --version)
grep -q "<release version=\"${version#kalverotinen }\"" "$metainfo" || { echo "metainfo lacks release ${version}"; exit 1; }

grep -q '^MIT License' "$copyright" || { echo "copyright is not the MIT licence"; exit 1; }

# The screenshot's address ends in a picture the docs/ folder has.
screenshot=$(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$metainfo")
[ -n "$screenshot" ] || { echo "metainfo has no screenshot"; exit 1; }
[ -f "$docs/${screenshot##*/}" ] || { echo "screenshot $screenshot is not a picture in docs/"; exit 1; }

# The lesson files' type: valid for the MIME database, taking *.kalv.json
# before plain JSON, and named by the desktop entry; the built-in lessons
# (one per example and language) beside it.
mime=$prefix/share/mime/packages/$id.xml
[ -f "$mime" ] || { echo "missing: share/mime/packages/$id.xml"; exit 1; }
xmllint --noout "$mime"
type=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$mime")
grep -qx "MimeType=$type;" "$desktop" || { echo "the desktop entry does not name $type"; exit 1; }
update-mime-database "$prefix/share/mime"
grep -q "^60:$type:\*\.kalv\.json$" "$prefix/share/mime/globs2" || { echo "*.kalv.json is not $type"; exit 1; }
lessons=$(find "$prefix/share/kalverotinen/lessons" -name '*.kalv.json' | wc -l)
[ "$lessons" -eq 10 ] || { echo "$lessons built-in lessons installed, not 10"; exit 1; }

# Every option in the help appears in the manual page. The page is read
# once: grep -q stopping early would end a pipe's writer with SIGPIPE,
# which pipefail turns into a failure.
page=$(sed 's/\\-/-/g' "$man")
missing=0
for option in $("$prefix/bin/kalverotinen" --help | grep -o -- '--[a-z0-9]*' | sort -u); do
  if [[ $page != *"$option"* ]]; then
    echo "manual page lacks $option"
    missing=1
  fi
done
[ $missing -eq 0 ]
echo "installed tree valid"
