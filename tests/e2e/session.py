"""The plumbing of the end-to-end tests: a private X server with a window manager, the real
program started in it, and its controls found in the accessibility tree (AT-SPI), as a screen
reader finds them. Run inside a D-Bus session of the test's own (dbus-run-session).

It waits on states, never on fixed sleeps, and stops every process it starts."""
import os
import subprocess
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = None
TIMEOUT = 20.0


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls `condition` until it returns a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        # Lets events from the accessibility bus reach the listeners that a test registered.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree may be in flux while the program updates it
            last_error = error
        time.sleep(0.02)
    raise AssertionError(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))


def start_x_server(start):
    """Starts Xvfb through `start`, letting it pick a free display, which it names once it accepts
    connections; returns that display's number."""
    named, writer = os.pipe()
    start(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
          pass_fds=[writer])
    os.close(writer)
    with os.fdopen(named) as reader:
        display = reader.readline().strip()
    if not display:
        raise AssertionError("the X server did not start")
    return display


class XSession:
    """A private Xvfb with openbox."""

    def __init__(self):
        self.processes = []
        try:
            self.start_server()
        except BaseException:
            self.stop()
            raise

    def start_server(self):
        os.environ["DISPLAY"] = ":" + start_x_server(self.start)
        openbox = self.start(["openbox"], show_errors=True)
        wait_for("the window manager", lambda: openbox.poll() is None and b"_NET_ACTIVE_WINDOW" in
                 subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True).stdout)

    def start(self, command, show_errors=False, **options):
        errors = None if show_errors else subprocess.DEVNULL
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors, **options)
        self.processes.append(process)
        return process

    def stop(self):
        # Terminate rather than kill, so that the X server removes its lock and socket.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


class ProgramTestCase(unittest.TestCase):
    """The program, started once for the whole class, in an X session of its own."""

    @classmethod
    def setUpClass(cls):
        cls.x = XSession()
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
