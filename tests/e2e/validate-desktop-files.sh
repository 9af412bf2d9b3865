#!/bin/sh
# Installs the game into an emptied prefix and validates what a desktop reads of it: the AppStream
# data (its launchable must name the installed menu entry), the menu entry, and the icon the
# entry names.
#   validate-desktop-files.sh DIR BUILD_DIR
set -e
dir="$1"
build="$2"
rm -rf "$dir"
cmake --install "$build" --prefix "$dir/prefix" >/dev/null
# --no-net: the screenshot's address is not fetched.
appstreamcli validate-tree --pedantic --no-net "$dir/prefix"
for entry in "$dir"/prefix/share/applications/*.desktop; do
    desktop-file-validate "$entry"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$dir/prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || {
        echo "validate-desktop-files: $(basename "$entry") names the icon \"$icon\", which was not installed" >&2
        exit 1
    }
done
