# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""With no window manager the window opens without being activated, and the learner's first click
activates it. Whatever activates it first, the display agrees with itself: a first click on
"beginnen" shows the same window as a click on it after the activation. And a first click on the
flag draws at random: three runs do not all draw the same verb."""
import unittest

from harness import config, form, x11
from harness.cases import SessionTestCase
from harness.pictures import Pictures
from harness.waiting import wait_for
from harness.xsession import XSession

# "beginnen" is the fourth entry of the list, 21 pixels apart from 24 down.
BEGINNEN = (80, 97)


class FirstClick(SessionTestCase):
    @classmethod
    def session(cls):
        return XSession(window_manager=None)

    def setUp(self):
        self.pictures = Pictures(config.work_dir(f"first-click/{self._testMethodName}"))

    def click_first(self, name, x, y, activate=False):
        """Starts the program, clicks at x, y in its window, first activating it where asked, and
        captures the window as `name` once it is active."""
        program = self.start(stderr=self.pictures.folder / f"{name}.err")
        window = x11.shown_window(program.pid)
        if activate:
            x11.xdotool("windowfocus", "--sync", window)
            wait_for("the window to hold the focus", lambda: x11.focused_window() == window)
            self.assertTrue(self.pictures.settled_capture(window, f"{name}-activated"))
        x11.click(window, x, y)
        wait_for("the window to hold the focus", lambda: x11.focused_window() == window)
        self.assertTrue(self.pictures.settled_capture(window, name))
        program.stop()

    def test_a_first_click_shows_what_a_click_after_the_activation_shows(self):
        self.click_first("activated", *BEGINNEN, activate=True)
        self.click_first("beginnen", *BEGINNEN)
        self.assertTrue(self.pictures.same("beginnen", "activated"),
                        "a first click on beginnen shows what a click after the activation shows")

    def test_first_clicks_on_the_flag_draw_at_random(self):
        runs = ["flag-1", "flag-2", "flag-3"]
        for run in runs:
            self.click_first(run, *form.centre("Image1"))
        drawn = {self.pictures.path(run).read_bytes() for run in runs}
        self.assertGreater(len(drawn), 1, "three first clicks on the flag do not all draw the same verb")


if __name__ == "__main__":
    unittest.main()
