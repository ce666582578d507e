#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` puts the program, its icon in every hicolor size, its desktop entry, its
# AppStream metainfo and its manual page where a desktop and man find them, and all are valid.
# Usage: install.sh BUILD_DIR WORK_DIR VERSION RELEASE_DATE (the metainfo's version, YYYY-MM-DD)
set -euo pipefail
build=$1
prefix=$2/prefix
version=$3
release_date=$4
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

source "$(dirname "$0")/check.sh"

id=org.tavolen.Tavolen
check "program" test -x "$prefix/bin/tavolen"
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "desktop entry starts the installed program" \
    grep -qx "Exec=tavolen" "$prefix/share/applications/$id.desktop"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
# Pedantic: the notes allowed are the upper case that the reverse-DNS id has by convention, and
# AppStream 0.16's (Debian 12's) not knowing the developer tag that 1.0 asks for in place of
# developer_name.
notes=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" | grep -E '^[EWIP]: ' |
    grep -v -e "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$" \
        -e "^I: $id:[0-9]*: unknown-tag developer\$" || true)
check "metainfo is valid, pedantically" test -z "$notes"
[[ -z $notes ]] || echo "$notes"
check "metainfo gives the release" grep -qF "<release version=\"$version\" date=\"$release_date\"/>" "$metainfo"
check "metainfo has a content rating" grep -q '<content_rating type="oars-1.1"' "$metainfo"
check "metainfo names the desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "the fonts' licence notice" grep -q "GNU LESSER GENERAL PUBLIC LICENSE" \
    "$prefix/share/doc/tavolen/fonts/COPYING"
for file in copyright changelog.gz; do
    check "$file in the documentation" test -s "$prefix/share/doc/tavolen/$file"
done
page=$prefix/share/man/man1/tavolen.1.gz
check "manual page" test -f "$page"
man_warnings=$(MANWIDTH=80 man --warnings --local-file "$page" 2>&1 >/dev/null)
check "manual page has no faults that man warns of" test -z "$man_warnings"
[[ -z $man_warnings ]] || echo "$man_warnings"
# The size and the colour channels; ImageMagick 7 follows the channels with their count
# ("srgba 4.0"), ImageMagick 6 does not.
icon_format() {
    identify -format '%wx%h %[channels]' "$1" 2>/dev/null | cut -d ' ' -f 1,2
}
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "icon ${size}x${size}" test "$(icon_format "$icon")" = "${size}x${size} srgba"
done

report
