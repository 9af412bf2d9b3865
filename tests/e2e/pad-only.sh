#!/bin/sh
# Fails when SCRIPT taps or presses a key (tap, tapat, tapuntil, press, hold, pressuntil), so that
# the game controller is all it plays with, then runs the rest of the command line (the game
# playing that script).
#   pad-only.sh SCRIPT COMMAND...
set -e
script="$1"
shift
bad=$(awk '$1 ~ /^(tap|tapat|tapuntil|press|hold|pressuntil)$/ { print NR ": " $0 }' "$script")
if [ -n "$bad" ]; then
    echo "pad-only: $script uses inputs other than the controller:" >&2
    echo "$bad" >&2
    exit 1
fi
exec "$@"
