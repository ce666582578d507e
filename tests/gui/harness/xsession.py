# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X session: an X server on a display that it picks itself, and where asked a window
manager (openbox unless told which) and a D-Bus session bus of its own, on which the
accessibility bus (AT-SPI) starts on demand. It stops everything it started, the X server last,
and gives the environment back as it found it."""
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from harness.waiting import wait_for

# Without -noreset the server resets whenever its last client leaves: a window manager that is
# still connecting while the first probe of it leaves loses its connection and quits, and with no
# window manager the next program could find no display while the previous one ends.
XVFB = ["Xvfb", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"]


def xvfb(size):
    """Xvfb with one screen of `size`, WIDTHxHEIGHT."""
    return ["Xvfb", "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"]


# The window managers that the session can run, each as a command and what it needs besides. Each
# runs with a home of its own, as several write their settings there at the first start, with the
# files given that it finds there; those that talk on D-Bus get a bus of their own too, so that the services they start stay apart from
# the session's bus and stop with the window manager's.
WINDOW_MANAGERS = {
    "openbox": {"command": ["openbox"]},
    # xfwm4 tells that it manages the screen before it has set up its focus, and a window mapped in
    # between is never activated; it sets the root's active window once it has. Even then it
    # leaves a window that it maps without the focus now and then, a GTK window as well as the
    # program's (2 to 4 starts in 100, 4.18 and 4.20 alike), so the session asks it to activate.
    "xfwm4": {"command": ["xfwm4", "--compositor=off"], "bus": True,
              "settled": "_NET_ACTIVE_WINDOW", "ask_to_activate": True},
    "metacity": {"command": ["metacity", "--compositor=none", "--sm-disable"], "bus": True},
    "icewm": {"command": ["icewm"]},
    # fluxbox tells each setting that it takes the default of, some hundred lines at each start.
    # Debian's style has fluxbox set its wallpaper through fbsetbg, which fails on the bare
    # server and says so in an xmessage window, mapped at a time of its own: fluxbox activates it,
    # before or after the program's. The overlay's "unset" keeps fbsetbg from running.
    "fluxbox": {"command": ["fluxbox"], "quiet": True,
                "files": {".fluxbox/overlay": "background: unset\n"}},
    # KWin is a Qt program itself: it must not take the platform that a test chose for its client.
    "kwin_x11": {"command": ["kwin_x11"], "bus": True,
                 "environment": {"QT_QPA_PLATFORM": "xcb", "KWIN_COMPOSE": "N"}},
}


def read_first_line(descriptor, what):
    """The first line written to the pipe's reading end `descriptor`, which it closes."""
    with os.fdopen(descriptor) as reader:
        line = reader.readline().strip()
    if not line:
        raise AssertionError(f"{what} did not start")
    return line


