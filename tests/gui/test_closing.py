# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every road that closes the program ends it at once with exit code 0: the Close button, the
window's close box (the window manager's close), Alt+F4, the window menu's Close, and Enter on the
focused Close button."""
import unittest

from harness import x11
from harness.cases import SessionTestCase
from harness.waiting import TIMEOUT, comes_true, wait_for


class Closing(SessionTestCase):
    def closes_by(self, road, close):
        """Starts the program, runs `close` once its window is active, and checks that the program
        ends at once with exit code 0."""
        program, window = self.start_active()
        close(window)
        # Where it does not end, whether its window went tells a lost request from a hang.
        if not comes_true(lambda: not program.running()):
            shown = "still shown" if x11.window_of(program.pid) else "gone"
            self.fail(f"{road}: the program still runs after {TIMEOUT} s, its window {shown}")
        self.assertEndsWith(program, 0, TIMEOUT, road)

    def test_close_button(self):
        self.closes_by("Close button", lambda window: x11.click_control(window, "BtnClose"))

    def test_close_box(self):
        self.closes_by("close box", x11.close)

    def test_alt_f4(self):
        self.closes_by("Alt+F4", lambda window: x11.key("alt+F4"))

    def test_window_menu_close(self):
        def window_menu_close(window):
            # Alt+Space opens the window menu; Close is its last item, one step up from the first.
            before = x11.top_level_windows()
            x11.key("alt+space")
            wait_for("the window menu", lambda: x11.top_level_windows() > before)
            x11.key("Up", "Return")
        self.closes_by("window menu Close", window_menu_close)

    def test_enter_on_the_focused_close_button(self):
        # From the list, Tab reaches "Show items", then Close.
        self.closes_by("Enter on the focused Close button", lambda window: x11.key("Tab", "Tab", "Return"))


if __name__ == "__main__":
    unittest.main()
