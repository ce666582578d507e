"""The plumbing of the end-to-end tests: the real program started in a private X session with a
window manager and a D-Bus session of its own, and its controls found in the accessibility tree
(AT-SPI), as a screen reader finds them.

It waits on states, never on fixed sleeps, and stops every process it starts."""
import os
import subprocess
import sys
import unittest

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
import xsession  # noqa: E402 (found through the path above)
from xsession import TIMEOUT, XSession  # noqa: E402

PROGRAM = None


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls `condition` as xsession.wait_for does, letting the events from the accessibility bus
    reach the listeners that a test registered before each try."""
    def pumped():
        while GLib.MainContext.default().iteration(False):
            pass
        return condition()
    return xsession.wait_for(what, pumped, timeout)


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


class ProgramTestCase(unittest.TestCase):
    """The program, started once for the whole class, in an X session of its own."""

    @classmethod
    def setUpClass(cls):
        cls.x = XSession(window_manager=True, session_bus=True)
        try:
            cls.start_program()
        except BaseException:
            cls.x.stop()
            raise

    @classmethod
    def start_program(cls):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.program = cls.x.start([PROGRAM], env=environment)
        cls.app = wait_for("the program in the accessibility tree", cls.find_application)
        cls.controls = {}
        for node in cls.walk(cls.app):
            if node.name and node.getRoleName() != "label":
                cls.controls.setdefault(node.name, node)
        cls.controls["Verb counter"] = next(
            node for node in cls.walk(cls.app) if node.description == "Verb counter")
        wait_for("the window to be active",
                 lambda: cls.controls["Verbs"].getState().contains(pyatspi.STATE_FOCUSED))

    @classmethod
    def tearDownClass(cls):
        cls.x.stop()

    @classmethod
    def find_application(cls):
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app and app.name == "Tavolen" and app.childCount), None)

    @classmethod
    def walk(cls, node):
        yield node
        if node.getRoleName() in ("list", "list item"):
            return
        for child in node:
            if child:
                yield from cls.walk(child)

    # What the learner sees.

    def text(self, name):
        node = self.controls[name]
        return node.queryText().getText(0, -1)

    def counter(self):
        return self.controls["Verb counter"].name

    def selected_entries(self):
        """The list's selected entries, as (position, verb)."""
        return [(position, entry.name) for position, entry in enumerate(self.controls["Verbs"])
                if entry.getState().contains(pyatspi.STATE_SELECTED)]

    def selected_verb(self):
        (entry,) = self.selected_entries()
        return entry[1]

    def selected_position(self):
        (entry,) = self.selected_entries()
        return entry[0]

    def checked(self, name):
        return self.controls[name].getState().contains(pyatspi.STATE_CHECKED)

    def answers(self):
        return [self.text(name) for name in ("English", "Present Tense", "Past Tense", "Past Participle")]

    def shows(self, verb, counter, answers):
        return self.selected_verb() == verb and self.counter() == counter and self.answers() == answers

    # What the learner does.

    def visible_windows(self):
        """The program's windows on the screen, its menus included."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                               capture_output=True, text=True).stdout
        return found.split()

    def point_at(self, name):
        extents = self.controls[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", extents.x + extents.width // 2, extents.y + extents.height // 2)

    def point_away(self):
        xdotool("mousemove", 5, 5)

    def click(self, name):
        self.point_at(name)
        xdotool("click", "1")

    def keys(self, *keys):
        xdotool("key", *keys)
