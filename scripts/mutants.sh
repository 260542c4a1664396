#!/usr/bin/env bash
# Mutation check: does the test suite notice when the picture is wrong, or
# when a tool tells the learner something false?
# Applies each deliberate fault below, one at a time, to a copy of the
# source, builds it, runs the suite (all but the long soak test) and
# reports which faults no test caught. Every fault must be caught; the
# script exits 1 otherwise. It builds once per fault, so it is not part
# of CI: run it when the tests, the frame code or the tools change.
#
#   bash scripts/mutants.sh [NAME_FILTER [TEST_REGEX]]
#
# NAME_FILTER picks the faults whose names match it (an extended regular
# expression, so a plain part of a name will do); TEST_REGEX runs
# only the tests it matches (ctest -R) for the baseline and each fault, a
# shortcut when the tests that should catch a fault are known.
#
# KALV_MUTANTS_DIR sets where the copy is built; below ccache's base_dir
# (the build directory, say) its compiles hit the cache.
#
# Needs the test packages (scripts/install-deps.sh --tests); starts a
# private X display when DISPLAY is unset.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${KALV_MUTANTS_DISPLAY:-}" ]; then
  bash scripts/install-deps.sh --tests
  # A display number of its own: concurrent xvfb-run -a calls race for the first free one.
  exec env KALV_MUTANTS_DISPLAY=1 xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
filter=${1:-}
tests=${2:-}

# name | file | exact text | replacement ("\n" is a line break)
mutants=(
  "light-above-the-scene|drawtools/Colors.h|Light1Position{0.0f, 0.0f, 30.0f, 0.0f}|Light1Position{0.0f, 30.0f, 0.0f, 0.0f}"
  "darker-red-material|drawtools/Colors.h|MatRed{1.0f, 0.3f, 0.3f, 1.0f}|MatRed{0.8f, 0.2f, 0.2f, 1.0f}"
  "tori-tessellated-10x10|scenes/DepthExamples.cpp|gl.SolidTorus(0.6, 2.0, 100, 100)|gl.SolidTorus(0.6, 2.0, 10, 10)"
  "light-ambient-black|render/FixedSetup.cpp|glLightfv(GL_LIGHT1, GL_AMBIENT, MatWhite.data())|glLightfv(GL_LIGHT1, GL_AMBIENT, MatBlack.data())"
  "tori-tube-radius-0.8|scenes/DepthExamples.cpp|gl.SolidTorus(0.6, 2.0|gl.SolidTorus(0.8, 2.0"
  "6.4-line-swapped|scenes/CullingExamples.cpp|block.Line(fonts.FontBase15, kEven, -5, -11);|block.Line(fonts.FontBase15, kSphere, -5, -11);"
  "shininess-64|scenes/DepthExamples.cpp|gl.Materialf(GL_FRONT, GL_SHININESS, 128.0f)|gl.Materialf(GL_FRONT, GL_SHININESS, 64.0f)"
  "field-of-view-45|render/Frame.cpp|gl.Perspective(50.0,|gl.Perspective(45.0,"
  "6.5-title-moved|scenes/CullingExamples.cpp|block.Line(fonts.FontBase15, kTitle, -4.5, -8);|block.Line(fonts.FontBase15, kTitle, -4.5, -8.2);"
  "calls-ignore-their-column|drawtools/TextBlock.cpp|            if (dx != 0.0f)|            if (false)"
  "heads-wrap-before-closing-up|drawtools/TextLayout.cpp|    CloseGaps(rows, lines, right, margin);\n|"
  "axes-y-darker-green|drawtools/Axes.cpp|gl.Color3f(0.0f, 1.0f, 0.0f);|gl.Color3f(0.0f, 0.8f, 0.0f);"
  "axes-y-shorter|render/Frame.cpp|DrawAxes(5.0f, 5.0f, 5.0f, 2.0f, gl)|DrawAxes(5.0f, 4.0f, 5.0f, 2.0f, gl)"
  "axes-keep-their-line-width|drawtools/Axes.cpp|    gl.LineWidth(savedWidth);\n|"
  "church-towers-lower|drawtools/Church.cpp|constexpr float TH = 8.0f;|constexpr float TH = 7.0f;"
  "church-roofs-grey|drawtools/Church.cpp|    UseColour(gl, RoofRed);|    UseColour(gl, WallGrey);"
  "6.5-cull-modes-swapped|scenes/CullingExamples.cpp|gl.CullFace(IsOdd(state.Value1) ? GL_FRONT : GL_BACK);|gl.CullFace(IsOdd(state.Value1) ? GL_BACK : GL_FRONT);"
  "6.4-odd-culls-back-only|scenes/CullingExamples.cpp|IsOdd(state.Value1) ? GL_FRONT_AND_BACK : GL_FRONT|IsOdd(state.Value1) ? GL_BACK : GL_FRONT"
  "6.5-culling-not-carried|scenes/CullingExamples.cpp|    DrawChurch(GL_POLYGON, fonts.Marker, gl);\n    gl.PopMatrix();\n|    DrawChurch(GL_POLYGON, fonts.Marker, gl);\n    gl.PopMatrix();\n    gl.Disable(GL_CULL_FACE);\n"
  "6.1-depth-parity-swapped|scenes/DepthExamples.cpp|    if (IsOdd(state.Value1))\n        gl.Disable(GL_DEPTH_TEST);|    if (!IsOdd(state.Value1))\n        gl.Disable(GL_DEPTH_TEST);"
  "clear-depth-base-0.97|scenes/DepthExamples.cpp|* 0.0001 + 0.98;|* 0.0001 + 0.97;"
  "clear-depth-ignores-value1|scenes/DepthExamples.cpp|    gl.ClearDepth(d);|    gl.ClearDepth(0.98);"
  "6.2-keeps-the-right-pair-depth-tested|scenes/DepthExamples.cpp|    gl.Disable(GL_DEPTH_TEST);\n\n    gl.PushMatrix();\n    gl.Translatef(4.5f|    gl.PushMatrix();\n    gl.Translatef(4.5f"
  # What the tools say and what the window and the command line take in.
  "history-facings-swapped|tools/history/PixelHistory.cpp|one.stencil == n ? Facing::Front : Facing::Back;|one.stencil == n ? Facing::Back : Facing::Front;"
  "depth-marker-grey|tools/depth/DepthView.h|kClearMarkerColour = qRgb(40, 150, 255)|kClearMarkerColour = qRgb(128, 128, 128)"
  "english-on-off-swapped|app/i18n/kalverotinen_en.ts|<source>an</source>\n        <translation>on</translation>\n    </message>\n    <message>\n        <source>aus</source>\n        <translation>off</translation>|<source>an</source>\n        <translation>off</translation>\n    </message>\n    <message>\n        <source>aus</source>\n        <translation>on</translation>"
  "still-picture-ignores-the-tools|tools/StillPicture.cpp|a.devicePixelRatio == b.devicePixelRatio && a.tools == b.tools &&|a.devicePixelRatio == b.devicePixelRatio &&"
  "still-picture-ignores-the-axes|tools/StillPicture.cpp|a.AxesVisible == b.AxesVisible && |"
  "window-history-of-the-mirrored-pixel|tools/history/HistoryTool.cpp|const int y = client.height - 1 - pixel.y();|const int y = pixel.y();"
  "option-history-x-y-swapped|cli/CommandLine.cpp|QPoint(match.captured(1).toInt(), match.captured(2).toInt())|QPoint(match.captured(2).toInt(), match.captured(1).toInt())"
  "option-parallel-read-as-axes|cli/CommandLine.cpp|o.parallel = given.contains(QStringLiteral(\"parallel\"));|o.parallel = given.contains(QStringLiteral(\"axes\"));"
)

