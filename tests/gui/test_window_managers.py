# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under each window manager of the common desktops, on a 1024 x 768 screen at 100, 150 and 200 %:
the window is mapped in its place and never moves after, its client area has the scaled size
exactly, its outer rectangle, frame and title bar included, stands centred (at 200 % it is larger
than the screen and stands at its top-left), a full-screen and a maximise request leave it as it
was, and the window manager's close ends the program with exit code 0. Where a window manager does
otherwise by itself (KNOWN), its own road is checked there.

One class a window manager, so that CTest runs each as a test of its own."""
import re
import subprocess
import unittest

from harness import config, x11
from harness.cases import SessionTestCase
from harness.waiting import TIMEOUT, comes_true, wait_for
from harness.xsession import XSession

EVENT = re.compile(r"^(CreateNotify|ConfigureNotify|MapNotify) event.*\n\s*\S+ \S+ window (\S+), "
                   r"(?:\((-?\d+),(-?\d+)\))?", re.M)


class WindowManagerChecks:
    """The checks, for the window manager `manager` that a test class names beside
    SessionTestCase."""
    manager = None
    # Where a window manager is known to do otherwise, what it does, which is checked there in
    # place of the common road.
    frame_moves = None
    keeps_large_window_maximised = None

    @classmethod
    def session(cls):
        return XSession(window_manager=cls.manager)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # What the window manager does with the windows on the screen's top level, its frames
        # among them. xev tells nothing until an event comes: a request to stay on the first
        # desktop, sent to the window manager through the root window, shows when it listens.
        cls.root_events = config.work_dir(f"window-manager-{cls.manager}") / "root-events.txt"
        with open(cls.root_events, "w") as events:
            cls.x.start(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], stdout=events)

        def root_events_come():
            x11.xdotool("set_desktop", "0")
            return cls.root_events.stat().st_size > 0
        wait_for("the root window's events", root_events_come)

    def frame_places(self, frame):
        """Each place that the frame took on the screen, "mapped" where it was mapped."""
        places = []
        for kind, window, x, y in EVENT.findall(self.root_events.read_text()):
            if int(window, 16) == int(frame, 16):
                places.append("mapped" if kind == "MapNotify" else f"{x},{y}")
        return places

    def mapped_in_place(self, frame, place):
        """Whether the frame was mapped at `place` and stood nowhere else from then on."""
        places = self.frame_places(frame)
        if "mapped" not in places:
            return False
        mapped = places.index("mapped")
        before = places[mapped - 1] if mapped else "mapped"
        return before == place and set(places[mapped:]) - {"mapped", place} == set()

    def places_so_far(self, frame):
        """The number of places that the frame took up to now: xev has written every event
        before a request to the window manager once it has written the request's own."""
        requests = self.root_events.read_text().count("ClientMessage")
        x11.xdotool("set_desktop", "0")
        wait_for("the root window's events so far",
                 lambda: self.root_events.read_text().count("ClientMessage") > requests)
        return len(self.frame_places(frame))

    def settled_in_place(self, frame, place, settled):
        """Whether the frame was mapped by the time the window turned active, with its first
        `settled` places, and took no place but `place` after: the window moves once more at most,
        where it learns the frame only once it is shown, and into its place."""
        places = self.frame_places(frame)
        return "mapped" in places[:settled] and set(places[settled:]) - {"mapped", place} == set()

    def enlargement(self):
        """The window's full-screen and maximised states."""
        return set(re.findall(r"FULLSCREEN|MAXIMIZED_\w+", x11.states(self.window)))

    def skips_taskbar(self):
        return "SKIP_TASKBAR" in x11.states(self.window)

    def geometry(self):
        return x11.measure(self.window).outer

    def as_it_was(self, before):
        return (self.geometry(), self.enlargement()) == before

    def request_leaves_it(self, before, states):
        """Asks the window manager to add `states` to the window (wmctrl -b) and checks that it
        comes back to `before`, where it was and in the states it had. The window manager takes
        requests in turn: once it has left the window out of the taskbar, asked after, it has done
        what it does with them: a state that changes nothing on the screen, which every one of
        them takes. Not "above": fluxbox gives a window the layer of before its full screen back
        when the window takes the full screen off, and where the program's request to take it off
        comes after the second one, the window is never above."""
        subprocess.run(["wmctrl", "-i", "-r", self.window, "-b", f"add,{states}"])
        subprocess.run(["wmctrl", "-i", "-r", self.window, "-b", "add,skip_taskbar"])
        comes_true(self.skips_taskbar)
        comes_true(lambda: self.as_it_was(before))
        # Anything that the window or the window manager still did on the way comes before this.
        subprocess.run(["wmctrl", "-i", "-r", self.window, "-b", "remove,skip_taskbar"])
        comes_true(lambda: not self.skips_taskbar())
        with self.subTest(f"asked for {states}"):
            self.assertTrue(self.as_it_was(before), f"the window stands as it was, {before} "
                            f"(is {self.geometry()}, {self.enlargement()})")

    def opens_in_place(self, factor, client):
        """Starts the program at QT_SCREEN_SCALE_FACTORS=factor, checks its window and the
        requests, and closes it."""
        program, self.window = self.start_active({"QT_SCREEN_SCALE_FACTORS": factor})
        frame = self.frame_of(self.window)
        settled = self.places_so_far(frame)
        geometry = x11.measure(self.window)
        # The outer rectangle's place, centred with the halves rounded down, never before the
        # top-left.
        place = (f"{max(512 - geometry.outer_width // 2, 0)},"
                 f"{max(384 - geometry.outer_height // 2, 0)}")
        kept_maximised = factor == "2" and self.keeps_large_window_maximised
        # A window that the window manager keeps maximised never comes to stand there.
        if not kept_maximised:
            comes_true(lambda: x11.measure(self.window).outer_place == place)
        geometry = x11.measure(self.window)
        with self.subTest("client area"):
            self.assertEqual(geometry.client_size, client)
        if kept_maximised:
            with self.subTest(self.keeps_large_window_maximised):
                self.assertEqual(self.enlargement(), {"MAXIMIZED_HORZ", "MAXIMIZED_VERT"})
        else:
            self.stands_in_place(geometry, place)
        self.frame_stays(frame, settled)
        before = (self.geometry(), self.enlargement())
        self.request_leaves_it(before, "fullscreen")
        self.request_leaves_it(before, "maximized_vert,maximized_horz")
        x11.close(self.window)
        self.assertEndsWith(program, 0, TIMEOUT, "the window manager's close")

    def stands_in_place(self, geometry, place):
        with self.subTest("outer place"):
            self.assertEqual(geometry.outer_place, place, "the outer rectangle's place")
        with self.subTest("neither full-screen nor maximised"):
            self.assertEqual(self.enlargement(), set())

    def frame_stays(self, frame, settled):
        """That the frame was mapped in its place and stayed; where the window manager moves its
        frame by itself, that the frame stood only in its place once the window was active, the
        `settled`th of the frame's places on."""
        frame_info = x11.run("xwininfo", "-id", frame)
        frame_place = ",".join(re.findall(r"Absolute upper-left [XY]: *(-?\d+)", frame_info))
        if self.frame_moves:
            with self.subTest(f"{self.frame_moves}: once the window is active, the frame stands "
                              f"nowhere but at {frame_place}"):
                places = self.frame_places(frame)
                self.assertTrue(self.settled_in_place(frame, frame_place, settled),
                                f"{places[:settled]} until active, {places[settled:]} after")
        else:
            with self.subTest(f"the frame is mapped at {frame_place} and stays"):
                self.assertTrue(self.mapped_in_place(frame, frame_place), self.frame_places(frame))

    @staticmethod
    def frame_of(window):
        """The window on the screen's top level that holds `window`, its frame."""
        root = re.search(r"Window id: (\S+)", x11.run("xwininfo", "-root")).group(1)
        child = window
        while True:
            parent = re.search(r"Parent window id: (\S+)", x11.run("xwininfo", "-children", "-id", child))
            if not parent or parent.group(1) == root:
                return hex(int(child, 0))
            child = parent.group(1)

    def test_at_100_percent(self):
        self.opens_in_place("1", "562x484")

    def test_at_150_percent(self):
        self.opens_in_place("1.5", "843x726")

    def test_at_200_percent(self):
        self.opens_in_place("2", "1124x968")


# What each window manager is known to do otherwise, by the checks that it leaves out and why.
KNOWN = {
    "openbox": {},
    # xfwm4 maximises a window as large as the screen when it maps it, and takes no window that
    # cannot be resized out of that state: there it keeps the window maximised at a place of its
    # own, which requests leave as it is.
    "xfwm4": {"keeps_large_window_maximised": "xfwm4 keeps the window maximised"},
    "metacity": {},
    "icewm": {},
    # fluxbox maps its frame taller than it leaves it, and without its border, by itself: the
    # client area stays put.
    "fluxbox": {"frame_moves": "fluxbox moves its own frame's edges after mapping"},
    # KWin tells the frame only once the window is mapped, and places its frame at 0, 0 first.
    # The program learns the frame only then, and moves its window by the title bar.
    "kwin_x11": {"frame_moves": "KWin does not answer _NET_REQUEST_FRAME_EXTENTS"},
}

# One class each, UnderOpenbox to UnderKwinX11, which CTest runs one by one.
for manager, known in KNOWN.items():
    name = "Under" + "".join(word.capitalize() for word in manager.split("_"))
    globals()[name] = type(name, (WindowManagerChecks, SessionTestCase), {"manager": manager, **known})

if __name__ == "__main__":
    unittest.main()
