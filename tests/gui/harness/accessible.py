# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's controls found in the accessibility tree (AT-SPI), as a screen reader finds them,
and driven by real input (xdotool). Debian's python3 has the AT-SPI bindings; the session bus is
the X session's own, on which the accessibility bus starts on demand."""
import atexit

import pyatspi
from gi.repository import GLib

from harness import waiting, x11
from harness.cases import SessionTestCase
from harness.xsession import XSession

PLACEHOLDER = "click ..."
FIELDS = ("English", "Present Tense", "Past Tense", "Past Participle")


def wait_for(what, condition, timeout=waiting.TIMEOUT):
    """Polls `condition` as harness.waiting.wait_for does, letting the events from the
    accessibility bus reach the listeners that a test registered before each try."""
    def pumped():
        while GLib.MainContext.default().iteration(False):
            pass
        return condition()
    return waiting.wait_for(what, pumped, timeout)


def walk(node):
    """The node and all below it, but the entries of a list."""
    yield node
    if node.getRoleName() in ("list", "list item"):
        return
    for child in node:
        if child:
            yield from walk(child)


_session = None


def accessibility_session(make=XSession):
    """The one session of this process for the accessibility tree, made by `make` (an X session
    unless told otherwise) at the first call: libatspi reaches the accessibility bus of the first
    session bus that it meets, and keeps to it, so every class that reads the tree shares that
    session, which ends with the process."""
    global _session
    if _session is None:
        _session = make()
        atexit.register(_session.stop)
    if not isinstance(_session, make):
        raise RuntimeError(f"the accessibility tree is read in {type(_session).__name__} already")
    return _session


class AccessibleTestCase(SessionTestCase):
    """Each case starts the program afresh and finds its controls, by name, in the tree."""

    @classmethod
    def setUpClass(cls):
        cls.x = cls.shared_session()

    @classmethod
    def shared_session(cls):
        """The session of the process's accessibility tree (see accessibility_session)."""
        return accessibility_session()

    def setUp(self):
        self.start_program()

    def start_program(self):
        self.program = self.start({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.app = wait_for("the program in the accessibility tree", self.find_application)
        self.controls = {}
        for node in walk(self.app):
            if node.name and node.getRoleName() != "label":
                self.controls.setdefault(node.name, node)
        self.controls["Verb counter"] = next(
            node for node in walk(self.app) if node.description == "Verb counter")
        wait_for("the window to be active", lambda: self.focused("Verbs"))

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app and app.get_process_id() == self.program.pid
                     and app.name == "Tavolen" and app.childCount), None)

    # What the learner sees.

    def text(self, name):
        return self.controls[name].queryText().getText(0, -1)

    def counter(self):
        return self.controls["Verb counter"].name

    def focused(self, name):
        return self.controls[name].getState().contains(pyatspi.STATE_FOCUSED)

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
        return [self.text(name) for name in FIELDS]

    def shows(self, verb, counter, answers):
        return self.selected_verb() == verb and self.counter() == counter and self.answers() == answers

    # What the learner does.

    def visible_windows(self):
        """The program's windows on the screen, its menus included."""
        return x11.windows_of(self.program.pid)

    def point_at(self, name):
        extents = self.controls[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x11.xdotool("mousemove", extents.x + extents.width // 2, extents.y + extents.height // 2)

    def point_away(self):
        x11.xdotool("mousemove", 5, 5)

    def click(self, name):
        self.point_at(name)
        x11.xdotool("click", "1")

    def keys(self, *keys):
        x11.key(*keys)

    def hide_items(self):
        """Switches to the Hide mode and waits until every field shows the placeholder."""
        self.click("Hide items")
        wait_for("the Hide mode", lambda: self.answers() == [PLACEHOLDER] * 4)