work=${KALV_MUTANTS_DIR:-${TMPDIR:-/tmp}/kalverotinen-mutants}
src=$work/src
pristine=$work/pristine
echo "Copying the source to $src"
# Faults are undone from a copy of their own, so editing the work tree while
# this runs changes nothing here.
rm -rf "$pristine"
mkdir -p "$src" "$pristine"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$src"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$pristine"
# A copy left by an earlier run keeps its build directory, so ccache has
# little to do; files the tree has dropped since go, or the catalogue check,
# which reads whole folders, would still find their texts.
git ls-files --cached --others --exclude-standard | sort >"$work/listed"
(cd "$src" && find . -path ./build -prune -o -type f -print | sed 's|^\./||' | sort) >"$work/copied"
comm -23 "$work/copied" "$work/listed" | (cd "$src" && xargs -r -d '\n' rm -f --)
cd "$src"
cmake --preset default >/dev/null

run_suite() {
  # The soak test only repeats frames the other tests check; it adds a minute.
  # A test that fails once and then passes was disturbed (a busy display),
  # not a fault found: a fault fails every time.
  ctest --preset default -j 2 ${tests:+-R "$tests"} -E 'Soak' --repeat until-pass:2 --stop-on-failure --output-on-failure >"$1" 2>&1
}

echo "Baseline: building and running the suite unchanged"
cmake --build --preset default >"$work/baseline-build.log" 2>&1 || { echo "the unchanged source does not build: $work/baseline-build.log"; exit 2; }
run_suite "$work/baseline-tests.log" || { echo "the unchanged source fails its tests: $work/baseline-tests.log"; exit 2; }

missed=()
printf '\n%-40s %s\n' "fault" "result"
for row in "${mutants[@]}"; do
  IFS='|' read -r name file from to <<<"$row"
  if [ -n "$filter" ] && ! [[ "$name" =~ $filter ]]; then
    continue
  fi
  cp "$pristine/$file" "$file"
  if ! FROM=$(printf '%b' "$from") TO=$(printf '%b' "$to") \
       perl -0pi -e '$n = s/\Q$ENV{FROM}\E/$ENV{TO}/g; END { exit($n ? 0 : 1) }' "$file"; then
    printf '%-40s %s\n' "$name" "NOT APPLIED (the text is no longer in $file)"
    missed+=("$name")
    continue
  fi
  log="$work/$name.log"
  if ! cmake --build --preset default >"$log" 2>&1; then
    printf '%-40s %s\n' "$name" "DOES NOT BUILD ($log)"
    missed+=("$name")
  elif run_suite "$log"; then
    printf '%-40s %s\n' "$name" "NOT CAUGHT"
    missed+=("$name")
  else
    # The summary lists only tests that failed on the retry as well.
    first=$(sed -n '/The following tests FAILED/{n;p;q}' "$log" | sed -E 's/^[[:space:]]*[0-9]+ - ([^ ]+).*/\1/')
    printf '%-40s %s\n' "$name" "caught by ${first:-a failing test}"
  fi
  cp "$pristine/$file" "$file"
done
cmake --build --preset default >/dev/null 2>&1 || true

echo
if [ ${#missed[@]} -eq 0 ]; then
  echo "Every fault was caught."
else
  echo "Not caught: ${missed[*]}"
  exit 1
fi
