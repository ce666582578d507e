# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless GNOME Shell session as a learner's GNOME on Wayland has it: gnome-shell as the
compositor on a virtual monitor, Xwayland beside it, gsd-xsettings telling X11 clients the scale
and the text scaling, and private session and system buses. The window is read, and real input
given, through the shell's own JavaScript (org.gnome.Shell.Eval), which answers only in unsafe
mode: a small extension in the session's data folder turns that on."""
import json
import math
import subprocess

from harness.compositor import WAYLAND_DISPLAY, CompositorSession
from harness.release import major_version
from harness.waiting import COMPOSITOR_TIMEOUT, wait_for

EXTENSION = "unsafe-mode@tavolen.org"
# The extension's code in the form that the shell loads: GNOME 45 and later load ES modules alone,
# whose default export is the extension; the releases before them load a script whose functions
# they call, and refuse a module.
FIRST_SHELL_OF_MODULES = 45
EXTENSION_CODE = {
    "module": "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';\n"
              "export default class UnsafeMode extends Extension {\n"
              "    enable() { global.context.unsafe_mode = true; }\n"
              "    disable() { global.context.unsafe_mode = false; }\n"
              "}\n",
    "script": "function init() {}\n"
              "function enable() { global.context.unsafe_mode = true; }\n"
              "function disable() { global.context.unsafe_mode = false; }\n",
}

MONITORS = """<monitors version="2">
  <configuration>
    <logicalmonitor>
      <x>0</x><y>0</y><scale>{scale}</scale><primary>yes</primary>
      <monitor>
        <monitorspec>
          <connector>Meta-0</connector><vendor>MetaVendor</vendor>
          <product>MetaVirtualMonitor</product><serial>0x00</serial>
        </monitorspec>
        <mode><width>{width}</width><height>{height}</height><rate>60.000</rate></mode>
      </monitor>
    </logicalmonitor>
  </configuration>
</monitors>
"""

# mutter's layout mode, by whether scale-monitor-framebuffer is on: monitors in logical pixels
# (1), whose framebuffers are scaled, or in physical pixels (2), where the windows scale themselves.
LAYOUT_MODES = {True: 1, False: 2}

# The window's state as mutter keeps it, for every window of the process PID.
WINDOWS = """global.get_window_actors().map(actor => actor.meta_window)
    .filter(window => window.get_pid() === PID).map(window => {
        const frame = window.get_frame_rect();
        return {frame: [frame.x, frame.y, frame.width, frame.height],
                x11: window.get_client_type() === Meta.WindowClientType.X11,
                decorated: window.decorated, maximised: window.get_maximized() !== 0,
                fullscreen: window.is_fullscreen(), resizable: window.allows_resize(),
                maximisable: window.can_maximize(), focused: window.has_focus()};
    })"""

# Real input, as from a keyboard and a mouse that mutter sees: virtual devices of the seat.
DEVICES = """global._tavolenKeyboard ??= Clutter.get_default_backend().get_default_seat()
    .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
global._tavolenPointer ??= Clutter.get_default_backend().get_default_seat()
    .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);"""


def chord_script(keys):
    """The script that presses `keys`, names of Clutter's (xdotool's), in turn and lets go in
    reverse."""
    names = [{"alt": "Alt_L", "super": "Super_L", "ctrl": "Control_L",
              "shift": "Shift_L"}.get(name, name) for name in keys]
    return "".join("global._tavolenKeyboard.notify_keyval(GLib.get_monotonic_time(), "
                   f"Clutter.KEY_{name}, Clutter.KeyState.{state});"
                   for name, state in [(name, "PRESSED") for name in names]
                   + [(name, "RELEASED") for name in reversed(names)])


