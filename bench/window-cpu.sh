#!/usr/bin/env bash
# CPU of the game in a real window, as a share of one core, read from /proc/<pid>/stat (user +
# system time) over a fixed interval once the game has reached the scene: the idle main menu, a
# battle waiting for the player's tap (autoplay off) and a battle playing itself (autoplay on), in
# a 540 x 960 and a 1080 x 1920 window. Every figure is the median of several runs, each a fresh
# game on a fresh data folder driven there by an automation script; the runs' range and the load
# average are printed beside it. Runs under an X server of its own (Xvfb) on the display given.
#
#   bench/window-cpu.sh --display :77 [--game build/release/app/kestrava] [--runs 5] [--seconds 10]
#                       [--scenes "menu waiting playing"] [--sizes "540x960 1080x1920"] [--intervals]
#
# --intervals also times the frames (under strace, on the main thread's sleeps and X reads) and
# prints the median frame interval and its spread.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
game="$here/../build/release/app/kestrava"
display=""
runs=5
seconds=10
scenes="menu waiting playing"
sizes="540x960 1080x1920"
intervals=0
settle=2
while [ $# -gt 0 ]; do
    case "$1" in
        --game) game=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --scenes) scenes=$2; shift 2 ;;
        --sizes) sizes=$2; shift 2 ;;
        --intervals) intervals=1; shift ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) echo "window-cpu: unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -n "$display" ] || { echo "window-cpu: --display :N is needed (an X display number free for Xvfb)" >&2; exit 2; }
[ -x "$game" ] || { echo "window-cpu: no game at $game (build the release preset)" >&2; exit 2; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window-cpu: $tool is needed" >&2; exit 2; }
done
if [ "$intervals" = 1 ] && ! command -v strace >/dev/null; then
    echo "window-cpu: --intervals needs strace" >&2; exit 2
fi
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
# A game copied out of its build tree still reads this checkout's content.
export KESTRAVA_CONTENT_DIR="${KESTRAVA_CONTENT_DIR:-$here/../content}"

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

# The script that drives the game to a scene and leaves it there; ready.png marks its arrival.
script_for() {
    case "$1" in
        menu) cat "$here/window/menu.script" ;;
        waiting) cat "$here/window/battle-start.script"; printf 'wait 1\nscreenshot ready.png\nwaitframes 100000000\n' ;;
        playing) cat "$here/window/battle-start.script"
                 printf 'tap Canvas/AutoPlay\nwait 1\nscreenshot ready.png\n'
                 printf 'waitfor EndCanvas/EndPanel 900\nscreenshot ended.png\nwaitframes 100000000\n' ;;
        *) echo "window-cpu: unknown scene $1" >&2; exit 2 ;;
    esac
}

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
hz=$(getconf CLK_TCK)

# One run: starts the game, brings it to the scene at the size, prints its CPU % over the interval.
run_once() {
    local scene=$1 size=$2 dir="$work/run"
    rm -rf "$dir"; mkdir -p "$dir/data"
    script_for "$scene" >"$dir/scene.script"
    (cd "$dir" && exec "$game" --data-dir "$dir/data" --seed 7 --script "$dir/scene.script" >"$dir/game.log" 2>&1) &
    pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Kestrava$' | head -1)
    [ "$size" = 540x960 ] || xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    for _ in $(seq 1200); do
        [ -f "$dir/ready.png" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "window-cpu: the game ended before $scene:" >&2; tail "$dir/game.log" >&2; exit 1; }
        sleep 0.1
    done
    [ -f "$dir/ready.png" ] || { echo "window-cpu: $scene not reached" >&2; exit 1; }
    sleep "$settle"
    local a b
    a=$(ticks "$pid")
    if [ "$intervals" = 1 ]; then
        timeout "$seconds" strace -f --seccomp-bpf -ttt -T -e trace=clock_nanosleep,nanosleep,recvmsg \
            -o "$dir/trace" -p "$pid" 2>/dev/null || true
    else
        sleep "$seconds"
    fi
    b=$(ticks "$pid")
    [ ! -f "$dir/ended.png" ] || echo "window-cpu: note: the battle ended within the interval" >&2
    local game_pid=$pid
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
    awk -v t=$((b - a)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.1f\n", t * 100 / hz / s}'
    if [ "$intervals" = 1 ]; then
        # A frame begins at the main thread's first X read after a sleep.
        awk -v main="$game_pid" '$1 != main { next }
            $3 ~ /^(clock_nanosleep|nanosleep)\(/ { slept = 1; next }
            $3 ~ /^recvmsg\(/ && slept { slept = 0; if (last) print ($2 - last) * 1000; last = $2 }' \
            "$dir/trace" >>"$work/intervals-$scene-$size"
    fi
}

printf '%-8s %-10s %8s %14s   %s\n' scene window "cpu %" "runs range" "load average (1 min) before - after"
for scene in $scenes; do
    for size in $sizes; do
        load0=$(cut -d' ' -f1 /proc/loadavg)
        : >"$work/cpu"
        for _ in $(seq "$runs"); do run_once "$scene" "$size" >>"$work/cpu"; done
        load1=$(cut -d' ' -f1 /proc/loadavg)
        printf '%-8s %-10s %8s %14s   %s - %s\n' "$scene" "$size" "$(median <"$work/cpu")" \
            "$(sort -n "$work/cpu" | head -1)-$(sort -n "$work/cpu" | tail -1)" "$load0" "$load1"
        if [ "$intervals" = 1 ] && [ -s "$work/intervals-$scene-$size" ]; then
            sort -n "$work/intervals-$scene-$size" | awk '{v[NR] = $1; s += $1; q += $1 * $1}
                END {m = s / NR; printf "         frames: %d, interval median %.3f ms, p1-p99 %.3f-%.3f ms, sd %.3f ms\n",
                     NR, v[int((NR + 1) / 2)], v[int(NR * 0.01) + 1], v[int(NR * 0.99)], sqrt(q / NR - m * m)}'
        fi
    done
done
