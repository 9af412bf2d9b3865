#!/usr/bin/env bash
# Peak memory and scene changes of the game in a real window. Each run is a fresh game on a fresh
# data folder, driven by an automation script through the menus to contract 1 (the play menu, the
# contracts, the preparation panel and its tank chooser), into the battle, which then plays itself
# to the end panel, and back to the play menu. It reads:
#   - the peak resident size (VmHWM of /proc/<pid>/status, sampled every 50 ms) in the menus, up to
#     the tap on PLAY, and over the whole run;
#   - from the game's frame trace (KESTRAVA_FRAME_TRACE), the tap on PLAY to the battle on screen
#     (from the start of the frame that took the tap to the end of the first battle frame shown),
#     the longest frame from the tap to a second after that, and how many frames took longer than
#     33 ms; the same for the end panel's continue back to the menu.
# Every figure is the median of the runs, with their range; the load average is printed beside it.
# Memory is in MB of 10^6 bytes. Runs under an X server of its own (Xvfb) on the display given, or
# on the one already there, so several can run side by side (each finds its game's window).
#
#   bench/window-scenes.sh --display :77 [--game build/release/app/kestrava] [--runs 5]
#                          [--sizes "540x960 1080x1920"] [--keep DIR]
#
# --keep DIR keeps each run's frame trace and memory samples there.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
game="$here/../build/release/app/kestrava"
display=""
runs=5
sizes="540x960 1080x1920"
keep=""
while [ $# -gt 0 ]; do
    case "$1" in
        --game) game=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --sizes) sizes=$2; shift 2 ;;
        --keep) keep=$2; shift 2 ;;
        -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
        *) echo "window-scenes: unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -n "$display" ] || { echo "window-scenes: --display :N is needed (an X display number free for Xvfb)" >&2; exit 2; }
[ -x "$game" ] || { echo "window-scenes: no game at $game (build the release preset)" >&2; exit 2; }
for tool in Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "window-scenes: $tool is needed" >&2; exit 2; }
done
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
# A game copied out of its build tree still reads this checkout's content.
export KESTRAVA_CONTENT_DIR="${KESTRAVA_CONTENT_DIR:-$here/../content}"
[ -z "$keep" ] || mkdir -p "$keep"

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
# A display already served (one Xvfb for several of these at once) is used as it is.
if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
fi
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

# Menus, the battle played by the computer, the end panel's continue, the menu again. The first
# wait lets the window take its size before anything is drawn at it.
write_script() {
    printf 'wait 1\n'
    cat "$here/window/battle-start.script"
    printf 'tap Canvas/AutoPlay\nwaitfor EndCanvas/EndPanel 900\nwait 1\n'
    printf 'tap EndCanvas/EndPanel/Frame/Continue\nwaitfor Canvas/PlayMenu 10\nwait 2\nquit\n'
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "-" hi}'; }

# One run at a size: prints "menusMB peakMB tapToBattleMs longestMs over33 backMs backLongestMs".
run_once() {
    local size=$1 dir="$work/run"
    rm -rf "$dir"; mkdir -p "$dir/data"
    write_script >"$dir/scene.script"
    (cd "$dir" && KESTRAVA_FRAME_TRACE="$dir/frames" exec "$game" --data-dir "$dir/data" --seed 7 \
        --script "$dir/scene.script" >"$dir/game.log" 2>&1) &
    pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Kestrava$' | head -1)
    [ "$size" = 540x960 ] || xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    # VmHWM never falls: its highest reading is the run's peak; the last one
    # taken before the loading scene's first frame is the menus' peak.
    local hwm="" menus="" line
    : >"$dir/memory"
    while kill -0 "$pid" 2>/dev/null; do
        line=$(awk '$1 == "VmHWM:" {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        # The largest reading: an exiting process's status no longer holds its peak.
        if [ -n "$line" ] && { [ -z "$hwm" ] || [ "$line" -gt "$hwm" ]; }; then hwm=$line; fi
        if [ -z "$menus" ] && grep -q ' Loading$' "$dir/frames" 2>/dev/null; then menus=${prev:-$hwm}; fi
        prev=$hwm
        echo "$(date +%s.%N) $hwm" >>"$dir/memory"
        sleep 0.05
    done
    wait "$pid" || { echo "window-scenes: the game failed:" >&2; tail "$dir/game.log" >&2; exit 1; }
    pid=""
    [ -z "$keep" ] || { n=$(find "$keep" -name "frames-$size-*" | wc -l); cp "$dir/frames" "$keep/frames-$size-$n";
                        cp "$dir/memory" "$keep/memory-$size-$n"; }
    # Frame lines: number, began (us), work done (us), drawn, scene.
    awk -v menus="$menus" -v peak="$hwm" '
        { n = NR; began[n] = $2; done[n] = $3; drawn[n] = $4; scene[n] = $5 }
        # A change: the last frame of the scene left (it took the tap) to the first frame of the
        # target drawn, then a second more.
        function change(from, to,    i, tap, shown, longest, over, d) {
            for (i = 2; i <= n; ++i) if (scene[i] == "Loading" && scene[i - 1] == from && began[i] > after) { tap = i - 1; break }
            if (!tap) return "- - -"
            for (i = tap + 1; i <= n; ++i) if (scene[i] == to && drawn[i]) { shown = i; break }
            if (!shown) return "- - -"
            after = began[shown]
            longest = 0; over = 0
            for (i = tap; i < n && began[i] <= done[shown] + 1e6; ++i) {
                d = began[i + 1] - began[i]
                if (d > longest) longest = d
                if (d > 33000) ++over
            }
            return sprintf("%.0f %.1f %d", (done[shown] - began[tap]) / 1000, longest / 1000, over)
        }
        END {
            after = 0
            there = change("Menu", "Battle")
            split(change("Battle", "Menu"), back, " ")
            printf "%.1f %.1f %s %s %s\n", menus * 1.024 / 1000, peak * 1.024 / 1000, there, back[1], back[2]
        }' "$dir/frames"
}

printf '%-10s %-22s %-22s %-18s %-18s %-10s %-18s %-18s  %s\n' window "menus peak MB" "run peak MB" \
    "tap to battle ms" "longest frame ms" ">33 ms" "back to menu ms" "longest frame ms" "load average before - after"
for size in $sizes; do
    load0=$(cut -d' ' -f1 /proc/loadavg)
    : >"$work/results"
    for _ in $(seq "$runs"); do run_once "$size" >>"$work/results"; done
    load1=$(cut -d' ' -f1 /proc/loadavg)
    col() { awk -v c="$1" '{print $c}' "$work/results" | grep -v '^-$' || true; }
    cell() { local v; v=$(col "$1"); [ -n "$v" ] || { echo "-"; return; }
             echo "$(median <<<"$v") ($(range <<<"$v"))"; }
    printf '%-10s %-22s %-22s %-18s %-18s %-10s %-18s %-18s  %s - %s\n' "$size" "$(cell 1)" "$(cell 2)" "$(cell 3)" \
        "$(cell 4)" "$(cell 5)" "$(cell 6)" "$(cell 7)" "$load0" "$load1"
done
