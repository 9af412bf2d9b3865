#!/bin/sh
# One game per profile: while a game runs on a data folder, a second game on it says so and
# leaves with its own exit code, changing nothing in the folder; a data folder that is a file or
# cannot be made is refused at start.
# Usage: one_game_per_profile.sh KESTRAVA WORK_DIR E2E_DIR
set -u
game="$1"
work="$2"
e2e="$3"
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL: $*"
    [ -n "${first:-}" ] && kill "$first" 2>/dev/null
    exit 1
}

# The first game plays the menus once (so a profile is saved), then idles on the main menu.
"$game" --headless --data-dir "$work/data" --seed 7 --script "$e2e/menus.script" >"$work/menus.log" 2>&1 ||
    fail "the menus script failed: $(tail -3 "$work/menus.log")"
[ -s "$work/data/prefs.json" ] || fail "no profile was saved"
"$game" --headless --data-dir "$work/data" --seed 7 --script "$e2e/idle.script" >"$work/first.log" 2>&1 &
first=$!
# Watch the kernel's lock table rather than try the lock: a probe that takes the lock, however
# briefly, can make the first game find the folder taken and leave.
lock_is_held() {
    inode=$(stat -c %i "$work/data/kestrava.lock" 2>/dev/null) || return 1
    grep -q ":$inode " /proc/locks
}
tries=0
while ! lock_is_held; do
    tries=$((tries + 1))
    [ $tries -gt 200 ] && fail "the first game never took the data folder"
    kill -0 "$first" 2>/dev/null || fail "the first game ended early: $(tail -3 "$work/first.log")"
    sleep 0.05
done
before=$(cd "$work/data" && stat -c "%n %y" . ./* && md5sum ./*)

"$game" --headless --data-dir "$work/data" --seed 7 --script "$e2e/menus.script" >"$work/second.out" 2>"$work/second.err"
status=$?
after=$(cd "$work/data" && stat -c "%n %y" . ./* && md5sum ./*)
[ "$status" -eq 4 ] || fail "the second game exited with $status, not 4"
grep -q "^kestrava: another Kestrava is already running on the data folder $work/data; close it first" "$work/second.err" ||
    fail "the second game did not say why: $(cat "$work/second.err")"
[ ! -s "$work/second.out" ] || fail "the second game printed: $(cat "$work/second.out")"
[ "$before" = "$after" ] || fail "the second game changed the data folder:
$before
---
$after"
kill -0 "$first" 2>/dev/null || fail "the first game did not survive the second's start"
kill "$first"
wait "$first"
first=""

# Once the first game has gone, the folder is free again.
printf 'waitframes 3\nexpect Canvas/MainMenu/Title "KESTRAVA"\nquit\n' >"$work/quick.script"
"$game" --headless --data-dir "$work/data" --seed 7 --script "$work/quick.script" >"$work/third.log" 2>&1 ||
    fail "a game after the first one ended could not run: $(tail -3 "$work/third.log")"

# A data folder that is a file, or lies under one, is refused before anything starts.
echo "not a folder" >"$work/file"
for dir in "$work/file" "$work/file/under"; do
    "$game" --headless --data-dir "$dir" --script "$e2e/menus.script" >"$work/bad.out" 2>"$work/bad.err"
    status=$?
    [ "$status" -eq 3 ] || fail "--data-dir $dir exited with $status, not 3"
    grep -Eq "^kestrava: the data folder $dir (is not a folder|cannot be made: Not a directory)$" "$work/bad.err" ||
        fail "--data-dir $dir: $(cat "$work/bad.err")"
done
[ "$(cat "$work/file")" = "not a folder" ] || fail "the file in the folder's place was changed"
echo "one game per profile: second game refused with exit 4, folder unchanged; bad data folders refused with exit 3"
