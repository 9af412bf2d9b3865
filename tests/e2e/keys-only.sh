#!/bin/sh
# Fails when SCRIPT taps (tap, tapat, tapuntil) or presses a key a game controller does not give
# (the arrows, return, escape, 3, 4 and p), then runs the rest of the command line (the game
# playing that script).
#   keys-only.sh SCRIPT COMMAND...
set -e
script="$1"
shift
bad=$(awk '
    $1 ~ /^(tap|tapat|tapuntil)$/ { print NR ": " $0; next }
    $1 ~ /^(press|hold)$/ && $2 !~ /^(up|down|left|right|return|escape|3|4|p)$/ { print NR ": " $0; next }
    $1 == "pressuntil" && $4 !~ /^(up|down|left|right|return|escape|3|4|p)$/ { print NR ": " $0 }
' "$script")
if [ -n "$bad" ]; then
    echo "keys-only: $script uses inputs a controller does not give:" >&2
    echo "$bad" >&2
    exit 1
fi
exec "$@"
