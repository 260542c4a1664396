#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. Starts a
# private Xvfb display when none is set (tests need a real X server for GL).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --tests
cmake --preset default
cmake --build --preset default

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset default -j 2 "$@"
fi
exec ctest --preset default -j 2 "$@"
