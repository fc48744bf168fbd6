#!/usr/bin/env bash
# Whether the screen that mutter composes shows the window's last frame.
#
# On a private Xvfb (1920 x 1080) managed by GNOME's mutter (X11, compositing)
# it starts the program N times against the sample forum (4 boards of 20
# pages of 30 titles) on loopback. Each start ends once the start-up harvest
# is over: no worker thread of the program has run for 3 s. Then it takes the
# window's own content from the X server (xwd -id) and the same area of the
# screen (import of the root window, which holds what mutter composed),
# compares them pixel by pixel, and closes the program. (Not xwd -root: where
# windows of several visuals are on screen, xwd reads each window's own
# content and so shows what the windows hold, not what mutter composed.) It prints one line per start
# and the count of starts whose screen differed from the window.
#
#   bash bench/mutter_screen_loop.sh [starts] [stress-cpus]
#
# starts: default 30. stress-cpus: when above 0, `stress-ng --cpu N` keeps
# the machine busy for the whole loop (default 0). The captures of starts
# that differed are kept in the folder named at the end.
# ZORVIK_LOOP_PORT=N picks the forum's port (default 18818).
# ZORVIK_LOOP_PROGRAM=PATH runs that build of the program instead of this
# tree's (it must be built for the forum on 127.0.0.1:PORT).
set -euo pipefail
cd "$(dirname "$0")/.."

starts=${1:-30}
stress=${2:-0}
port=${ZORVIK_LOOP_PORT:-18818}
quiet_seconds=3
build=build/screen-loop

bash tools/setup.sh
# Every option is named, so whatever configured this folder before, the
# program talks to this script's forum.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVIK_BUILD_TESTS=OFF \
    -DZORVIK_BUILD_BENCHMARKS=OFF -DFORUM_HOST="127.0.0.1:$port" >/dev/null
cmake --build "$build" --target zorvik-search sample-forum >/dev/null
program=${ZORVIK_LOOP_PROGRAM:-$build/src/app/zorvik-search}

work=$(mktemp -d)
kept=$(mktemp -d -t mutter-screen-loop.XXXXXX)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
    rmdir "$kept" 2>/dev/null || true
}
trap cleanup EXIT

# Waits until `file` holds a line (a server's "ready" line).
wait_for_line() {
    for _ in $(seq 400); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    echo "mutter_screen_loop: $2 did not start" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for_line "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"

export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- mutter --x11 --replace --sm-disable >"$work/mutter.log" 2>&1 &
session=$!
pids+=("$session")
# mutter is ready once it names itself on the root window.
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
    echo "mutter_screen_loop: mutter did not start" >&2
    exit 1
}
# mutter goes first at the end; its session bus goes with it.
pids+=("$(pgrep -P "$session" -x mutter)")

"$build/tools/sample-forum/sample-forum" --port "$port" --boards 4 --pages 20 --titles 30 \
    >"$work/forum.log" &
pids+=($!)
wait_for_line "$work/forum.log" "the sample forum on port $port"

if [ "$stress" -gt 0 ]; then
    stress-ng --cpu "$stress" --timeout "$((starts * 30 + 60))s" >/dev/null 2>&1 &
    pids+=($!)
fi

workers() {
    grep -lx zorvik-worker /proc/"$1"/task/*/comm 2>/dev/null | wc -l
}

# The program's top-level window: the one whose _NET_WM_PID is `pid`.
window_of() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qw "$1"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits until the window is managed and no worker has run for the quiet time.
wait_for_harvest_end() {
    local pid=$1 quiet=0
    for _ in $(seq 1200); do
        kill -0 "$pid" 2>/dev/null || return 1
        if window_of "$pid" >/dev/null && [ "$(workers "$pid")" -eq 0 ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge $((quiet_seconds * 10)) ] && return 0
        else
            quiet=0
        fi
        sleep 0.1
    done
    return 1
}

# Prints the number of pixels in which the screen differs from the window,
# 0 when they agree. The text cursor of the keyword box blinks, so the window
# is taken right before and right after the screen, and the screen counts as
# up to date when it equals either; this is tried a few times across a blink
# before they count as different. A screen that froze on an old frame
# differs every time.
differing_pixels() {
    local window=$1 start=$2 x y width height differ="" before after
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { print "x=" $NF }
        /Absolute upper-left Y/ { print "y=" $NF }
        /Width:/ { print "width=" $NF }
        /Height:/ { print "height=" $NF }')"
    for _ in 1 2 3 4 5; do
        xwd -silent -id "$window" >"$work/before.xwd"
        import -silent -window root -crop "${width}x${height}+${x}+${y}" +repage \
            "$work/screen.png"
        xwd -silent -id "$window" >"$work/after.xwd"
        convert "$work/screen.png" -alpha off "$work/screen.png"
        convert "$work/before.xwd" -alpha off "$work/before.png"
        convert "$work/after.xwd" -alpha off "$work/after.png"
        before=$(compare -metric AE "$work/before.png" "$work/screen.png" null: 2>&1 || true)
        after=$(compare -metric AE "$work/after.png" "$work/screen.png" null: 2>&1 || true)
        differ=$before
        [ "$after" = 0 ] && differ=0
        [ "$differ" = 0 ] && break
        sleep 0.3
    done
    if [ "$differ" != 0 ]; then
        cp "$work/before.png" "$kept/start$start-window.png"
        cp "$work/screen.png" "$kept/start$start-screen.png"
    fi
    echo "$differ"
}

stale=0
failed=0
for start in $(seq "$starts"); do
    "$program" >"$work/program.log" 2>&1 &
    pid=$!
    if ! wait_for_harvest_end "$pid"; then
        echo "start $start: the harvest did not end" >&2
        failed=$((failed + 1))
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        continue
    fi
    differ=$(differing_pixels "$(window_of "$pid")" "$start")
    if [ "$differ" = 0 ]; then
        echo "start $start: screen up to date"
    else
        echo "start $start: screen differs from the window in $differ pixels"
        stale=$((stale + 1))
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
done

echo "starts: $starts, screen up to date: $((starts - stale - failed)), screen stale: $stale," \
    "harvest not ended: $failed (stress-ng --cpu $stress)"
if [ "$stale" -gt 0 ]; then
    echo "captures of the stale starts: $kept"
fi
