#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. Starts a
# private Xvfb display when none is set (tests need a real X server for GL).
#
#   bash scripts/test.sh              the suite, optimised build with GL checks
#   bash scripts/test.sh --sanitize   the same suite under AddressSanitizer,
#                                     UndefinedBehaviorSanitizer and LeakSanitizer
#   bash scripts/test.sh --tsan       the tests whose code runs the depth view's
#                                     second thread (the tools' and the window's tests)
#                                     under ThreadSanitizer
# Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
attempts=2
targets=()
if [ "${1:-}" = "--tsan" ]; then
  preset=tsan
  targets=(--target tools_tests window_tests)
  shift
elif [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
  # LeakSanitizer's stop-the-world tracer now and then dies with signal 11
  # at a test's exit after every assertion has passed ("Tracer caught
  # signal 11"), at times twice in a row under load.
  attempts=3
  shift
fi

bash scripts/install-deps.sh --tests
cmake --preset "$preset"
cmake --build --preset "$preset" ${targets[@]+"${targets[@]}"}

# freeglut opens its own connection to the display at each test's start; on
# a heavily loaded machine the server now and then refuses it before any of
# our code runs. A test that fails that way is run once more; a real fault
# fails both times.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -j 2 --repeat until-pass:$attempts "$@"
fi
exec ctest --preset "$preset" -j 2 --repeat until-pass:$attempts "$@"
