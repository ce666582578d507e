# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""On two 1280 x 800 monitors side by side, the window opens with its outer rectangle centred on
the whole desktop, 2560 x 800 device pixels, at every density: both monitors at 100, 150 and
200 %, and the right one alone at 200 %. A top that would fall above the desktop is its top. At
150 % Qt places a window only to whole device-independent pixels, which are 1.5 device pixels
apart: there the outer rectangle may stand one pixel off."""
import unittest

from harness import x11
from harness.cases import SessionTestCase
from harness.waiting import comes_true
from harness.xsession import two_monitors


def centred_within(window, slack):
    """Whether the window's outer rectangle is centred to within `slack` pixels."""
    geometry = x11.measure(window)
    left, top = 1280 - geometry.outer_width // 2, max(400 - geometry.outer_height // 2, 0)
    return (geometry.outer_height > geometry.client_height and abs(geometry.outer_x - left) <= slack
            and abs(geometry.outer_y - top) <= slack)


class TwoMonitorPlacement(SessionTestCase):
    @classmethod
    def session(cls):
        return two_monitors()

    def opens_centred(self, factors, client, slack):
        """With QT_SCREEN_SCALE_FACTORS=factors the window opens with a client area of `client`
        device pixels, centred to within `slack` pixels."""
        program, window = self.start_active({"QT_SCREEN_SCALE_FACTORS": factors})
        comes_true(lambda: centred_within(window, slack))
        geometry = x11.measure(window)
        with self.subTest("centred"):
            self.assertTrue(centred_within(window, slack), f"at {factors!r}: outer {geometry.outer}")
        with self.subTest("client area"):
            self.assertEqual(geometry.client_size, client, f"at {factors!r}")

    def test_both_at_100_percent(self):
        self.opens_centred("1;1", "562x484", 0)

    def test_both_at_150_percent(self):
        self.opens_centred("1.5;1.5", "843x726", 1)

    def test_both_at_200_percent(self):
        self.opens_centred("2;2", "1124x968", 0)

    def test_the_right_one_alone_at_200_percent(self):
        # The window is as wide on each side of the line between the monitors; its centre, and so
        # the density it takes, is on the left one.
        self.opens_centred("1;2", "562x484", 0)


if __name__ == "__main__":
    unittest.main()
