#!/bin/sh
# Counts the player's inputs (tap, tapat, tapuntil, press, hold) a script makes between its lines
# "# taps: begin" and "# taps: end", fails unless there are exactly EXPECTED, then runs the rest
# of the command line (the game playing that script), which must reach the end mark's moment.
#   count-taps.sh EXPECTED SCRIPT COMMAND...
set -e
expected="$1"
script="$2"
shift 2
count=$(awk '
    /^# taps: begin/ { inside = 1; begun = 1; next }
    /^# taps: end/ { inside = 0; ended = 1; next }
    inside && $1 ~ /^(tap|tapat|tapuntil|press|hold)$/ { n++ }
    END { if (!begun || !ended) print "unmarked"; else print n + 0 }
' "$script")
if [ "$count" = unmarked ]; then
    echo "count-taps: $script lacks the lines \"# taps: begin\" and \"# taps: end\"" >&2
    exit 1
fi
if [ "$count" != "$expected" ]; then
    echo "count-taps: $script makes $count inputs between its marks, expected $expected" >&2
    exit 1
fi
echo "count-taps: $count inputs between the marks of $script"
exec "$@"
