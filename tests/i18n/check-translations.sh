#!/usr/bin/env bash
# Fails when a text of the program has no English: runs lupdate over the
# sources into a copy of the catalogue and looks for unfinished or missing
# translations (a text changed in the code shows up as a new, unfinished one).
set -euo pipefail
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/app/i18n/kalverotinen_en.ts" "$work/check.ts"
(cd "$source_dir" && "$lupdate" -locations none -no-obsolete app render scenes drawtools tools \
  -ts "$work/check.ts" >"$work/lupdate.log" 2>&1) || { cat "$work/lupdate.log"; exit 1; }
unfinished=$(grep -c 'type="unfinished"' "$work/check.ts" || true)
empty=$(grep -c '<translation></translation>\|<translation/>' "$work/check.ts" || true)
if [ "$unfinished" -ne 0 ] || [ "$empty" -ne 0 ]; then
  echo "texts without English ($unfinished unfinished, $empty empty); run scripts/update-translations.sh and translate:"
  grep -B2 'type="unfinished"\|<translation></translation>\|<translation/>' "$work/check.ts" | grep '<source>' || true
  exit 1
fi
echo "every text has its English"
