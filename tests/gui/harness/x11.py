# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window on the X server: found, measured, and given real input by xdotool."""
import re
import subprocess
from collections import namedtuple

from harness import form
from harness.waiting import wait_for


def run(*command):
    """The output of `command`, which must succeed."""
    return subprocess.run([*map(str, command)], check=True, capture_output=True, text=True).stdout


def output(*command):
    """The output of `command`, empty where it fails."""
    return subprocess.run([*map(str, command)], capture_output=True, text=True).stdout


def xdotool(*arguments):
    run("xdotool", *arguments)


def key(*keys):
    xdotool("key", *keys)


def window_of(pid):
    """The visible window of that process, if it has one yet."""
    found = output("xdotool", "search", "--onlyvisible", "--pid", pid).split()
    return found[0] if found else None


def windows_of(pid):
    """The process's windows on the screen, its menus included."""
    return output("xdotool", "search", "--onlyvisible", "--pid", pid).split()


def active_window():
    return output("xdotool", "getactivewindow").strip()


def focused_window():
    return output("xdotool", "getwindowfocus").strip()


def shown_window(pid):
    """Waits until the window of the process `pid` is shown, and returns it."""
    return wait_for("the program's window", lambda: window_of(pid))


def active_window_of(pid, asked=None):
    """Waits until the window of the process `pid` is shown, active and holds the keyboard focus,
    and returns it; with `asked`, asks the window manager to activate it once it is shown (where the
    window manager activated it already, the request changes nothing), and tells `asked` whether
    it was active by itself then."""
    window = shown_window(pid)
    if asked:
        asked(active_window() == window)
        xdotool("windowactivate", window)
    wait_for("the window to be active", lambda: active_window() == window)
    wait_for("the window to hold the focus", lambda: focused_window() == window)
    return window


def top_level_windows():
    """The number of windows on the screen's top level, menus included."""
    return len(re.findall(r"^ *0x", output("xwininfo", "-root", "-children"), re.M))


Geometry = namedtuple("Geometry", "client_x client_y client_width client_height "
                                  "outer_x outer_y outer_width outer_height")
Geometry.client_size = property(lambda self: f"{self.client_width}x{self.client_height}")
Geometry.outer = property(lambda self: f"{self.outer_x},{self.outer_y} {self.outer_width}x{self.outer_height}")
Geometry.outer_place = property(lambda self: f"{self.outer_x},{self.outer_y}")


def measure(window):
    """The client area's place and size on the screen, and the same of the outer rectangle, the
    window manager's frame (_NET_FRAME_EXTENTS) included."""
    info = run("xwininfo", "-id", window)

    def field(name):
        return int(re.search(rf"{name}: *(-?\d+)", info).group(1))
    x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
    width, height = field("Width"), field("Height")
    extents = [int(number) for number in re.findall(r"\d+", output(
        "xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])]
    left, right, top, bottom = extents if len(extents) == 4 else (0, 0, 0, 0)
    return Geometry(x, y, width, height, x - left, y - top, width + left + right, height + top + bottom)


def click(window, x, y):
    """Clicks at x, y in the window's client area."""
    xdotool("mousemove", "--window", window, x, y, "click", "1")


def click_control(window, name, scale=1.0):
    """Clicks the middle of the form's control `name`, drawn at `scale`."""
    click(window, *form.centre(name, scale))


def states(window):
    """The window's _NET_WM_STATE."""
    return output("xprop", "-id", window, "_NET_WM_STATE")


def close(window):
    """Closes the window as its close box does, through the window manager."""
    subprocess.run(["wmctrl", "-i", "-c", window], stderr=subprocess.DEVNULL)
