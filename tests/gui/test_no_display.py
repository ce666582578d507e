# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Started where no display can be opened, the program says so in one line and ends with exit code
1: no abort, no core file."""
import os
import resource
import subprocess
import unittest

from harness import config


class NoDisplay(unittest.TestCase):
    def starts_without_display(self, name, environment):
        work = config.work_dir(f"no-display/{self._testMethodName}")
        program = config.program()
        resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        started = {key: value for key, value in os.environ.items()
                   if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY")}
        ended = subprocess.run(program, env={**started, **environment}, cwd=work, capture_output=True)
        stderr = ended.stderr.decode(errors="replace")
        with self.subTest(f"{name}: exit code 1"):
            self.assertEqual(ended.returncode, 1)
        with self.subTest(f"{name}: one line on standard error"):
            self.assertEqual(stderr.count("\n"), 1, stderr)
        with self.subTest(f"{name}: the line names the problem"):
            self.assertRegex(stderr, "(?m)^Tavolen: no display could be opened")
        with self.subTest(f"{name}: nothing on standard output"):
            self.assertEqual(ended.stdout, b"")
        with self.subTest(f"{name}: no core file"):
            self.assertEqual([file.name for file in work.glob("core*")], [])

    def test_display_unset(self):
        self.starts_without_display("DISPLAY unset", {})

    def test_display_naming_no_server(self):
        self.starts_without_display("DISPLAY naming no server", {"DISPLAY": ":65000"})


if __name__ == "__main__":
    unittest.main()
