# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window opens with its outer rectangle, frame and title bar included, centred on the
desktop, with the halves rounded down, every time: over 50 starts on a 1280 x 800 screen, 25 of
them one after another and 25 in batches of five started at once. Where the window manager says
that it tells a window's frame before mapping it and never does, the window opens all the same."""
import unittest

from harness import x11
from harness.cases import SessionTestCase
from harness.waiting import comes_true, wait_for
from harness.xsession import XSession, xvfb


def centred(window):
    """Whether the window is framed, 562 x 484, and its outer rectangle centred."""
    geometry = x11.measure(window)
    return (geometry.outer_height > geometry.client_height and geometry.client_size == "562x484"
            and geometry.outer_x == 640 - geometry.outer_width // 2
            and geometry.outer_y == 400 - geometry.outer_height // 2)


class Placement(SessionTestCase):
    @classmethod
    def session(cls):
        return XSession(server=xvfb("1280x800"))

    def start_at_once(self, count):
        """Starts `count` programs at once and returns their windows' outer rectangles where they
        did not come to stand centred, or moved while the others opened."""
        programs = [self.start() for _ in range(count)]
        windows = []
        for program in programs:
            window = x11.shown_window(program.pid)
            windows.append(window)
            comes_true(lambda: centred(window))
        wrong = [f"outer {x11.measure(window).outer}" for window in windows if not centred(window)]
        for program in programs:
            program.stop()
        return wrong

    def test_every_start_is_centred(self):
        starts, wrong = 0, []
        for _ in range(5):
            wrong += self.start_at_once(5)
            for _ in range(5):
                wrong += self.start_at_once(1)
            starts += 10
        self.assertEqual(wrong, [], f"all {starts} windows centred (outer 358,148 564x505)")


class PlacementWithoutAnAnswer(SessionTestCase):
    """No window manager, but a root window that says one answers _NET_REQUEST_FRAME_EXTENTS."""

    @classmethod
    def session(cls):
        session = XSession(server=xvfb("1280x800"), window_manager=None)
        x11.run("xprop", "-root", "-f", "_NET_SUPPORTED", "32a", "-set", "_NET_SUPPORTED",
                "_NET_REQUEST_FRAME_EXTENTS")
        return session

    def test_the_window_opens_centred_without_a_frame(self):
        program = self.start()
        window = x11.shown_window(program.pid)
        wait_for("the window centred, unframed", lambda: x11.measure(window).outer == "359,158 562x484")
        x11.click(window, 5, 5)  # activated by the learner's first click, it stays
        wait_for("the window to hold the focus", lambda: x11.focused_window() == window)
        self.assertEqual(x11.measure(window).outer, "359,158 562x484")


if __name__ == "__main__":
    unittest.main()
