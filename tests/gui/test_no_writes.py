# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program writes nothing: a session under strace (start, browse, hide, draw, close) opens no
file for writing and creates, renames or removes nothing. The one exception is Qt's own: with
XDG_RUNTIME_DIR unset, as here, Qt makes the fallback runtime folder /tmp/runtime-USER while it
chooses the display platform, and leaves it empty."""
import getpass
import os
import re
import shutil
import subprocess
import unittest
from pathlib import Path

from harness import config, x11
from harness.cases import SessionTestCase
from harness.waiting import TIMEOUT, wait_for
from harness.walk import browse_hide_draw_close

NAMING_CALLS = ("creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|"
                "symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat")
TRACED = "open,openat,openat2," + NAMING_CALLS.replace("|", ",")
# Calls that write: an open for writing or creating, and every call that makes, moves or removes a
# name.
WRITING = re.compile(rf"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(?:{NAMING_CALLS})\(")


class NoWrites(SessionTestCase):
    def test_a_session_writes_nothing(self):
        trace = config.work_dir("no-writes") / "strace.log"
        runtime_fallback = Path(f"/tmp/runtime-{getpass.getuser()}")
        shutil.rmtree(runtime_fallback, ignore_errors=True)
        environment = {key: value for key, value in os.environ.items() if key != "XDG_RUNTIME_DIR"}
        tracer = subprocess.Popen(["strace", "-f", "-qq", "-o", trace, "-e", f"trace={TRACED}",
                                   *config.program()], env=environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: tracer.poll() is None and (tracer.kill(), tracer.wait()))
        # strace's child by the program's name: strace forks children of its own as it starts,
        # to learn what ptrace offers (Debian 13's), and one of them may be found first.
        name = Path(config.program()[0]).name[:15]
        program = int(wait_for("the traced program",
                               lambda: x11.output("pgrep", "-x", "-P", str(tracer.pid), name).split()[0]))
        window = x11.active_window_of(program)
        browse_hide_draw_close(window)
        try:
            exit_code = tracer.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            exit_code = "timeout"
        traced = trace.read_text(errors="replace")
        # The path is the call's first quoted argument.
        allowed = {"/dev/null", str(runtime_fallback)}
        writes = [path for line in traced.splitlines()
                  if WRITING.search(line) and " = -1 " not in line
                  for path in re.findall(r'"([^"]*)"', line) if path not in allowed]
        with self.subTest("exit code 0"):
            self.assertEqual(exit_code, 0)
        with self.subTest("nothing written"):
            self.assertEqual(writes[:100], [])
        with self.subTest("the runtime folder left empty"):
            self.assertEqual(list(runtime_fallback.iterdir()) if runtime_fallback.exists() else [], [])
        with self.subTest("the trace saw the program open its files"):
            self.assertIn("openat(", traced)


if __name__ == "__main__":
    unittest.main()
