#!/bin/sh
# Runs a command inside an emptied folder whose data folder starts with the given saved profile,
# for runs that need more than a fresh profile has (money, tanks, held territories).
#   run-with-profile.sh DIR PROFILE.json COMMAND [ARGS...]
set -e
dir="$1"
profile="$2"
shift 2
rm -rf "$dir"
mkdir -p "$dir/data"
cp "$profile" "$dir/data/prefs.json"
cd "$dir"
exec "$@"
