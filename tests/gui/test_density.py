# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Moved onto a monitor of another density, the window scales with it: its client area takes the
new density's size, every control is drawn in it in full, and the learner's state stays; moved
back, it is as it was. On two monitors side by side, the right one at 200 % and then at 150 %."""
import re
import subprocess
import unittest

from harness import config, x11
from harness.cases import SessionTestCase
from harness.pictures import Pictures
from harness.waiting import comes_true, wait_for
from harness.xsession import two_monitors


class Density(SessionTestCase):
    @classmethod
    def session(cls):
        return two_monitors()

    def setUp(self):
        self.pictures = Pictures(config.work_dir(f"density/{self._testMethodName}"))

    def difference(self, scaled, plain, factor):
        """How the capture at `factor`, brought down to the other's density, differs from the other
        (root mean square). The monitor's lower edge cuts the larger window, so only the rows that
        show on it count."""
        height = int(x11.run("identify", "-format", "%h", self.pictures.path(scaled)))
        rows = int(height / float(factor))
        down, top = self.pictures.path(f"{scaled}-down"), self.pictures.path(f"{plain}-top")
        subprocess.run(["convert", self.pictures.path(scaled), "-resize", f"562x{rows}!", down], check=True)
        subprocess.run(["convert", self.pictures.path(plain), "-crop", f"562x{rows}+0+0", "+repage", top],
                       check=True)
        compared = subprocess.run(["compare", "-metric", "RMSE", down, top, "null:"],
                                  capture_output=True, text=True).stderr
        return float(re.search(r"\(([0-9.e-]+)\)", compared).group(1))

    def moves_with_density(self, factor, size):
        """Starts the program with the right monitor at `factor`, browses three verbs down, moves
        the window onto the right monitor, where its client area must become `size`, and back."""
        program, window = self.start_active({"QT_SCREEN_SCALE_FACTORS": f"1;{factor}"})

        def client_size():
            return x11.measure(window).client_size
        x11.key("Down", "Down", "Down")
        x11.xdotool("windowmove", window, 100, 100)
        wait_for("the client area at 1", lambda: client_size() == "562x484")
        self.assertTrue(self.pictures.settled_capture(window, "left"))

        x11.xdotool("windowmove", window, 1400, 21)
        comes_true(lambda: client_size() == size)
        with self.subTest("client area on the right"):
            self.assertEqual(client_size(), size, f"at {factor}")
        self.pictures.settled_capture(window, "right")
        with self.subTest("every control drawn, scaled"):
            # It differs from the other only in how text is drawn: by less than 10 %. A window cut
            # off at its old size differs by far more.
            self.assertLess(self.difference("right", "left", factor), 0.10, f"at {factor}")

        x11.xdotool("windowmove", window, 100, 100)
        comes_true(lambda: client_size() == "562x484")
        with self.subTest("client area back at 1"):
            self.assertEqual(client_size(), "562x484")
        self.pictures.settled_capture(window, "back")
        with self.subTest("back at 1 the window shows what it showed, the third verb down"):
            self.assertTrue(self.pictures.same("back", "left"))

    def test_at_200_percent(self):
        self.moves_with_density("2", "1124x968")

    def test_at_150_percent(self):
        self.moves_with_density("1.5", "843x726")


if __name__ == "__main__":
    unittest.main()
