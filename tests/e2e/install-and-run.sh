#!/bin/sh
# Installs the game into an emptied prefix and plays a script with the installed binary from
# another working folder, so it must find its content from where the install put it:
#   install-and-run.sh DIR BUILD_DIR SCRIPT [ARGS...]
# The installed settings are given an identifier of their own, and the run must report it.
set -e
dir="$1"
build="$2"
script="$3"
shift 3
rm -rf "$dir"
mkdir -p "$dir/elsewhere"
cmake --install "$build" --prefix "$dir/prefix" >/dev/null
id=org.kestrava.kestrava
for f in bin/kestrava share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
         share/metainfo/$id.metainfo.xml share/man/man6/kestrava.6.gz \
         share/doc/kestrava/copyright share/doc/kestrava/changelog.gz \
         share/kestrava/content/catalogue/tanks.json share/kestrava/content/settings/ads.json; do
    [ -f "$dir/prefix/$f" ] || { echo "install-and-run: $f was not installed" >&2; exit 1; }
done
grep -q '^Exec=kestrava$' "$dir/prefix/share/applications/$id.desktop"
sed -i 's/kestrava-app-live/kestrava-app-installed/' "$dir/prefix/share/kestrava/content/settings/ads.json"
cd "$dir/elsewhere"
unset KESTRAVA_CONTENT_DIR
"$dir/prefix/bin/kestrava" "$@" --data-dir "$dir/data" --script "$script" 2>"$dir/stderr.txt" || {
    cat "$dir/stderr.txt" >&2
    exit 1
}
grep -q 'Mobile ads started for kestrava-app-installed' "$dir/stderr.txt" || {
    echo "install-and-run: the installed binary did not read the installed content" >&2
    cat "$dir/stderr.txt" >&2
    exit 1
}