class GnomeSession(CompositorSession):
    """gnome-shell on one virtual monitor of `size` (WIDTHxHEIGHT, native pixels) at `scale`,
    with the learner's text scaling `text_scaling` and mutter's `experimental` features: where
    None, those that the release turns on by default, as a learner's GNOME has them. What the
    program needs to reach it (the Wayland and X11 displays, the session bus, the desktop's name)
    it sets in this process's environment, and unsets QT_QPA_PLATFORM, as a learner's session has
    none."""

    def __init__(self, size="1280x800", scale=1, text_scaling=1.0, experimental=None):
        super().__init__("GNOME", {"GSETTINGS_BACKEND": "keyfile", "XDG_SESSION_DESKTOP": "gnome"})
        self.width, self.height = map(int, size.split("x"))
        self.scale = scale
        try:
            self.start_shell(size, scale, text_scaling, experimental)
            self.start_xsettings(round(96 * text_scaling * self.x11_scale()))
        except BaseException:
            self.stop()
            raise

    def start_shell(self, size, scale, text_scaling, experimental):
        config = self.home / ".config"
        extension = self.home / ".local/share/gnome-shell/extensions" / EXTENSION
        extension.mkdir(parents=True)
        release = major_version("gnome-shell")
        (extension / "metadata.json").write_text(json.dumps(
            {"uuid": EXTENSION, "name": "Unsafe mode", "description": "Lets the tests use Eval",
             "shell-version": [str(release)]}))
        (extension / "extension.js").write_text(
            EXTENSION_CODE["module" if release >= FIRST_SHELL_OF_MODULES else "script"])
        width, height = size.split("x")
        config.mkdir(parents=True)
        (config / "monitors.xml").write_text(MONITORS.format(scale=scale, width=width, height=height))
        # The settings in a key file, which gnome-shell and gsd-xsettings both read, instead of
        # dconf. A title bar with every button, as Ubuntu's has, so that a maximise button
        # would show. mutter's experimental features named outright where asked for, else left
        # to the release: Debian 13 turns on scale-monitor-framebuffer and
        # xwayland-native-scaling for GNOME by default, Debian 12 neither.
        settings = config / "glib-2.0/settings"
        settings.mkdir(parents=True)
        keyfile = (f"[org/gnome/shell]\nenabled-extensions=['{EXTENSION}']\n"
                   "welcome-dialog-last-shown-version='999'\n"
                   "[org/gnome/desktop/wm/preferences]\nbutton-layout='appmenu:minimize,maximize,close'\n"
                   f"[org/gnome/desktop/interface]\ntext-scaling-factor={text_scaling}\n")
        if experimental is not None:
            features = ", ".join(f"'{feature}'" for feature in experimental)
            keyfile += f"[org/gnome/mutter]\nexperimental-features=[{features}]\n"
        (settings / "keyfile").write_text(keyfile)
        # gnome-shell needs a system bus; one of the session's own serves.
        self.environment["DBUS_SYSTEM_BUS_ADDRESS"] = self.start_bus(self.environment)
        self.log = self.home / "gnome-shell.log"
        with open(self.log, "wb") as log:
            shell = self.start(["gnome-shell", "--headless", "--wayland", "--virtual-monitor", size,
                                "--wayland-display", WAYLAND_DISPLAY],
                               env=self.environment, stdout=log, stderr=log)

        def shell_answers():
            if shell.poll() is not None:
                raise AssertionError(f"gnome-shell ended with {shell.returncode}: {self.last_error()}")
            return self.evaluate("true")
        wait_for("GNOME Shell in unsafe mode", shell_answers, COMPOSITOR_TIMEOUT)
        self.experimental = self.evaluate(
            "new imports.gi.Gio.Settings({schema_id: 'org.gnome.mutter'})"
            ".get_strv('experimental-features')")
        layout = self.layout_mode()
        if layout != LAYOUT_MODES[self.logical_pixels]:
            raise AssertionError(f"mutter lays the monitors out in mode {layout}, with the "
                                 f"experimental features {self.experimental}")
        self.environment["DISPLAY"] = self.evaluate('GLib.getenv("DISPLAY")')
        self.environment["XAUTHORITY"] = self.evaluate('GLib.getenv("XAUTHORITY")')
        self.enter()
        self.evaluate(DEVICES)
        # GNOME starts in the overview, where a new window is neither shown nor focused; a
        # learner's first click on the desktop leaves it.
        wait_for("the shell to have started", lambda: not self.evaluate("Main.layoutManager._startingUp"),
                 COMPOSITOR_TIMEOUT)
        self.evaluate("Main.overview.hide()")
        wait_for("the overview to be left", lambda: not self.evaluate(
            "Main.overview.visible || Main.overview.animationInProgress"), COMPOSITOR_TIMEOUT)

    def start_xsettings(self, dpi):
        """gsd-xsettings, as the session starts it; an X11 window started before it has told the
        resolution comes up at the wrong size, so this waits for it."""
        self.start(["/usr/libexec/gsd-xsettings"], env=self.environment)
        wait_for(f"gsd-xsettings to tell Xft.dpi {dpi}",
                 lambda: f"Xft.dpi:\\t{dpi}\\n" in subprocess.run(
                     ["xprop", "-root", "RESOURCE_MANAGER"], capture_output=True, text=True).stdout)

    @property
    def logical_pixels(self):
        """Whether mutter scales the monitors' framebuffers, and so keeps every place and size in
        logical pixels: a monitor's pixels divided by its scale."""
        return "scale-monitor-framebuffer" in self.experimental

    @property
    def pixels_per_unit(self):
        """How many of the monitor's pixels one of mutter's places and sizes counts: its scale
        where mutter keeps logical pixels, else 1."""
        return self.scale if self.logical_pixels else 1

    def x11_scale(self):
        """The scale that X11 clients draw at: the monitor's, where mutter lays the monitors out in
        their own pixels (an integer there); where it scales the framebuffers, 1, or with
        xwayland-native-scaling the monitor's rounded up, which mutter then scales down."""
        if not self.logical_pixels:
            return self.scale if self.scale == int(self.scale) else 1
        return math.ceil(self.scale) if "xwayland-native-scaling" in self.experimental else 1

    def layout_mode(self):
        """How mutter lays out the monitors (LAYOUT_MODES), as its display configuration tells."""
        state = self.call("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                          "org.gnome.Mutter.DisplayConfig", "GetCurrentState")
        return state[-1]["layout-mode"]

    def last_error(self):
        lines = [line for line in self.log.read_text(errors="replace").splitlines()
                 if "ERROR" in line or "CRITICAL" in line]
        return lines[-1] if lines else "no error written"

    def evaluate(self, script):
        """What the shell's JavaScript `script` returns, parsed as JSON where it is."""
        script = "const {Clutter, GLib, Meta} = imports.gi;\n" + script
        succeeded, result = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                                      "Eval", "(s)", (script,))
        if not succeeded:
            raise AssertionError(f"the shell refused {script!r}: {result}")
        return json.loads(result) if result else None

    def windows_of(self, pid):
        """The state of each window of the process, as mutter keeps it."""
        return self.evaluate(WINDOWS.replace("PID", str(int(pid))))

    def keys(self, *keys):
        """Presses and releases each of `keys`, named as xdotool names them ("Down", "alt+F4"),
        in one script: the list's type-ahead takes the letters typed within 500 ms of each other,
        which a call for each key does not keep on a busy machine."""
        self.evaluate("".join(chord_script(chord.split("+")) for chord in keys))

    def click(self, x, y):
        """A click of the primary button at x, y in the stage's coordinates, once the pointer is
        there."""
        self.evaluate(
            f"global._tavolenPointer.notify_absolute_motion(GLib.get_monotonic_time(), {x}, {y})")
        wait_for(f"the pointer at {x},{y}", lambda: self.evaluate("global.get_pointer()")[:2] == [x, y])
        # mutter passes the motion on to Xwayland in its own time; a button pressed before it has
        # arrived goes to the window that the pointer was over before.
        wait_for(f"Xwayland's pointer at {x},{y}", lambda: subprocess.run(
            ["xdotool", "getmouselocation"], capture_output=True, text=True).stdout.startswith(
                f"x:{x} y:{y} "))
        for state in ("PRESSED", "RELEASED"):
            self.evaluate("global._tavolenPointer.notify_button(GLib.get_monotonic_time(), "
                          f"Clutter.BUTTON_PRIMARY, Clutter.ButtonState.{state})")
