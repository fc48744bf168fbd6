#!/usr/bin/env bash
# A 500-page board (50 titles a page) of the sample forum, harvested by the
# program's own code into the shown main window (offscreen), against curl
# fetching the same 500 listing pages one after the other. Prints both wall
# times and their ratio, the GUI thread's stalls and the peak memory.
#
#   bash bench/harvest_bench.sh [build folder]   (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

pages=500
build=${1:-build/release}
bash tools/setup.sh
# The build folder may have been set up without benchmarks (tools/run.sh
# does that to build/release): switch them on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target sample-forum harvest_bench >/dev/null

work=$(mktemp -d)
forum=""
cleanup() {
    [ -n "$forum" ] && kill "$forum" 2>/dev/null && wait "$forum" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$build/tools/sample-forum/sample-forum" --port 0 --boards 1 --pages "$pages" \
    --titles 50 >"$work/forum.log" &
forum=$!
for _ in $(seq 100); do
    grep -q listening "$work/forum.log" 2>/dev/null && break
    sleep 0.05
done
host=$(sed -n 's/.*listening on //p' "$work/forum.log")

"$build/bench/harvest_bench" "$host" >"$work/harvest"
figure() { sed -n "s/^$1 //p" "$work/harvest"; }
board=$(figure board)

seconds_since() {
    local ns=$(($(date +%s%N) - $1))
    printf '%d.%03d' $((ns / 1000000000)) $((ns / 1000000 % 1000))
}
start=$(date +%s%N)
for page in $(seq "$pages"); do
    curl -sf -o /dev/null "http://$host/forum-$board-$page.html"
done
curl_loop=$(seconds_since "$start")

urls=()
for page in $(seq "$pages"); do
    urls+=("http://$host/forum-$board-$page.html" -o /dev/null)
done
start=$(date +%s%N)
curl -sf "${urls[@]}"
curl_one=$(seconds_since "$start")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
harvest=$(figure harvest_seconds)
printf 'board of %d pages, %s titles harvested\n' "$pages" "$(figure titles)"
printf '  harvest into the shown window:          %7.3f s\n' "$harvest"
printf '  curl, one process per page:             %7.3f s   ratio %.2f\n' "$curl_loop" \
    "$(ratio "$harvest" "$curl_loop")"
printf '  curl, one process for all (keep-alive): %7.3f s   ratio %.2f\n' "$curl_one" \
    "$(ratio "$harvest" "$curl_one")"
printf '  GUI thread gaps: p99 %s ms, worst %s ms\n' "$(figure gui_gap_p99_ms)" \
    "$(figure gui_gap_worst_ms)"
printf '  peak memory: %s MiB\n' "$(figure peak_memory_mib)"
