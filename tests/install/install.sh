#!/usr/bin/env bash
# `cmake --install` puts the program, its icon in every hicolor size, its desktop entry and its
# AppStream metainfo where a desktop finds them, and the entry and metainfo are valid.
# Usage: install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
prefix=$2/prefix
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

source "$(dirname "$0")/../system/checks.sh"

id=org.tavolen.Tavolen
check "program" test -x "$prefix/bin/tavolen"
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "desktop entry starts the installed program" \
    grep -qx "Exec=tavolen" "$prefix/share/applications/$id.desktop"
check "metainfo is valid" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "metainfo names the desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml"
check "the fonts' licence notice" grep -q "GNU LESSER GENERAL PUBLIC LICENSE" \
    "$prefix/share/doc/tavolen/fonts/COPYING"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "icon ${size}x${size}" test "$(identify -format '%wx%h %[channels]' "$icon" 2>/dev/null)" = "${size}x${size} srgba"
done

report
