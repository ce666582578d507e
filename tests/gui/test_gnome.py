# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a headless GNOME Shell on Wayland, as a learner's GNOME has it, with no QT_QPA_PLATFORM:
the program runs through Xwayland, so that GNOME frames it (no maximise button), it stands
centred with its client area exactly at the scaled size, a maximise and a full-screen request
leave it as it was, GNOME's close button and Alt+F4 end it with exit code 0, the keyboard browses
the list and the Hide mode keeps the answers out of the accessibility tree; so at 200 % and under
GNOME's text scaling too. A learner who names Wayland gets it; there mutter's place and Qt's own
title bar are reported, not checked.

mutter is asked and driven through the shell's JavaScript (harness.gnome): the windows' frames
and states, and a virtual keyboard and mouse, which reach mutter's own keys as a learner's do."""
import subprocess
import unittest

import pyatspi

from harness import x11
from harness.accessible import AccessibleTestCase, accessibility_session
from harness.cases import SessionTestCase
from harness.compositor_cases import CompositorLearnerCase, SessionWindow, StartedByItself
from harness.gnome import GnomeSession
from harness.waiting import comes_true


# The height of GNOME's title bar at 100 %, which its text scaling leaves as it is (GNOME 43 and 48).
TITLE_BAR = 37


class WindowChecks(SessionWindow):
    def frame(self):
        """The window's frame as mutter keeps it, in the monitor's pixels: a mutter that scales
        the monitors' framebuffers (Debian 13's default) keeps logical pixels."""
        return [value * self.x.pixels_per_unit for value in self.window()["frame"]]

    def centred_place(self, frame):
        """Where a frame stands centred, with the halves rounded down, never before the top-left."""
        _, _, width, height = frame
        return [max(self.x.width // 2 - width // 2, 0), max(self.x.height // 2 - height // 2, 0)]

    def centred(self, frame):
        """Whether the frame stands where the program centres it; where mutter keeps logical
        pixels, on the nearest place that it can keep (a centre at an odd pixel of a monitor at
        200 % is half a logical pixel)."""
        return all(abs(place - centred) < self.x.pixels_per_unit
                   for place, centred in zip(frame[:2], self.centred_place(frame)))

    def framed_at_scale(self, frame):
        """Whether the frame's title bar is GNOME's at the session's scale."""
        return frame[3] - int(self.client.split("x")[1]) == TITLE_BAR * self.x.scale

    def test_frames_and_centres_the_window_at_its_size(self):
        window = self.window()
        with self.subTest("through Xwayland"):
            self.assertTrue(window["x11"], "the window is an X11 client")
        with self.subTest("client area"):
            self.assertEqual(x11.measure(x11.window_of(self.program.pid)).client_size, self.client)
        # Xwayland starts with the program, and the session's scale reaches mutter's title bars
        # through the X settings, which may come after the window is mapped and focused: mutter
        # then frames it anew, at the old frame's place, and the program centres it again. The
        # window centred with the first, unscaled title bar is not yet where the learner sees it.
        with self.subTest("centred"):
            comes_true(lambda: (frame := self.frame()) and self.centred(frame)
                       and self.framed_at_scale(frame))
            x, y, width, height = frame = self.frame()
            self.assertTrue(self.centred(frame), f"the frame, {width} x {height}, stands at "
                            f"{x},{y}, centred at {self.centred_place(frame)}")
            self.report(f"the frame stands at {x},{y}, {width} x {height}, mutter's experimental "
                        f"features {self.x.experimental}")
        with self.subTest("GNOME's title bar, without a maximise button"):
            self.assertTrue(window["decorated"])
            self.assertFalse(window["maximisable"])
            self.assertFalse(window["resizable"])


class UnderGnomeShell(WindowChecks, CompositorLearnerCase, AccessibleTestCase):
    @classmethod
    def shared_session(cls):
        return accessibility_session(GnomeSession)

    def click(self, name):
        extents = self.controls[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.x.click(extents.x + extents.width // 2, extents.y + extents.height // 2)

    def client_origin(self):
        geometry = x11.measure(x11.window_of(self.program.pid))
        return geometry.client_x, geometry.client_y

    def wmctrl(self, states):
        subprocess.run(["wmctrl", "-i", "-r", x11.window_of(self.program.pid), "-b", f"add,{states}"])

    def grow_requests(self):
        return {"Super+Up": lambda: self.keys("super+Up"),
                "a double-click on the title bar": self.double_click_title_bar,
                "a maximise request": lambda: self.wmctrl("maximized_vert,maximized_horz"),
                "a full-screen request": lambda: self.wmctrl("fullscreen")}

    def test_a_learners_choice_of_wayland_stands(self):
        self.program.stop()
        self.program = self.start({"QT_QPA_PLATFORM": "wayland"})
        window = self.window()
        with self.subTest("on Wayland"):
            self.assertFalse(window["x11"], "the window is a Wayland client")
        with self.subTest("fixed, without a maximise button"):
            self.assertFalse(window["maximisable"])
            self.assertFalse(window["resizable"])
        x, y, width, height = window["frame"]
        self.report(f"mutter places the window at {x},{y}; Qt draws its {width} x {height} frame")


class AtGnomes200Percent(WindowChecks, StartedByItself, SessionTestCase):
    client = "1124x968"

    @classmethod
    def session(cls):
        return GnomeSession(size="2560x1600", scale=2)


class UnderGnomesTextScaling(WindowChecks, StartedByItself, SessionTestCase):
    client = "843x726"

    # On a monitor that the window fits below the top bar: mutter keeps a title bar from under
    # it, and the 763 pixels of the window at 1.5 would not fit on 800.
    @classmethod
    def session(cls):
        return GnomeSession(size="1920x1200", text_scaling=1.5)


if __name__ == "__main__":
    unittest.main()
