# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader in the X session, and what it says: every utterance and braille line
that its debug file records.

Orca will not start beside another Orca of the same user, so the tests that start it run in a PID
namespace of their own (unshare --pid --fork --kill-child --mount-proc), which also ends whatever
it leaves."""
import os
import re
import sys
import time

from gi.repository import Atspi, Gio, GLib

from harness import config
from harness.accessible import wait_for

# Orca writes its debug file through a buffer: opened line-buffered, each line is there to read
# once Orca has written it.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
debug_file = sys.argv.pop(1)
real_open = builtins.open
def open_line_buffered(file, mode="r", *rest, **options):
    if file == debug_file:
        return real_open(file, mode, 1)
    return real_open(file, mode, *rest, **options)
builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
# A line that Orca spoke or put on the braille line, and the voice after it: none, None, a voice
# ({...}) or, as Orca 48's flat review speaks, a list of voices ([{...}]).
OUTPUT = re.compile(r" - (?:SPEECH OUTPUT|BRAILLE LINE): ")
SAID = re.compile(r"(?:SPEECH OUTPUT|BRAILLE LINE): +'(.*)' ?(?:\{.*\}|\[.*\]|None)?$")
QUIET = 1.0  # seconds without a new line after which Orca has said all it will
STARTED = "Screen reader on."
FOCUS_EVENT = "Object:StateChanged:Focused"  # as the registry names it


def call(bus, service, path, interface, method, signature="()", arguments=()):
    """A method's reply on the bus `bus`, unpacked."""
    return bus.call_sync(service, path, interface, method, GLib.Variant(signature, arguments), None,
                         Gio.DBusCallFlags.NONE, 10000).unpack()


def role_name(role):
    """What AT-SPI, and Orca after it, calls the role `role` (pyatspi.ROLE_...): a push button is
    a "push button" in AT-SPI 2.46 (Debian 12) and a "button" in 2.56 (Debian 13)."""
    return Atspi.role_get_name(role)


def heard(said, text):
    return any(text in line for line in said)


class Orca:
    """Orca, started as a part of `x` (an XSession, whose display and buses it reaches through the
    environment), with its settings, home and caches in a folder of that part's own. Its debug
    file, every event it took and all it said, stays in the test's work folder (orca/), for
    reading where a case fails."""

    def __init__(self, x):
        folder = x.folder("tavolen-orca-")
        for name, sub in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local"),
                          ("XDG_CACHE_HOME", ".cache"), ("XDG_RUNTIME_DIR", "run")):
            os.makedirs(os.path.join(folder, sub), mode=0o700, exist_ok=True)
            x.set(name, os.path.join(folder, sub))
        self.debug_file = str(config.work_dir("orca") / "orca-debug.out")
        preferences = os.path.join(folder, "orca")
        os.makedirs(preferences)
        self.process = x.start([sys.executable, "-c", LINE_BUFFERED_ORCA, self.debug_file,
                                f"--debug-file={self.debug_file}", "-u", preferences])
        # Orca listens once it has told the accessibility bus of the focus changes it wants. Orca
        # 43 says that it is on after that, Orca 48 before, and what each writes to its debug
        # file as it starts differs: the bus's state serves both, and the greeting comes too.
        wait_for("Orca to listen to focus changes on the accessibility bus",
                 lambda: FOCUS_EVENT in self.events_listened_to())
        wait_for("Orca to say that it is on", lambda: heard(self.said_since(0), STARTED))

    def events_listened_to(self):
        """The events that Orca's process has asked the accessibility bus's registry for."""
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        (address,) = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        try:
            (registered,) = call(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                 "org.a11y.atspi.Registry", "GetRegisteredEvents")
            listeners = {name for name, _ in registered}
            orcas = {name for name in listeners if call(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "GetConnectionUnixProcessID", "(s)", (name,))[0] == self.process.pid}
            return {event for name, event in registered if name in orcas}
        finally:
            bus.close_sync()

    def size(self):
        return os.path.getsize(self.debug_file)

    def said_since(self, offset):
        """What Orca spoke or put on the braille line after `offset` of its debug file."""
        with open(self.debug_file, "rb") as log:
            log.seek(offset)
            text = log.read().decode("utf-8", errors="replace")
        said = []
        # Whole lines only, as the last may be half written. An output line in a form not read
        # here fails the test rather than go unheard.
        for line in text[:text.rfind("\n") + 1].split("\n"):
            if OUTPUT.search(line):
                match = SAID.search(line)
                if not match:
                    raise AssertionError(f"Orca's output in a form not read here: {line!r}")
                said.append(match.group(1))
        return said

    def quiet(self, offset):
        """Waits until Orca has written after `offset` and then written nothing for a while."""
        wait_for("Orca to answer", lambda: self.size() > offset)
        last, since = self.size(), time.monotonic()
        while time.monotonic() - since < QUIET:
            time.sleep(0.05)
            if self.size() != last:
                last, since = self.size(), time.monotonic()

    def after(self, action, *expected):
        """What Orca says in answer to `action`, once it has said each of `expected` (texts, or
        functions that give them once the action is through) and then gone quiet."""
        offset = self.size()
        action()

        def all_said():
            texts = [text() if callable(text) else text for text in expected]
            return all(heard(self.said_since(offset), text) for text in texts)
        wait_for(f"Orca to say {expected}", all_said)
        self.quiet(offset)
        return self.said_since(offset)
