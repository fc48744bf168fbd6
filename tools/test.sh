#!/usr/bin/env bash
# Sets up, builds and runs every test. CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_WERROR=ON >/dev/null
cmake --build "$build"

# Tests that need a real X server share one Xvfb; the rest run offscreen.
cd "$build"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    ctest --output-on-failure --no-tests=error -j "$(nproc)"
