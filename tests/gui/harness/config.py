# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What CTest passes in the environment: the program, the form, the test's folder, and what a
module needs besides (the suite to run under weston, the Wine prefix's probe, the scheme, the
verb table's printer)."""
import functools
import os
import subprocess
from pathlib import Path


def given(name):
    """The environment variable `name`, which CTest sets."""
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set: CTest sets it (tests/gui/GuiTests.cmake)")
    return value


def program():
    """The program's command: TAVOLEN_PROGRAM, one path (a launcher script where the program runs
    under Wine, whose process becomes the program's)."""
    return [os.path.abspath(given("TAVOLEN_PROGRAM"))]


def form():
    """The form description, TAVOLEN_FORM."""
    return Path(given("TAVOLEN_FORM"))


def work_dir(name):
    """A folder of the test's own, `name` inside TAVOLEN_WORK_DIR, emptied of the files that an
    earlier run left."""
    folder = Path(given("TAVOLEN_WORK_DIR")) / name
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        if old.is_file():
            old.unlink()
    return folder


@functools.cache
def catalogue():
    """The program's verb table, row 1 first, each row its five cells (infinitive, meaning,
    present, past, participle), as TAVOLEN_CATALOGUE prints it."""
    printed = subprocess.run([given("TAVOLEN_CATALOGUE")], check=True, capture_output=True,
                             encoding="utf-8").stdout
    return [line.split("\t") for line in printed.splitlines()]
