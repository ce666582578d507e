# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the sessions of a Wayland compositor (harness.gnome, harness.kwin) share: a home and a
runtime folder of their own, a private session bus reached over Gio, the folder of the X sockets
that their Xwayland needs, and the environment that the program gets from the session."""
import os
import stat
from pathlib import Path

from gi.repository import Gio, GLib

from harness.waiting import wait_for
from harness.xsession import XSession

X11_SOCKETS = Path("/tmp/.X11-unix")
WAYLAND_DISPLAY = "wayland-tavolen"
# What a learner's session gives every program, besides the displays.
SESSION_VARIABLES = ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "XDG_RUNTIME_DIR", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE")


def prepare_x11_sockets():
    """The folder of the X sockets as every desktop system sets it up (systemd-tmpfiles): mutter
    makes it without the write bit for others where it is missing, and then refuses it."""
    if not X11_SOCKETS.exists():
        X11_SOCKETS.mkdir()
        os.chmod(X11_SOCKETS, 0o1777)
    status = X11_SOCKETS.stat()
    mode = stat.S_IMODE(status.st_mode)
    if mode & 0o1777 != 0o1777 and os.geteuid() == status.st_uid == 0:
        os.chmod(X11_SOCKETS, mode | 0o1777)


class CompositorSession(XSession):
    """A compositor's session on the desktop `desktop` (XDG_CURRENT_DESKTOP): `environment`
    holds what the compositor and the services of its bus run with, `variables` added."""

    def __init__(self, desktop, variables=None):
        super().__init__(server=None, window_manager=None, session_bus=False)
        runtime = self.folder("wayland-runtime-")
        os.chmod(runtime, 0o700)
        self.home = Path(self.folder("wayland-home-"))
        self.environment = {
            **{name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM")},
            "HOME": str(self.home), "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_DATA_HOME": str(self.home / ".local/share"), "XDG_CACHE_HOME": str(self.home / ".cache"),
            "XDG_RUNTIME_DIR": runtime, "XDG_CURRENT_DESKTOP": desktop, "XDG_SESSION_TYPE": "wayland",
            "WAYLAND_DISPLAY": WAYLAND_DISPLAY, **(variables or {})}
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self.start_bus(self.environment)
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.environment["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        prepare_x11_sockets()

    def call(self, service, path, interface, method, signature="()", arguments=()):
        """A method's reply on the session's bus, unpacked."""
        return self.bus.call_sync(service, path, interface, method,
                                  GLib.Variant(signature, arguments), None, Gio.DBusCallFlags.NONE,
                                  10000, None).unpack()

    def window_of(self, pid):
        """The process's one window once it is shown and holds the focus, as `windows_of(pid)`,
        the compositor's own record, tells it."""
        windows = []

        def focused():
            windows[:] = self.windows_of(pid)
            return len(windows) == 1 and windows[0]["focused"] and windows[0]
        try:
            return wait_for("the program's window, focused", focused)
        except AssertionError as error:
            raise AssertionError(f"{error}: the process's windows are {windows}") from None

    def enter(self):
        """Sets what the program needs to reach the session in this process's environment, and
        unsets QT_QPA_PLATFORM, as a learner's session has none."""
        for name in SESSION_VARIABLES:
            self.set(name, self.environment.get(name))
        self.set("QT_QPA_PLATFORM", None)
