#!/usr/bin/env bash
# Redraws the reference pictures in tests/reference from the current code.
# Only for a change to the picture that is intended: look at every new
# picture (git diff shows which changed) before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --tests
cmake --preset default
cmake --build --preset default --target regenerate_references

mkdir -p tests/reference
tool=build/default/tests/regenerate_references
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" tests/reference
else
  "$tool" tests/reference
fi
git status --short tests/reference
