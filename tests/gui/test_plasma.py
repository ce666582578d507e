# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a headless KWin Wayland session, as a learner's Plasma has it, with no QT_QPA_PLATFORM:
the program runs on Qt's native Wayland platform, KWin frames it with Breeze (no maximise
button), its client area has exactly the scaled size, a maximise and a full-screen request leave
it as it was, and a full screen that KWin gives goes off with nothing sent to the program after
it, the title bar's close button and Alt+F4 end it with exit code 0, the keyboard browses the list
and the Hide mode keeps the answers out of the accessibility tree; so at 150 % and 200 % too.
Where KWin places the window is KWin's alone on Wayland: that is reported, not checked.

KWin is asked through its scripting and given real input through its fake-input protocol
(harness.kwin)."""
import unittest

from harness.accessible import AccessibleTestCase, accessibility_session
from harness.cases import SessionTestCase
from harness.compositor_cases import CompositorLearnerCase, SessionWindow, StartedByItself
from harness.kwin import KWinSession
from harness.waiting import comes_true


class WindowChecks(SessionWindow):
    def test_frames_the_window_at_its_size(self):
        window = self.window()
        with self.subTest("on an output at the session's scale"):
            self.assertEqual(self.x.output_scales(), [self.x.scale])
        with self.subTest("native Wayland"):
            self.assertFalse(window["x11"], "the window is a Wayland client")
        width, height = (round(side * self.x.scale) for side in window["client"][2:])
        with self.subTest("client area"):
            self.assertEqual(f"{width}x{height}", self.client)
        with self.subTest("KWin's title bar, without a maximise button"):
            self.assertTrue(window["decorated"])
            self.assertFalse(window["maximisable"])
            self.assertFalse(window["resizable"])
        x, y, width, height = window["frame"]
        centred = [(self.x.width - width) // 2, (self.x.height - height) // 2]
        self.report(f"KWin places the window at {x},{y}; centred would be {centred}")

    def test_a_full_screen_that_kwin_gives_goes_off_by_itself(self):
        # Nothing reaches the program after the request, neither a key nor the pointer: input
        # makes the window draw anew, and KWin applies a configure only with a frame after it.
        before = self.window()
        given = self.x.when_window_signals(self.program.pid, "fullScreenChanged",
                                           "window.fullScreen = true", "window.fullScreen")
        self.assertTrue(given, "KWin made the window full-screen")
        comes_true(lambda: self.window() == before)
        self.assertEqual(self.window(), before)


class UnderPlasma(WindowChecks, CompositorLearnerCase, AccessibleTestCase):
    @classmethod
    def shared_session(cls):
        return accessibility_session(KWinSession)

    def client_origin(self):
        return self.window()["client"][:2]

    def click(self, name):
        # KWin 5.27 passes the fake pointer's buttons to its own title bars but not, in these
        # runs, to a client's surface: a control is pressed through its accessible action,
        # as a screen reader presses it.
        action = self.controls[name].queryAction()
        action.doAction(0)

    def grow_requests(self):
        def ask(statement):
            return lambda: self.x.act_on_window(self.program.pid, statement)
        return {"Meta+PgUp": lambda: self.keys("super+Prior"),
                "a double-click on the title bar": self.double_click_title_bar,
                "a maximise request": ask("window.setMaximize(true, true)"),
                "a full-screen request": ask("window.fullScreen = true")}


class AtPlasmas150Percent(WindowChecks, StartedByItself, SessionTestCase):
    client = "843x726"

    @classmethod
    def session(cls):
        return KWinSession(scale=1.5)


class AtPlasmas200Percent(WindowChecks, StartedByItself, SessionTestCase):
    client = "1124x968"

    @classmethod
    def session(cls):
        return KWinSession(scale=2)


if __name__ == "__main__":
    unittest.main()
