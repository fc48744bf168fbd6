#!/usr/bin/env bash
# Sets up, builds and starts the program against the sample forum on loopback.
# Stopping the program stops the sample forum too.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVIK_BUILD_TESTS=OFF \
    -DZORVIK_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build" --target zorvik-search sample-forum

host=$(sed -n 's/^FORUM_HOST:STRING=//p' "$build/CMakeCache.txt")
server=""
if [ -x "$build/tools/sample-forum/sample-forum" ] && [[ "$host" == 127.0.0.1:* ]]; then
    coproc forum { exec "$build/tools/sample-forum/sample-forum" --port "${host#127.0.0.1:}"; }
    server=$forum_PID
    trap 'kill "$server" 2>/dev/null || true' EXIT
    # The program reads the home page as soon as it starts: wait until the
    # forum listens (it says so in one line).
    if ! read -r -t 10 ready <&"${forum[0]}"; then
        echo "run: the sample forum did not start on $host" >&2
        exit 1
    fi
    echo "run: $ready" >&2
fi
"$build/src/app/zorvik-search"
