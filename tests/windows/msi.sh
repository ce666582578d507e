#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI installs silently for the machine into Program Files\Tavolen with a Start menu shortcut
# and an entry in the list of installed programs (icon, version, publisher); the installed program
# starts and closes with exit code 0; uninstalling leaves no file and no entry behind.
# The GUI harness (PYTHONPATH names tests/gui) starts the installed program on an X server of its own.
# Usage: msi.sh WINE_RUN PREFIX MSI VERSION
set -euo pipefail
wine_run=$1 prefix=$2 msi=$3 version=$4
source "$(dirname "$0")/../install/check.sh"
trap '"$wine_run" --stop "$prefix"' EXIT

drive=$prefix/drive_c
folder="$drive/Program Files/Tavolen"
# Windows puts a per-machine install's shortcut into the common Start menu; Wine 8 puts it into
# the installing user's.
start_menus=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" "$drive"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs)
shortcuts() { for menu in "${start_menus[@]}"; do [[ -f $menu/Tavolen.lnk ]] && echo "$menu/Tavolen.lnk"; done; true; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
wine_in_prefix() { "$wine_run" "$prefix" "$@"; }
files_of_prefix() { (cd "$drive" && find . -type f | grep -viE '^\./(windows/temp|users/[^/]+/temp)/' | sort); }
# The installed programs' entries, as KEY, NAME and value on one line each.
entries() {
    wine_in_prefix reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0; next } NF >= 3 { print key "|" $1 "|" substr($0, index($0, $3)) }'
}
entry_value() { grep "|$1|" <<<"$tavolen_entry" | cut -d'|' -f3; }
no_tavolen_entry() { ! entries | grep -q '|DisplayName|Tavolen$'; }
# Wine's drive Z: is the root of this file system.
msi_path="Z:${msi//\//\\}"

before=$(files_of_prefix)
install_code=0
wine_in_prefix msiexec /i "$msi_path" /qn || install_code=$?
check "msiexec /i /qn ends with 0 (was $install_code)" test "$install_code" = 0
check "the program in Program Files\\Tavolen" test -f "$folder/tavolen.exe"
check "its read-me, its licence and Qt's licence beside it" \
    test -f "$folder/README.txt" -a -f "$folder/LICENSE.txt" -a -f "$folder/licenses/LGPL-3.0-only.txt"
check "a Start menu shortcut" test -n "$(shortcuts)"

key=$(entries | awk -F'|' '$2 == "DisplayName" && $3 == "Tavolen" { print $1 }' | head -n 1)
tavolen_entry=$(entries | grep -F "$key|" || true)
check "an entry among the installed programs" test -n "$key"
check "its version" test "$(entry_value DisplayVersion)" = "$version"
check "its publisher" test "$(entry_value Publisher)" = "The Tavolen developers"
# The list shows the icon that the installer registered for the product and keeps in the prefix.
icon=$(wine_in_prefix reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null |
    tr -d '\r' | awk '$1 == "ProductIcon" { print $3 }' | grep -i 'tavolen.ico$' | head -n 1)
icon_file=$drive/${icon#C:\\}
check "its icon (${icon:-none})" test -n "$icon" -a -f "${icon_file//\\//}"

# wine-run and Wine exec the program, so that the harness's process is the program's own.
check "the installed program starts and closes with exit code 0" \
    python3 -m harness opens-and-closes "$wine_run" "$prefix" "$folder/tavolen.exe"

uninstall_code=0
wine_in_prefix msiexec /x "$msi_path" /qn || uninstall_code=$?
check "msiexec /x /qn ends with 0 (was $uninstall_code)" test "$uninstall_code" = 0
check "Program Files\\Tavolen is gone" test ! -e "$folder"
check "the shortcut is gone" test -z "$(shortcuts)"
check "the entry is gone" no_tavolen_entry
left=$(comm -13 <(echo "$before") <(files_of_prefix))
check "no file left behind${left:+: $left}" test -z "$left"
report
