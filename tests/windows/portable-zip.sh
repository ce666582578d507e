#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds, in one folder, the program exactly as built, its read-me, its licence and
# the licence notices of what it links statically, Qt's LGPL among them. Usage: portable-zip.sh ZIP EXE VERSION WORK_DIR
set -euo pipefail
zip=$1 exe=$2 version=$3 work=$4
source "$(dirname "$0")/../install/check.sh"
rm -rf "$work"
mkdir -p "$work"
python3 -m zipfile -e "$zip" "$work"

folder=$work/Tavolen
check "one folder, Tavolen" test "$(ls "$work")" = Tavolen
check "the program as built" cmp -s "$exe" "$folder/tavolen.exe"
check "nothing else beside the program but the read-me, the licence and the notices" \
    test "$(cd "$folder" && ls | tr '\n' ' ')" = "LICENSE.txt README.txt licenses tavolen.exe "
check "Tavolen's own licence, the GPL" grep -q "GNU GENERAL PUBLIC LICENSE" "$folder/LICENSE.txt"
check "the read-me names the version" grep -q "Tavolen $version" "$folder/README.txt"
check "Qt's LGPL" grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$folder/licenses/LGPL-3.0-only.txt"
check "the GPL that the LGPL builds on" grep -q "GNU GENERAL PUBLIC LICENSE" "$folder/licenses/GPL-3.0-only.txt"
for library in "Freetype 2" HarfBuzz LibPNG PCRE2 "Data Compression Library (zlib)"; do
    check "the notice of $library" grep -q "^$library" "$folder/licenses/THIRD-PARTY-NOTICES.txt"
done
check "the MinGW-w64 runtime's notice" grep -q "winpthreads" "$folder/licenses/MinGW-w64-runtime.txt"
# Windows text files: every line ends in CR LF.
windows_lines() { [[ -s $1 ]] && ! grep -qv $'\r$' "$1"; }
for text in "$folder/README.txt" "$folder/LICENSE.txt" "$folder"/licenses/*; do
    check "$(basename "$text") ends every line in CR LF" windows_lines "$text"
done
check "the read-me says where the build scripts are" \
    grep -q "scripts/windows/build-kit builds the static Qt" "$folder/README.txt"
report
