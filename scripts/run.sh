#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default -DKALVEROTINEN_BUILD_TESTS=OFF
cmake --build --preset default --target kalverotinen
exec ./build/default/app/kalverotinen
