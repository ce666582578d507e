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

from harness import accessible, x11
from harness.accessible import PLACEHOLDER, AccessibleTestCase, wait_for
from harness.cases import SessionTestCase
from harness.gnome import GnomeSession
from harness.waiting import comes_true

FIRST_VERB = ["bake", "backt", "backte", "gebacken"]

_session = None


def gnome_session():
    """The one GNOME session of this process whose accessibility tree is read (see
    harness.accessible.accessibility_session)."""
    global _session
    if _session is None:
        _session = GnomeSession()
        accessible.atexit.register(_session.stop)
    return _session


class WindowChecks:
    """The window under the class's session, started as the learner starts it (self.program):
    the client area `client` in native pixels."""
    client = "562x484"

    def window(self):
        return self.x.window_of(self.program.pid)

    def test_frames_and_centres_the_window_at_its_size(self):
        window = self.window()
        with self.subTest("through Xwayland"):
            self.assertTrue(window["x11"], "the window is an X11 client")
        with self.subTest("client area"):
            self.assertEqual(x11.measure(x11.window_of(self.program.pid)).client_size, self.client)
        x, y, width, height = window["frame"]
        # Centred with the halves rounded down, never before the top-left.
        place = [max(self.x.width // 2 - width // 2, 0), max(self.x.height // 2 - height // 2, 0)]
        with self.subTest("centred"):
            self.assertEqual([x, y], place, f"the frame, {width} x {height}, stands centred")
        with self.subTest("GNOME's title bar, without a maximise button"):
            self.assertTrue(window["decorated"])
            self.assertFalse(window["maximisable"])
            self.assertFalse(window["resizable"])


class UnderGnomeShell(WindowChecks, AccessibleTestCase):
    @classmethod
    def shared_session(cls):
        return gnome_session()

    # The learner's input, through mutter.

    def keys(self, *keys):
        self.x.keys(*keys)

    def click(self, name):
        extents = self.controls[name].queryComponent().getExtents(accessible.pyatspi.DESKTOP_COORDS)
        self.x.click(extents.x + extents.width // 2, extents.y + extents.height // 2)

    def title_bar(self):
        """The frame's rectangle and the title bar's height, above the client area."""
        frame = self.window()["frame"]
        return frame, x11.measure(x11.window_of(self.program.pid)).client_y - frame[1]

    def click_close_button(self):
        # GNOME's close button is the title bar's last, as high as the bar and as wide.
        (x, y, width, _), bar = self.title_bar()
        self.x.click(x + width - bar // 2, y + bar // 2)

    def double_click_title_bar(self):
        (x, y, width, _), bar = self.title_bar()
        self.x.click(x + width // 2, y + bar // 2)
        self.x.click(x + width // 2, y + bar // 2)

    def wmctrl(self, states):
        subprocess.run(["wmctrl", "-i", "-r", x11.window_of(self.program.pid), "-b", f"add,{states}"])

    # The cases.

    def test_stays_as_it_is_when_asked_to_grow(self):
        requests = {
            "Super+Up": lambda: self.keys("super+Up"),
            "a double-click on the title bar": self.double_click_title_bar,
            "a maximise request": lambda: self.wmctrl("maximized_vert,maximized_horz"),
            "a full-screen request": lambda: self.wmctrl("fullscreen"),
        }
        before = self.window()
        for road, request in requests.items():
            with self.subTest(road):
                request()
                comes_true(lambda: self.window() != before, 2)
                self.assertEqual(self.window(), before)

    def test_closing_ends_the_program_with_exit_code_0(self):
        roads = {"GNOME's close button": self.click_close_button,
                 "Alt+F4": lambda: self.keys("alt+F4")}
        for road, close in roads.items():
            with self.subTest(road):
                if not self.program.running():
                    self.start_program()
                close()
                self.assertEndsWith(self.program, 0, 10, road)

    def test_the_keyboard_browses_the_list(self):
        steps = [(["Down", "Down"], "3 / 192"), (["End"], "192 / 192"), (["Home"], "1 / 192"),
                 (["s", "c", "h", "w", "e"], "127 / 192"), (["Up"], "126 / 192")]
        for keys, counter in steps:
            with self.subTest(" ".join(keys)):
                self.keys(*keys)
                wait_for(f"the counter at {counter}", lambda: self.counter() == counter, 5)

    def test_the_hide_mode_keeps_the_answers_out_of_the_tree(self):
        self.hide_items()
        told = set()
        for node in accessible.walk(self.app):
            told.update((node.name, node.description))
            if "Text" in node.get_interfaces():
                told.add(node.queryText().getText(0, -1))
        self.assertEqual(told & set(FIRST_VERB), set())
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)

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
        with self.subTest("placed by mutter, in Qt's own title bar"):
            self.skipTest(f"mutter places the window at {x},{y}; Qt draws its {width} x {height} frame")


class AtGnomes200Percent(WindowChecks, SessionTestCase):
    client = "1124x968"

    @classmethod
    def session(cls):
        return GnomeSession(size="2560x1600", scale=2)

    def setUp(self):
        self.program = self.start()


class UnderGnomesTextScaling(WindowChecks, SessionTestCase):
    client = "843x726"

    # On a monitor that the window fits below the top bar: mutter keeps a title bar from under
    # it, and the 763 pixels of the window at 1.5 would not fit on 800.
    @classmethod
    def session(cls):
        return GnomeSession(size="1920x1200", text_scaling=1.5)

    def setUp(self):
        self.program = self.start()


if __name__ == "__main__":
    unittest.main()
