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

from harness import config, x11
from harness.compositor import WAYLAND_DISPLAY, CompositorSession
from harness.waiting import COMPOSITOR_TIMEOUT, wait_for

# What each KWin's scripting offers, by its major version: KWin 6 keeps a loaded script's object
# under /Scripting and lists the windows with windowList().
RELEASES = {
    5: {"script": "/{}", "windows": "workspace.clientList()"},
    6: {"script": "/Scripting/Script{}", "windows": "workspace.windowList()"},
}


def output_configuration(scale):
    """The configuration of the one virtual output at `scale`, as KWin 6 keeps it
    (kwinoutputconfig.json), by the output's name: KWin 6 takes an output's scale from there,
    and chooses 1 for a virtual output that it has none of, whatever --scale said. KWin 5 reads
    no such file and takes --scale."""
    return [
        {"name": "outputs", "data": [{"connectorName": "Virtual-0", "scale": scale}]},
        {"name": "setups", "data": [{"lidClosed": False, "outputs": [
            {"enabled": True, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]},
    ]


# The window's state as KWin keeps it, for every window of the process PID; the client area is
# the surface's buffer, in logical pixels.
WINDOWS = """LIST.filter(window => window.pid === PID).map(window => {
    const frame = window.frameGeometry, client = window.bufferGeometry;
    return {frame: [frame.x, frame.y, frame.width, frame.height],
            client: [client.x, client.y, client.width, client.height],
            decorated: !window.noBorder,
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
        settings = self.home / ".config"
        settings.mkdir(parents=True, exist_ok=True)
        (settings / "kwinoutputconfig.json").write_text(json.dumps(output_configuration(scale)))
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
        # kwin_wayland --version needs a display of its own, where it runs at all: the running
        # KWin tells its version.
        version = re.search(r"^KWin version: *(\d+)\.", self.support_information(), re.M)
        self.release = RELEASES[int(version[1])]

    def support_information(self):
        """What KWin tells of itself: its version, its outputs, its options."""
        return self.call("org.kde.KWin", "/KWin", "org.kde.KWin", "supportInformation")[0]

    def output_scales(self):
        """The scale of each output, as KWin's support information tells it."""
        return [float(scale) for scale in re.findall(r"^Scale: *([0-9.]+)$",
                                                     self.support_information(), re.M)]

    def evaluate(self, expression):
        """The value of the JavaScript `expression` in a KWin script, through JSON."""
        return self.answer_of_script(lambda answer: answer(expression))

    def answer_of_script(self, body):
        """The first value, through JSON, that the KWin script `body(answer)` gives back, where
        answer(expression) is the statement that gives back the value of `expression`: the
        script stays loaded until one has come, and may give it from a signal's handler."""
        number = next(self.scripts)
        name, marker = f"tavolen-{number}", f"js: tavolen-{number} "
        script = self.home / f"{name}.js"
        script.write_text(body(lambda expression:
                               f'print("tavolen-{number} " + JSON.stringify({expression}));') + "\n")
        (identity,) = self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                "(ss)", (str(script), name))
        try:
            self.call("org.kde.KWin", self.release["script"].format(identity), "org.kde.kwin.Script",
                      "run")
            line = wait_for(f"the script {name}", lambda: next(
                (line for line in self.log.read_text(errors="replace").splitlines()
                 if line.startswith(marker)), None))
        finally:
            self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                      "(s)", (name,))
        return json.loads(line[len(marker):])

    def windows_of(self, pid):
        """The state of each window of the process, as KWin keeps it, and whether it is an X11
        window: whether the process shows one on Xwayland, as KWin 6's scripting no longer
        tells (KWin 5 gave X11 windows alone a windowId)."""
        script = WINDOWS.replace("LIST", self.release["windows"]).replace("PID", str(int(pid)))
        on_x11 = bool(x11.windows_of(pid))
        return [{**window, "x11": on_x11} for window in self.evaluate(f"({script})")]


    def act_on_window(self, pid, statement):
        """Runs `statement` on the process's window, `window` in it."""
        self.evaluate(f"{self.release['windows']}.filter(window => window.pid === {int(pid)})"
                      f".map(window => {{ {statement}; return true; }})")

    def when_window_signals(self, pid, signal, statement, expression):
        """Runs `statement` on the process's window, `window` in it, and returns the value of
        `expression` when the window first emits `signal` after it: what KWin has applied,
        however soon it changes again."""
        return self.answer_of_script(lambda answer: (
            f"const window = {self.release['windows']}.find(window => window.pid === {int(pid)});\n"
            f"window.{signal}.connect(() => {{ {answer(expression)} }});\n{statement};"))

    def fake_input(self, *actions):
        subprocess.run([config.given("TAVOLEN_FAKE_INPUT"), *map(str, actions)], check=True,
                       env={**os.environ, "WAYLAND_DISPLAY": WAYLAND_DISPLAY})

    def keys(self, *keys):
        """Presses and releases each of `keys`, named as xdotool names them ("Down", "alt+F4"),
        in one run of the client: the list's type-ahead takes the letters typed within 500 ms of
        each other, which a run for each key does not keep on a busy machine."""
        self.fake_input(*[word for chord in keys for word in chord_actions(chord.split("+"))])

    def click(self, x, y):
        """A click of the primary button at x, y in KWin's logical coordinates, once KWin has the
        pointer there: on a busy machine a click sent with the move did not reach the title bar's
        close button."""
        self.fake_input("move", x, y)
        wait_for(f"KWin's pointer at {x},{y}", lambda: self.evaluate(
            "[workspace.cursorPos.x, workspace.cursorPos.y]") == [x, y])
        self.fake_input("down", "up")
