#!/usr/bin/env bash
# Sets up, builds and runs every test; then runs the thread-heavy,
# toolkit-free ones under ThreadSanitizer, and every test again under
# AddressSanitizer and UndefinedBehaviorSanitizer. CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
jobs=$(nproc)

# Tests that need a real X server share one Xvfb; the rest run offscreen.
run_tests() {
    (cd "$1" && shift && xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
        ctest --output-on-failure --no-tests=error -j "$jobs" "$@")
}

configure() {
    local build=$1
    shift
    cmake -S . -B "$build" -G Ninja -DZORVIK_WERROR=ON "$@" >/dev/null
}

echo "== tests"
configure build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test
run_tests build/test

echo "== thread-heavy tests under ThreadSanitizer"
tsan_targets=(app_tests platform_controls_tests web_tests cookie_store_tests)
configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DZORVIK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
cmake --build build/tsan --target "${tsan_targets[@]}"
for target in "${tsan_targets[@]}"; do
    TSAN_OPTIONS="halt_on_error=1" "$(find build/tsan/tests -type f -name "$target")"
done

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
configure build/asan -DCMAKE_BUILD_TYPE=Debug -DZORVIK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build/asan
# Qt and fontconfig keep caches until exit: leak reports would be theirs.
ASAN_OPTIONS=detect_leaks=0 run_tests build/asan
