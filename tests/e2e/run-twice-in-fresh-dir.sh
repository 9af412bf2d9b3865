#!/bin/sh
# Plays two scripts one after the other on one fresh data folder, as two runs of the game: the
# second run starts from what the first one saved when it quit.
#   run-twice-in-fresh-dir.sh DIR FIRST_SCRIPT SECOND_SCRIPT GAME [ARGS...]
set -e
dir="$1"
first="$2"
second="$3"
shift 3
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"
"$@" --data-dir "$dir/data" --script "$first"
exec "$@" --data-dir "$dir/data" --script "$second"
