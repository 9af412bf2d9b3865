#!/bin/sh
# A save that fails in the real game: while the game writes its save, its data folder is replaced
# by a file. The player is told why in a notice (save_fails.script checks it and takes a
# screenshot); the run ends with exit code 5, saying on stderr that the save failed, why, and
# which file; the profile saved before is left as it was. An empty --data-dir is refused.
# Usage: save_fails.sh KESTRAVA WORK_DIR E2E_DIR
set -u
game="$1"
work="$2"
e2e="$3"
# The second run plays in the work folder (its screenshot lands there).
case "$game" in /*) ;; *) game="$PWD/$game" ;; esac
rm -rf "$work"
mkdir -p "$work"
pid=""
fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# A first run plays the first-run flow's menus and leaves a profile behind.
"$game" --headless --data-dir "$work/data" --seed 7 --script "$e2e/menus.script" >"$work/first.log" 2>&1 ||
    fail "the menus script failed: $(tail -3 "$work/first.log")"
cp "$work/data/prefs.json" "$work/saved-before.json"

# The save log is a named pipe: the game's first save, its temp file written and synced, waits
# to write its line until the pipe is read. In that moment the data folder is replaced.
mkfifo "$work/save-log"
cd "$work" || fail "no work folder"
"$game" --headless --data-dir "$work/data" --seed 7 --save-log "$work/save-log" \
    --script "$e2e/save_fails.script" >"$work/second.out" 2>"$work/second.err" &
pid=$!
tries=0
while ! ls "$work"/data/prefs.json.tmp-* >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -gt 3000 ] && fail "the game never began a save"
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its first save: $(tail -3 "$work/second.err")"
    sleep 0.02
done
mv "$work/data" "$work/data.moved"
echo "a file where the data folder was" >"$work/data"
cat "$work/save-log" >/dev/null
wait "$pid"
status=$?
pid=""

[ "$status" -eq 5 ] || fail "the run whose save failed exited with $status, not 5: $(tail -5 "$work/second.err")"
grep -qx "kestrava: could not save the game to $work/data/prefs.json: the data folder is now a file; what was played since the last save that worked is lost" \
    "$work/second.err" || fail "stderr does not say why the save failed: $(tail -5 "$work/second.err")"
[ -s "$work/save_failed.png" ] || fail "no screenshot of the notice"
[ "$(cat "$work/data")" = "a file where the data folder was" ] || fail "the file in the folder's place was changed"
cmp -s "$work/saved-before.json" "$work/data.moved/prefs.json" || fail "the profile saved before was changed"

# --data-dir with an empty name would mean the user's own data folder: refused with a clear word.
# (Its home is the work folder's, so a game that took it anyway would not touch the real one.)
mkdir "$work/home"
HOME="$work/home" XDG_DATA_HOME="$work/home/share" "$game" --headless --data-dir "" --script "$e2e/menus.script" \
    >"$work/empty.out" 2>"$work/empty.err"
status=$?
[ "$status" -eq 2 ] || fail "--data-dir \"\" exited with $status, not 2"
head -1 "$work/empty.err" | grep -qx 'kestrava: --data-dir needs a folder, not an empty name' ||
    fail "--data-dir \"\": $(head -1 "$work/empty.err")"
[ -z "$(ls -A "$work/home")" ] || fail "--data-dir \"\" made a data folder: $(ls -R "$work/home")"
echo "save fails: notice shown, exit 5 with the reason and the file, saved profile untouched; empty --data-dir refused"
