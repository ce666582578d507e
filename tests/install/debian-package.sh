#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package builds, installs cleanly with dpkg (into a root of its own, so that the test
# leaves the machine as it was), holds what a desktop needs, and its installed program starts and
# closes with exit code 0, which the GUI harness checks (PYTHONPATH names tests/gui).
# Usage: debian-package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/root/var/lib/dpkg/info" "$work/root/var/lib/dpkg/updates"
touch "$work/root/var/lib/dpkg/status" "$work/root/var/lib/dpkg/available"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
package=$(ls "$work"/tavolen_*.deb)
source "$(dirname "$0")/check.sh"

depends=$(dpkg-deb --field "$package" Depends)
check "depends on Qt's widgets" grep -q "libqt6widgets6" <<<"$depends"
# The program carries its Tahoma; the package holds the fonts' licence notice.
check "needs no Tahoma of the system's" bash -c '! grep -q "fonts-wine" <<<"$1"' - "$depends"
# Where the real root stands in for the package's dependencies, they must all be there: each a
# package installed, or a virtual one that an installed package provides (the sanitizer build's
# checks of virtual calls name a class of Qt's private API, and so depend on qt6-base-abi).
installed_dependencies() {
    local name provided
    provided=$(dpkg-query -W -f='${Status}\t${Provides}\n' | grep '^install ok installed' | cut -f2 |
        sed -E 's/\([^)]*\)//g; s/,/\n/g; s/ //g')
    for name in $(sed -E 's/\([^)]*\)//g; s/,/ /g' <<<"$depends"); do
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
            grep -qx "$name" <<<"$provided" || return 1
    done
}
check "every dependency is a package of this system" installed_dependencies
# The private root has none of the dependencies installed; the machine's own libraries serve.
check "installs cleanly" dpkg --root="$work/root" --force-depends --force-not-root -i "$package" >/dev/null 2>&1
check "is listed as installed" grep -q "^Status: install ok installed" "$work/root/var/lib/dpkg/status"
for path in usr/bin/tavolen usr/share/applications/org.tavolen.Tavolen.desktop \
    usr/share/metainfo/org.tavolen.Tavolen.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/org.tavolen.Tavolen.png usr/share/doc/tavolen/fonts/COPYING \
    usr/share/doc/tavolen/LICENSE; do
    check "holds /$path" test -e "$work/root/$path"
done

metainfo=$work/root/usr/share/metainfo/org.tavolen.Tavolen.metainfo.xml
check "the metainfo's release is the package's version" \
    grep -qF "<release version=\"$(dpkg-deb --field "$package" Version)\"" "$metainfo"

check "installed program opens its window and closes with exit code 0" \
    python3 -m harness opens-and-closes "$work/root/usr/bin/tavolen"

report
