# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which release of a desktop program this machine has, for a session class that drives each
release by what it offers and must know it before the program starts (harness.gnome): the major
version that the program's own --version tells."""
import functools
import re
import subprocess


@functools.cache
def major_version(program):
    """The first number of the version that `program --version` prints ("GNOME Shell 43.9": 43)."""
    told = subprocess.run([program, "--version"], check=True, capture_output=True, text=True).stdout
    found = re.search(r"\b(\d+)\.\d+", told)
    if not found:
        raise RuntimeError(f"{program} --version told no version: {told!r}")
    return int(found[1])
