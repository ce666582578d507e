#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian finds no error and no warning in the Debian package, nor a note that the program lacks
# one of Debian's hardening flags. The tags let through are those of
# the placeholder maintainer address (bogus-mail-host), which a packager replaces by setting
# TAVOLEN_MAINTAINER. The package's program is stripped and keeps the build id of the build's
# own binary, which holds the symbols. Usage: lintian.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/root"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
package=$(echo "$work"/tavolen_*.deb)

source "$(dirname "$0")/check.sh"

findings=$(lintian --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$package" 2>&1 |
    grep -v "running with root privileges is not recommended" || true)
check "lintian finds no error and no warning" test -z "$findings"
[[ -z $findings ]] || echo "$findings"
# The sanitizer build leaves fortify out: its own checks take those functions' place.
hardening=hardening-no-relro,hardening-no-bindnow,hardening-no-pie
grep -q '^TAVOLEN_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" || hardening+=,hardening-no-fortify-functions
unhardened=$(lintian --display-info --tags "$hardening" "$package" 2>&1 |
    grep -v "running with root privileges is not recommended" || true)
check "the program is hardened: ${hardening//hardening-no-/}" test -z "$unhardened"
[[ -z $unhardened ]] || echo "$unhardened"
maintainer=$(grep -oP '^TAVOLEN_MAINTAINER:STRING=\K.*' "$build/CMakeCache.txt")
check "the maintainer is the build's" test "$(dpkg-deb --field "$package" Maintainer)" = "$maintainer"

dpkg-deb --extract "$package" "$work/root"
build_id() { readelf --notes "$1" | grep -oP 'Build ID: \K\w+'; }
check "the build's program has a build id" build_id "$build/app/tavolen"
check "the packaged program is stripped" bash -c '! readelf --sections "$1" | grep -qE "\.(symtab|debug_info) "' - "$work/root/usr/bin/tavolen"
check "and keeps the build's build id" test "$(build_id "$work/root/usr/bin/tavolen")" = "$(build_id "$build/app/tavolen")"
report
