# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""On Wayland, under weston, whose windows take Qt's own title bar: the window carries no maximise
button hint and a fixed size, and the maximise that Qt's title bar offers all the same leaves it
as it is (those cases of the window suite, TAVOLEN_TST_WINDOW, run there). And on GNOME with a
DISPLAY that no X server answers, the program goes on to Wayland without a word about X11, as a
program that Qt alone starts there says none."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import config
from harness.program import Program
from harness.waiting import wait_for

SOCKET = "tavolen-test"


class UnderWeston(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        runtime = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, runtime, ignore_errors=True)
        os.chmod(runtime, 0o700)
        cls.session = {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": SOCKET}
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman",
                                   f"--socket={SOCKET}", "--width=1280", "--height=800", "--idle-time=0"],
                                  env={**os.environ, **cls.session}, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        cls.addClassCleanup(weston.wait)
        cls.addClassCleanup(weston.terminate)
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(runtime, SOCKET)))

    def test_the_window_stays_fixed_under_weston(self):
        suite = subprocess.run([config.given("TAVOLEN_TST_WINDOW"), "windowIsFixedWithoutMaximiseBox",
                                "maximisingLeavesTheWindowAsItIs"],
                               env={**os.environ, **self.session, "QT_QPA_PLATFORM": "wayland"})
        self.assertEqual(suite.returncode, 0, "the window suite's cases under weston")

    def test_gnomes_x11_choice_falls_back_to_wayland_without_a_word_of_x11(self):
        errors = config.work_dir("wayland-fallback") / "stderr"
        # The plugin loader's own account, which says that Wayland started, and that the
        # messages of the platform that started are passed on.
        started = 'Successfully loaded Qt platform plugin "wayland"'
        program = Program(environment={**self.session, "XDG_CURRENT_DESKTOP": "GNOME",
                                       "DISPLAY": ":65000", "QT_QPA_PLATFORM": "",
                                       "QT_LOGGING_RULES": "qt.qpa.plugin.debug=true"},
                          stderr=errors)
        self.addCleanup(program.stop)
        wait_for("the program on Wayland", lambda: started in errors.read_text(errors="replace"))
        program.stop()
        told = errors.read_text(errors="replace")
        self.assertNotIn("xcb", told, "nothing about the X11 platform that could not start")
        self.assertNotIn("could not connect to display", told)


if __name__ == "__main__":
    unittest.main()
