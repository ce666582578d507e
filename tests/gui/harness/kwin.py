# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless KWin Wayland session as a learner's Plasma has it: kwin_wayland on a virtual output,
with Xwayland. The windows are read, and asked to grow, through KWin's scripting over D-Bus,
whose print() lands in KWin's log; real input comes through KWin's fake-input protocol, from the
small client that CTest builds (TAVOLEN_FAKE_INPUT)."""
import functools
import itertools
import json
import os
import re
import shutil
import subprocess
from pathlib import Path

from harness import config
from harness.compositor import WAYLAND_DISPLAY, CompositorSession
from harness.waiting import COMPOSITOR_TIMEOUT, wait_for

# The window's state as KWin keeps it, for every window of the process PID; the client area is
# the surface's buffer, in logical pixels.
WINDOWS = """workspace.clientList().filter(window => window.pid === PID).map(window => {
    const frame = window.frameGeometry, client = window.bufferGeometry;
    return {frame: [frame.x, frame.y, frame.width, frame.height],
            client: [client.x, client.y, client.width, client.height],
            x11: window.windowId !== undefined, decorated: !window.noBorder,
            maximisable: window.maximizable, resizable: window.resizeable,
            fullscreen: window.fullScreen, focused: window.active};
})"""

# The Linux input codes, from the header that the fake-input client is built with; the keys
# that the tests press are named as xdotool names them, which is the header's name but for these.
INPUT_EVENT_CODES = Path("/usr/include/linux/input-event-codes.h")
HEADER_NAMES = {"alt": "LEFTALT", "super": "LEFTMETA", "ctrl": "LEFTCTRL", "shift": "LEFTSHIFT",
                "Prior": "PAGEUP", "Next": "PAGEDOWN", "Return": "ENTER"}


@functools.cache
def key_codes():
    """Each key's code by its name in the header, without KEY_."""
    return {name: int(value, 0) for name, value in re.findall(
        r"^#define KEY_(\w+)\s+(0x[0-9a-fA-F]+|\d+)\b", INPUT_EVENT_CODES.read_text(), re.M)}


def key_code(name):
    """The Linux input code of the key that xdotool names `name`."""
    return key_codes()[HEADER_NAMES.get(name, name.upper())]


def chord_actions(keys):
    """The client's actions that press `keys`, by xdotool's names, in turn and let go in reverse."""
    codes = [key_code(name) for name in keys]
    return [*[word for code in codes for word in ("press", code)],
            *[word for code in reversed(codes) for word in ("release", code)]]


class KWinSession(CompositorSession):
    """kwin_wayland on one virtual output of `size` (WIDTHxHEIGHT, logical pixels, in which
    KWin places windows) at `scale`.
    What the program needs to reach it it sets in this process's environment, and unsets
    QT_QPA_PLATFORM, as a learner's session has none."""

    def __init__(self, size="1280x800", scale=1):
        # The fake-input protocol is one that KWin offers only to the clients it trusts.
        super().__init__("KDE", {"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1"})
        self.width, self.height = map(int, size.split("x"))
        self.scale = scale
        self.scripts = itertools.count()
        try:
            self.start_kwin(scale)
        except BaseException:
            self.stop()
            raise

    def start_kwin(self, scale):
        # /usr/bin/kwin_wayland carries the file capability cap_sys_resource, which a sandbox
        # may refuse at exec; a copy, which has none, runs anywhere, without raising its limits.
        kwin = os.path.join(self.folder("kwin-"), "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        # KWin starts the programs it is given once Xwayland is up, with the session's DISPLAY.
        display_file = self.home / "display"
        teller = self.home / "tell-display"
        teller.write_text(f"#!/bin/sh\nprintenv DISPLAY > {display_file}.new && mv {display_file}.new {display_file}\n")
        teller.chmod(0o755)
        self.log = self.home / "kwin.log"
        with open(self.log, "wb") as log:
            process = self.start([kwin, "--virtual", "--xwayland", "--width", str(self.width),
                                  "--height", str(self.height), "--scale", str(scale),
                                  "--socket", WAYLAND_DISPLAY, str(teller)],
                                 env=self.environment, stdout=log, stderr=log)

        def display():
            if process.poll() is not None:
                raise AssertionError(f"kwin_wayland ended with {process.returncode}: "
                                     f"{self.log.read_text(errors='replace')[-300:]}")
            return display_file.exists() and display_file.read_text().strip()
        self.environment["DISPLAY"] = wait_for("KWin with Xwayland", display, COMPOSITOR_TIMEOUT)
        self.enter()

    def evaluate(self, expression):
        """The value of the JavaScript `expression` in a KWin script, through JSON."""
        number = next(self.scripts)
        name, marker = f"tavolen-{number}", f"js: tavolen-{number} "
        script = self.home / f"{name}.js"
        script.write_text(f'print("tavolen-{number} " + JSON.stringify({expression}));\n')
        (identity,) = self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                "(ss)", (str(script), name))
        try:
            self.call("org.kde.KWin", f"/{identity}", "org.kde.kwin.Script", "run")
            line = wait_for(f"the script {name}", lambda: next(
                (line for line in self.log.read_text(errors="replace").splitlines()
                 if line.startswith(marker)), None))
        finally:
            self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                      "(s)", (name,))
        return json.loads(line[len(marker):])

    def windows_of(self, pid):
        return self.evaluate(f"({WINDOWS.replace('PID', str(int(pid)))})")


    def act_on_window(self, pid, statement):
        """Runs `statement` on the process's window, `window` in it."""
        self.evaluate(f"workspace.clientList().filter(window => window.pid === {int(pid)})"
                      f".map(window => {{ {statement}; return true; }})")

    def fake_input(self, *actions):
        subprocess.run([config.given("TAVOLEN_FAKE_INPUT"), *map(str, actions)], check=True,
                       env={**os.environ, "WAYLAND_DISPLAY": WAYLAND_DISPLAY})

    def keys(self, *keys):
        """Presses and releases each of `keys`, named as xdotool names them ("Down", "alt+F4"),
        in one run of the client: the list's type-ahead takes the letters typed within 500 ms of
        each other, which a run for each key does not keep on a busy machine."""
        self.fake_input(*[word for chord in keys for word in chord_actions(chord.split("+"))])

    def click(self, x, y):
        """A click of the primary button at x, y in KWin's logical coordinates."""
        self.fake_input("move", x, y, "down", "up")
