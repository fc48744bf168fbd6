#!/usr/bin/env bash
# The program's start-up and whole-run speed against three yardsticks, on a
# private Xvfb and the sample forum on loopback, which this script starts and
# stops. Each figure comes from runs taken in turn (A B A B ...); it prints
# the medians and the median of the ratios of each pair.
#
#   1. start to the main window mapped (the home page read first), against a
#      bare Qt Widgets program that shows a 512 x 334 frameless window;
#   2. the whole process (start, discovery, harvest of a board of 500 pages
#      of 50 titles, the window closed, exit), against one curl process
#      fetching the same 500 listing pages, a new connection for each;
#   3. the same, against a Python script doing the program's work
#      (bench/harvest_yardstick.py).
#
# Start and map are seen from outside by bench/window_probe (an X client);
# the whole runs are timed by hyperfine. A private session bus stands for
# the desktop's.
#
#   bash bench/start_bench.sh [pairs]   (default 15)
#   ZORVIK_BENCH_PORT=N picks the forum's port (default 18808).
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-15}
pages=500
port=${ZORVIK_BENCH_PORT:-18808}
build=build/startup-bench
bash tools/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVIK_BUILD_TESTS=OFF \
    -DFORUM_HOST="127.0.0.1:$port" >/dev/null
cmake --build "$build" -j3 --target zorvik-search sample-forum bare_window window_probe >/dev/null

program=$build/src/app/zorvik-search
bare=$build/bench/bare_window
probe=$build/bench/window_probe

work=$(mktemp -d)
xserver=""
bus=""
forum=""
cleanup() {
    [ -n "$forum" ] && kill "$forum" 2>/dev/null && wait "$forum" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until `file` holds a line (a server's "ready" line).
wait_for_line() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    echo "start_bench: $2 did not start" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
wait_for_line "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"

# A desktop session has a session bus. Without one, every Qt program that
# shows a text (its accessibility bridge looks for the bus) spends some
# 20 ms of its start trying to launch one, which a bare window does not.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>/dev/null &
bus=$!
wait_for_line "$work/bus" "the session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

"$build/tools/sample-forum/sample-forum" --port "$port" --boards 1 --pages "$pages" \
    --titles 50 >"$work/forum.log" &
forum=$!
wait_for_line "$work/forum.log" "the sample forum on port $port"
host=127.0.0.1:$port
board=$(curl -sf "http://$host/" | sed -n 's/.*href="forum-\([0-9]*\)-1\.html".*/\1/p' | head -n1)

# The program's cookie store and Qt's runtime folder, private to this run.
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

for page in $(seq "$pages"); do
    printf 'url = "http://%s/forum-%s-%d.html"\noutput = /dev/null\n' "$host" "$board" "$page"
done >"$work/curl.config"

# One untimed round first, so that every timed run finds the files cached.
"$probe" map "$bare" >/dev/null
"$probe" map "$program" >/dev/null
"$probe" harvest "$program" >/dev/null

echo "start to window mapped, $pairs pairs ..." >&2
for _ in $(seq "$pairs"); do
    yardstick=$("$probe" map "$bare")
    shown=$("$probe" map "$program")
    printf '%s %s\n' "$yardstick" "$shown"
done >"$work/map"

echo "whole runs, $pairs rounds ..." >&2
for round in $(seq "$pairs"); do
    hyperfine -N --style none --runs 1 --export-json "$work/run$round.json" \
        "$probe harvest $program" \
        "curl -sf -H Connection:close -K $work/curl.config" \
        "python3 bench/harvest_yardstick.py $host" >/dev/null
done

python3 - "$work" "$pairs" <<'EOF'
import json, pathlib, statistics, sys

work, pairs = pathlib.Path(sys.argv[1]), int(sys.argv[2])

def line(what, program, yardstick, name):
    ratios = [a / b for a, b in zip(program, yardstick)]
    print(f"{what}")
    print(f"  program  median {statistics.median(program):7.3f} s")
    print(f"  {name:<8} median {statistics.median(yardstick):7.3f} s")
    print(f"  paired ratio: median {statistics.median(ratios):5.2f}"
          f"  (min {min(ratios):.2f}, max {max(ratios):.2f}, {len(ratios)} pairs)")

bare, shown = zip(*(map(float, row.split()) for row in (work / "map").read_text().split("\n") if row))
runs = [json.loads((work / f"run{i}.json").read_text())["results"] for i in range(1, pairs + 1)]
program, curl, python = ([r[k]["times"][0] for r in runs] for k in range(3))

line("1. start to the main window mapped (Xvfb, home page read first)", shown, bare, "bare Qt")
line("2. whole process: start, discovery, 500 pages x 50 titles, exit", program, curl, "curl")
line("3. the same, against the Python script", program, python, "Python")
EOF