class XSession:
    """The X server `server` (a command, without a display), with a window manager and a session
    bus where asked. What it sets, DISPLAY and DBUS_SESSION_BUS_ADDRESS, it sets in this process's
    environment, so that every program started afterwards reaches the session."""

    def __init__(self, server=XVFB, window_manager="openbox", session_bus=True):
        """`window_manager` is None or the name of one of WINDOW_MANAGERS."""
        self.processes = []
        self.folders = []
        # Whether a window that the program maps must be activated on request, as a learner
        # clicks it, because the window manager does not always activate it by itself.
        self.ask_to_activate = False
        # Of the starts whose window was activated on request: how many, and in how many it was
        # not active by itself when the request went, told when the session stops.
        self.activation_requests = 0
        self.inactive_at_request = 0
        self.replaced = {}
        try:
            if server:
                self.start_display(server)
            if window_manager:
                self.start_window_manager(window_manager)
            if session_bus:
                self.start_session_bus()
        except BaseException:
            self.stop()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.stop()

    def start_display(self, server):
        # The server names its display once it accepts connections, so that sessions started side
        # by side never pick the same one.
        named, writer = os.pipe()
        self.start([*server, "-displayfd", str(writer)], pass_fds=[writer])
        os.close(writer)
        self.set("DISPLAY", ":" + read_first_line(named, "the X server"))

    def start_window_manager(self, name):
        manager = WINDOW_MANAGERS[name]
        home = self.folder(f"{name}-home-")
        for path, text in manager.get("files", {}).items():
            (Path(home) / path).parent.mkdir(parents=True, exist_ok=True)
            (Path(home) / path).write_text(text)
        environment = {**os.environ, "HOME": home, **manager.get("environment", {})}
        for variable in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            environment.pop(variable, None)
        if manager.get("bus"):
            environment["DBUS_SESSION_BUS_ADDRESS"] = self.start_bus(environment)
        process = self.start(manager["command"], show_errors=not manager.get("quiet"), env=environment)
        wait_for(f"the window manager {name}", lambda: process.poll() is None and is_managing())
        self.ask_to_activate = manager.get("ask_to_activate", False)
        self.window_manager = name
        if "settled" in manager:
            wait_for(f"the window manager {name} to settle",
                     lambda: has_root_property(manager["settled"]))

    def start_session_bus(self):
        # Its own bus, so that nothing starts one on demand, nor reaches the desktop's.
        self.set("DBUS_SESSION_BUS_ADDRESS", self.start_bus())

    def start_bus(self, environment=None):
        """Starts a D-Bus session bus, with `environment` for the services that it starts, and
        returns its address."""
        address, writer = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={writer}"],
                   pass_fds=[writer], env=environment)
        os.close(writer)
        return read_first_line(address, "the session bus")

    def folder(self, prefix):
        """A folder that lives as long as the session."""
        folder = tempfile.mkdtemp(prefix=prefix)
        self.folders.append(folder)
        return folder

    def set(self, name, value):
        """Sets an environment variable for as long as the session lives; None unsets it."""
        self.replaced.setdefault(name, os.environ.get(name))
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value

    def start(self, command, show_errors=False, **options):
        """Starts `command` as part of the session, to be stopped with it."""
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", None if show_errors else subprocess.DEVNULL)
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def asked_to_activate(self, was_active):
        """Counts a start whose window was activated on request, `was_active` by itself before."""
        self.activation_requests += 1
        self.inactive_at_request += not was_active

    def stop(self):
        if self.activation_requests:
            print(f"{self.window_manager}: the window was not active by itself at "
                  f"{self.inactive_at_request} of {self.activation_requests} starts, before the "
                  "request to activate it", flush=True)
            self.activation_requests = 0
        # Terminate rather than kill, so that the X server removes its lock and socket.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes.clear()
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)
        self.folders.clear()
        for name, value in self.replaced.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        self.replaced.clear()


def two_monitors():
    """Two 1280 x 800 monitors side by side, from Xorg's dummy driver, with openbox and a session
    bus. Qt takes each RandR output for a screen; Xvfb cannot serve here, as it stacks its Xinerama
    screens all at 0, 0."""
    session = XSession(server=None, window_manager=None, session_bus=False)
    try:
        # Xorg keeps its log, and the previous one beside it, in a folder of the session's own.
        logs = session.folder("xorg-logs-")
        session.start_display(["Xorg", "-config", str(Path(__file__).with_name("two-monitors.conf")),
                               "-noreset", "-nolisten", "tcp", "-logfile", f"{logs}/Xorg.log"])
        for arguments in (["--output", "DUMMY0", "--mode", "1280x800", "--pos", "0x0"],
                          ["--addmode", "DUMMY1", "1280x800"],
                          ["--output", "DUMMY1", "--mode", "1280x800", "--right-of", "DUMMY0"]):
            subprocess.run(["xrandr", *arguments], check=True)
        session.start_window_manager("openbox")
        session.start_session_bus()
    except BaseException:
        session.stop()
        raise
    return session


def is_managing():
    """Whether a window manager has told, through the root window's properties, that it manages the
    screen: its check window and the activation of windows among what it supports."""
    supported = subprocess.run(["xprop", "-root", "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True).stdout
    return b"_NET_ACTIVE_WINDOW" in supported and b"window id #" in supported


def has_root_property(name):
    return b"window id #" in subprocess.run(["xprop", "-root", name], capture_output=True).stdout
