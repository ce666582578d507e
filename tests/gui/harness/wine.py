# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows exe under Wine, started through the launcher that CTest names (TAVOLEN_PROGRAM),
on a screen with room for its window at 200 %, and read back from captures of the screen."""
import os

from harness import config, x11
from harness.cases import SessionTestCase
from harness.screen import Shot
from harness.xsession import XSession, xvfb


class WineTestCase(SessionTestCase):
    """The window at `scale` (TAVOLEN_PPI / 96 where CTest gives a density, 1 otherwise)."""
    scale = float(os.environ.get("TAVOLEN_PPI", "96")) / 96

    @classmethod
    def session(cls):
        return XSession(server=xvfb("2560x1600"))

    @classmethod
    def shot(cls, window):
        """A capture of the window as it shows now."""
        return Shot(window, config.work_dir(f"wine-{cls.__name__}") / "shot.ppm", cls.scale)

    def click_control(self, window, name):
        x11.click_control(window, name, self.scale)


class OneWindow(WineTestCase):
    """The program started once for the class, for cases that only read its window."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.program = cls.x.start(config.program())
        cls.window = x11.active_window_of(cls.program.pid)
