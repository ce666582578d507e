# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A window manager that says it tells a window's frame before mapping it and never does: it sets
the root window's _NET_SUPPORTED (with _NET_REQUEST_FRAME_EXTENTS) and _NET_SUPPORTING_WM_CHECK, a
check window that names itself, as a running window manager does, and then only listens. It
neither frames nor redirects anything, so that windows map as on a bare X server.

It tells, one line each, what it sees of the top-level windows: "asked WINDOW" for a frame
request, "answered WINDOW" for a window's answer to its ping (_NET_WM_PING), which it sends a
window that asks, and "mapped WINDOW" when a window is mapped. It talks to the X server through
libxcb with ctypes, so that it needs nothing beyond Debian's python3.

Run as a program, it measures five starts of the program given under it, or on the bare X server
with --bare, and prints the times from the start to the window's mapping, and from the frame
request's ping to its answer, with their medians:

    xvfb-run -a -s "-screen 0 1280x800x24" python3 tests/gui/silent_window_manager.py build/tavolen
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import time

CLIENT_MESSAGE = 33
MAP_NOTIFY = 19
STRUCTURE_NOTIFY = 1 << 17
SUBSTRUCTURE_NOTIFY = 1 << 19
EVENT_MASK = 1 << 11  # XCB_CW_EVENT_MASK
INPUT_ONLY = 2
ATOM, WINDOW = 4, 33
REPLACE = 0


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class Iterator(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(ctypes.c_uint32)), ("rem", ctypes.c_int),
                ("index", ctypes.c_int)]


class ClientMessage(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("format", ctypes.c_uint8),
                ("sequence", ctypes.c_uint16), ("window", ctypes.c_uint32),
                ("type", ctypes.c_uint32), ("data", ctypes.c_uint32 * 5)]


class MapNotify(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("pad", ctypes.c_uint8),
                ("sequence", ctypes.c_uint16), ("event", ctypes.c_uint32),
                ("window", ctypes.c_uint32), ("override_redirect", ctypes.c_uint8)]


def load_xcb():
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_setup.restype = ctypes.c_void_p
    xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
    xcb.xcb_setup_roots_iterator.restype = Iterator
    xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
    xcb.xcb_intern_atom.restype = Cookie
    xcb.xcb_intern_atom.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16, ctypes.c_char_p]
    xcb.xcb_intern_atom_reply.restype = ctypes.POINTER(ctypes.c_uint32)
    xcb.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
    xcb.xcb_generate_id.restype = ctypes.c_uint32
    xcb.xcb_generate_id.argtypes = [ctypes.c_void_p]
    xcb.xcb_create_window.argtypes = [
        ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_int16,
        ctypes.c_int16, ctypes.c_uint16, ctypes.c_uint16, ctypes.c_uint16, ctypes.c_uint16,
        ctypes.c_uint32, ctypes.c_uint32, ctypes.c_void_p]
    xcb.xcb_change_property.argtypes = [
        ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_uint32,
        ctypes.c_uint8, ctypes.c_uint32, ctypes.c_void_p]
    xcb.xcb_change_window_attributes.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                                 ctypes.c_void_p]
    xcb.xcb_send_event.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32,
                                   ctypes.c_void_p]
    xcb.xcb_flush.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_file_descriptor.argtypes = [ctypes.c_void_p]
    xcb.xcb_poll_for_event.restype = ctypes.POINTER(ctypes.c_uint8)
    xcb.xcb_poll_for_event.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    return xcb


