# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Started where no display can be opened, the program says so in one line, which names what is
wrong, and ends with exit code 1: no abort, no core file."""
import os
import resource
import shutil
import subprocess
import tempfile
import unittest

from harness import config
from harness.rows import check_each_row

RUNTIME = tempfile.mkdtemp()  # mode 0700, as a session's is
NO_DISPLAY = r"^Tavolen: no display could be opened \(could not connect to display :65000\)$"

# Each start: the environment it gets, and the one line it gives.
STARTS = {
    "DISPLAY unset": ({}, r"^Tavolen: no display could be opened \(.+\)$"),
    "DISPLAY naming no server": ({"DISPLAY": ":65000"}, NO_DISPLAY),
    # GNOME's choice of X11, with Wayland to fall back on, where neither answers: the first
    # platform's reason, and no word from the second. A session's runtime folder is there, or
    # libwayland itself would say that it is not.
    "GNOME with neither an X server nor a Wayland display": (
        {"XDG_CURRENT_DESKTOP": "GNOME", "DISPLAY": ":65000", "WAYLAND_DISPLAY": "tavolen-none",
         "XDG_RUNTIME_DIR": RUNTIME}, NO_DISPLAY),
    "QT_QPA_PLATFORM blank": (
        {"QT_QPA_PLATFORM": " ", "DISPLAY": ":65000"},
        r'^Tavolen: no display platform of the name asked for is installed '
        r'\(Could not find the Qt platform plugin " " in ".*"\)$'),
}


class NoDisplay(unittest.TestCase):
    def test_one_line_and_exit_code_1(self):
        check_each_row(self, STARTS, lambda start: start[0],
                       lambda name, start: self.starts_without_display(name, *start))

    def starts_without_display(self, name, environment, line):
        work = config.work_dir(f"no-display/{name.replace(' ', '-')}")
        program = config.program()
        resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        started = {key: value for key, value in os.environ.items()
                   if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY", "XDG_CURRENT_DESKTOP")}
        ended = subprocess.run(program, env={**started, **environment}, cwd=work, capture_output=True)
        stderr = ended.stderr.decode(errors="replace")
        with self.subTest(f"{name}: exit code 1"):
            self.assertEqual(ended.returncode, 1)
        with self.subTest(f"{name}: one line on standard error"):
            self.assertEqual(stderr.count("\n"), 1, stderr)
        with self.subTest(f"{name}: the line names the problem"):
            self.assertRegex(stderr, f"(?m){line}")
        with self.subTest(f"{name}: nothing on standard output"):
            self.assertEqual(ended.stdout, b"")
        with self.subTest(f"{name}: no core file"):
            self.assertEqual([file.name for file in work.glob("core*")], [])


def tearDownModule():
    shutil.rmtree(RUNTIME, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
