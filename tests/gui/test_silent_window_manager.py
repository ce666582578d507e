# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a window manager that says it tells a window's frame before mapping it and never does
(silent_window_manager.py): the window asks for its frame, answers the window manager's ping while
the answer is missing, before it is mapped, so that its event loop runs meanwhile; it is mapped
all the same, stands centred without a frame, and takes the learner's click."""
import unittest

from harness import x11
from harness.cases import SessionTestCase
from harness.waiting import TIMEOUT, wait_for
from harness.xsession import XSession, xvfb
from silent_window_manager import SilentWindowManager


class UnderASilentWindowManager(SessionTestCase):
    @classmethod
    def session(cls):
        return XSession(server=xvfb("1280x800"), window_manager=None)

    def setUp(self):
        self.manager = SilentWindowManager()
        self.addCleanup(self.manager.close)

    def start_and_follow(self):
        """Starts the program and returns it with what the window manager saw of its window, up
        to its mapping."""
        program = self.start()
        seen = []
        for kind, window in self.manager.events(TIMEOUT):
            seen.append((kind, window))
            if kind == "mapped" and ("asked", window) in seen:
                return program, window, seen
        self.fail(f"the window asked for its frame and was mapped within {TIMEOUT} s (saw {seen})")

    def test_the_window_answers_while_its_frame_is_missing(self):
        _, window, seen = self.start_and_follow()
        self.assertIn(("answered", window), seen,
                      "the window answered the ping before it was mapped: its event loop ran while "
                      f"it waited for its frame (saw {seen})")

    def test_the_window_opens_centred_and_takes_a_click(self):
        program, window, _ = self.start_and_follow()
        self.assertEqual(int(x11.shown_window(program.pid)), window)
        wait_for("the window centred, unframed",
                 lambda: x11.measure(window).outer == "359,158 562x484", TIMEOUT)
        x11.click(window, 5, 5)  # activated by the learner's first click, it stays
        wait_for("the window to hold the focus", lambda: x11.focused_window() == str(window), TIMEOUT)
        self.assertEqual(x11.measure(window).outer, "359,158 562x484")


if __name__ == "__main__":
    unittest.main()
