# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""On Wayland, under weston, whose windows take Qt's own title bar: the window carries no maximise
button hint and a fixed size, and the maximise that Qt's title bar offers all the same leaves it
as it is. Runs those cases of the window suite, TAVOLEN_TST_WINDOW, there."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import config
from harness.waiting import wait_for


class Wayland(unittest.TestCase):
    def test_the_window_stays_fixed_under_weston(self):
        runtime = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, runtime, ignore_errors=True)
        os.chmod(runtime, 0o700)
        environment = {**os.environ, "XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "tavolen-test",
                       "QT_QPA_PLATFORM": "wayland"}
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman",
                                   "--socket=tavolen-test", "--width=1280", "--height=800", "--idle-time=0"],
                                  env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(weston.wait)
        self.addCleanup(weston.terminate)
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(runtime, "tavolen-test")))
        suite = subprocess.run([config.given("TAVOLEN_TST_WINDOW"), "windowIsFixedWithoutMaximiseBox",
                                "maximisingLeavesTheWindowAsItIs"], env=environment)
        self.assertEqual(suite.returncode, 0, "the window suite's cases under weston")


if __name__ == "__main__":
    unittest.main()