class SilentWindowManager:
    """The silent window manager on the X server of $DISPLAY, as long as the object lives."""

    def __init__(self, advertise=True):
        """`advertise` False: only listen, as on a bare X server."""
        self.xcb = load_xcb()
        self.libc = ctypes.CDLL(None)
        self.libc.free.argtypes = [ctypes.c_void_p]
        self.connection = self.xcb.xcb_connect(None, None)
        if self.xcb.xcb_connection_has_error(self.connection):
            raise AssertionError("the silent window manager could not reach the X server")
        self.root = self.xcb.xcb_setup_roots_iterator(self.xcb.xcb_get_setup(self.connection)).data[0]
        self.atoms = {name: self.atom(name) for name in (
            "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
            "WM_PROTOCOLS", "_NET_WM_PING")}
        # The top-level windows' mappings, and the answers to pings, which Qt sends the root
        # window for those that listen to its own structure.
        self.listen(self.root, SUBSTRUCTURE_NOTIFY | STRUCTURE_NOTIFY)
        if advertise:
            self.advertise()
        self.xcb.xcb_flush(self.connection)

    def atom(self, name):
        encoded = name.encode()
        cookie = self.xcb.xcb_intern_atom(self.connection, 0, len(encoded), encoded)
        reply = self.xcb.xcb_intern_atom_reply(self.connection, cookie, None)
        atom = reply[2]  # after the reply's type, sequence and length
        self.libc.free(reply)
        return atom

    def listen(self, window, mask):
        value = ctypes.c_uint32(mask)
        self.xcb.xcb_change_window_attributes(self.connection, window, EVENT_MASK, ctypes.byref(value))

    def set_property(self, window, name, kind, values):
        data = (ctypes.c_uint32 * len(values))(*values)
        self.xcb.xcb_change_property(self.connection, REPLACE, window, self.atoms[name], kind, 32,
                                     len(values), data)

    def advertise(self):
        check = self.xcb.xcb_generate_id(self.connection)
        self.xcb.xcb_create_window(self.connection, 0, check, self.root, -1, -1, 1, 1, 0,
                                   INPUT_ONLY, 0, 0, None)
        self.set_property(check, "_NET_SUPPORTING_WM_CHECK", WINDOW, [check])
        self.set_property(self.root, "_NET_SUPPORTING_WM_CHECK", WINDOW, [check])
        self.set_property(self.root, "_NET_SUPPORTED", ATOM,
                          [self.atoms["_NET_REQUEST_FRAME_EXTENTS"], self.atoms["_NET_WM_PING"]])

    def ping(self, window):
        message = ClientMessage(response_type=CLIENT_MESSAGE, format=32, window=window,
                                type=self.atoms["WM_PROTOCOLS"])
        message.data[:3] = [self.atoms["_NET_WM_PING"], 0, window]
        self.xcb.xcb_send_event(self.connection, 0, window, 0, ctypes.byref(message))
        self.xcb.xcb_flush(self.connection)

    def events(self, timeout):
        """What it sees within `timeout` seconds, as it comes: ("asked", window), ("answered",
        window) and ("mapped", window)."""
        descriptor = self.xcb.xcb_get_file_descriptor(self.connection)
        deadline = time.monotonic() + timeout
        while True:
            event = self.xcb.xcb_poll_for_event(self.connection)
            if not event:
                if self.xcb.xcb_connection_has_error(self.connection):
                    raise AssertionError("the silent window manager lost the X server")
                left = deadline - time.monotonic()
                if left <= 0:
                    return
                select.select([descriptor], [], [], left)
                continue
            seen = self.seen(event)
            self.libc.free(event)
            if seen:
                yield seen

    def seen(self, event):
        kind = event[0] & 0x7f
        if kind == MAP_NOTIFY:
            return "mapped", ctypes.cast(event, ctypes.POINTER(MapNotify))[0].window
        if kind != CLIENT_MESSAGE:
            return None
        message = ctypes.cast(event, ctypes.POINTER(ClientMessage))[0]
        if message.type == self.atoms["_NET_REQUEST_FRAME_EXTENTS"]:
            self.ping(message.window)
            return "asked", message.window
        if message.type == self.atoms["WM_PROTOCOLS"] and message.data[0] == self.atoms["_NET_WM_PING"]:
            return "answered", message.data[2]
        return None

    def close(self):
        self.xcb.xcb_disconnect(self.connection)


def start_times(manager, program):
    """The milliseconds from the program's start to its window's mapping, and, where it asked for
    its frame, from the ping sent then to the window's answer."""
    started = time.monotonic()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times = {}
    try:
        for seen, _ in manager.events(30):
            times.setdefault(seen, (time.monotonic() - started) * 1000)
            if "mapped" in times and ("asked" not in times or "answered" in times):
                mapped = times["mapped"]
                return mapped, times["answered"] - times["asked"] if "asked" in times else None
        raise AssertionError(f"the window was not mapped, or did not answer, within 30 s ({times})")
    finally:
        process.terminate()
        process.wait()


def measure(arguments):
    advertise = "--bare" not in arguments
    program = os.path.abspath([argument for argument in arguments if argument != "--bare"][0])
    # One connection for all five, so that the server keeps the root window's properties.
    manager = SilentWindowManager(advertise)
    try:
        runs = [start_times(manager, program) for _ in range(5)]
    finally:
        manager.close()

    def medians(name, values):
        return (f"{name} {', '.join(f'{value:.0f}' for value in values)} ms, "
                f"median {statistics.median(values):.0f} ms")
    print("under the silent window manager" if advertise else "on the bare X server")
    print(medians("  mapped after", [mapped for mapped, _ in runs]))
    if advertise:
        print(medians("  ping answered after", [answered for _, answered in runs]))


if __name__ == "__main__":
    measure(sys.argv[1:])
