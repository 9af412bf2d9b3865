#!/bin/sh
# Runs a command inside an emptied folder, so every scripted run starts with a fresh profile
# and leaves its screenshots where the test's folder says.
set -e
dir="$1"
shift
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"
exec "$@"
