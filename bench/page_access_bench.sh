#!/usr/bin/env bash
# Wall time of 500 sequential page requests for a 50 KB page on loopback, with
# the program's own page request and with the curl command, both against the
# same local server, which this script starts and stops.
#
#   bash bench/page_access_bench.sh [build folder]   (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

count=500
build=${1:-build/release}
bash tools/setup.sh
# The build folder may have been set up without benchmarks (tools/run.sh
# does that to build/release): switch them on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target page_server page_access_client >/dev/null

work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/page_server" >"$work/port" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/port" ] && break
    sleep 0.05
done
base="http://127.0.0.1:$(head -n1 "$work/port")"

# The program's own page access, with the cookie store of its run.
read -r ours bytes < <("$build/bench/page_access_client" "$base" "$count")

# Seconds since a start time taken with "date +%s%N".
seconds_since() {
    local ns=$(($(date +%s%N) - $1))
    printf '%d.%03d' $((ns / 1000000000)) $((ns / 1000000 % 1000))
}

start=$(date +%s%N)
for i in $(seq "$count"); do
    curl -sf -o /dev/null "$base/page/$i"
done
curl_each=$(seconds_since "$start")

urls=()
for i in $(seq "$count"); do
    urls+=("$base/page/$i" -o /dev/null)
done
start=$(date +%s%N)
curl -sf "${urls[@]}"
curl_one=$(seconds_since "$start")

printf '%d requests of a %d-byte page on loopback\n' "$count" $((bytes / count))
printf '  AccessWebPage, one after the other:     %7.3f s\n' "$ours"
printf '  curl, one process per address:          %7.3f s\n' "$curl_each"
printf '  curl, one process for all (keep-alive): %7.3f s\n' "$curl_one"
