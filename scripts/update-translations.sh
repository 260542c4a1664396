#!/usr/bin/env bash
# Brings the English catalogue's source texts up to date with the code.
# New texts arrive unfinished: give them their English in app/i18n/kalverotinen_en.ts
# (Qt Linguist or an editor); the translations_complete test fails until then.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -locations none -no-obsolete -source-language de_DE -target-language en_US \
  app render scenes drawtools tools files prefs export cli lessons headless panes -ts app/i18n/kalverotinen_en.ts
