#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: without-wine-fonts.sh CONFIG PROGRAM [ARGUMENT...]: runs PROGRAM with fontconfig's
# configuration CONFIG, which hides Wine's fonts, once fontconfig lists none of them: no font whose
# file is in Wine's folder or links there, however it got into fontconfig's list. Where Wine's
# fonts are not installed, there is nothing to hide and PROGRAM runs all the same.
set -eu
wine_fonts=/usr/share/wine/fonts
FONTCONFIG_FILE=$1
export FONTCONFIG_FILE
shift
listed=$(fc-list --format '%{file}\n' | while IFS= read -r file; do
    case $(readlink -f "$file") in
        "$wine_fonts"/*) echo "$file" ;;
    esac
done)
if [ -n "$listed" ]; then
    printf 'fontconfig still lists these of Wine'"'"'s fonts:\n%s\n' "$listed" >&2
    exit 1
fi
exec "$@"
