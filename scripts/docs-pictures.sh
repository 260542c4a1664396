#!/usr/bin/env bash
# Redraws the README's pictures under docs/ with the program's own
# --snapshot and shrinks them losslessly. Run after a change to a scene.
#   bash scripts/docs-pictures.sh [PRESET]   (default: release; any preset
#                                             draws the same pixels)
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
bash scripts/install-deps.sh --docs
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
program=./build/$preset/app/kalverotinen

# name, then the options that set the scene up
pictures=(
  "beispiel-6.1         --example 6.1"
  "beispiel-6.1-value1  --example 6.1 --value1 1"
  "beispiel-6.2         --example 6.2 --motion all --angle 35 --paused"
  "beispiel-6.3         --example 6.3"
  "beispiel-6.3-value1  --example 6.3 --value1 -40"
  "beispiel-6.4         --example 6.4"
  "beispiel-6.4-value1  --example 6.4 --value1 1"
  "beispiel-6.5         --example 6.5"
  "beispiel-6.5-value1  --example 6.5 --value1 1"
)

run() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

mkdir -p docs
for entry in "${pictures[@]}"; do
  read -r name options <<<"$entry"
  # shellcheck disable=SC2086  # the options are separate words on purpose
  run "$program" $options --size 800x625 --snapshot "docs/$name.png"
done
# "Vergleichen": 6.1 with and without the depth test, side by side.
run "$program" --example 6.1 --compare "--value1 1" --size 1200x500 --snapshot docs/vergleich-6.1.png
# The text sizes at a 1024x768 projector, on the example with the longest lines.
for percent in 100 150 200; do
  run "$program" --example 6.4 --text-size "$percent" --size 1024x768 --snapshot "docs/textgroesse-$percent.png"
done
# The class chart of thirty generated result files, drawn by the test that
# checks it (the default preset builds the tests; release does not).
cmake --preset default >/dev/null
cmake --build --preset default --target lesson_window_tests calls_window_tests
KALVEROTINEN_CLASS_CHART_FIGURE="$PWD/docs/klassenergebnis.png" \
  run ./build/default/tests/lesson_window_tests --gtest_filter='ClassChartTest.ThirtyResults*' >/dev/null
# The calls pane beside 6.3 with its clear depth typed as 0.976, by the test that does it.
KALVEROTINEN_CALLS_FIGURE="$PWD/docs/gl-aufrufe.png" \
  run ./build/default/tests/calls_window_tests --gtest_filter='*TypingTheClearDepth*' >/dev/null
optipng -quiet -o5 -strip all docs/*.png
du -ch docs/*.png | tail -1
