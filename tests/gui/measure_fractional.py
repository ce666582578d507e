# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the window at GNOME's fractional 150 % (a 1920 x 1200 monitor, with mutter's
experimental features named after the folder, or else those that the release turns on by default:
Debian 13 turns on scale-monitor-framebuffer and xwayland-native-scaling, Debian 12 neither, where
a learner must name scale-monitor-framebuffer to get 150 %): for the program's own choice (X11)
and for QT_QPA_PLATFORM=wayland, the window's frame, Xwayland's screen and Xft.dpi, a capture of
the screen (org.gnome.Shell.Screenshot) and the number of colours in the first two rows of the
verb list, 200 x 80 device pixels: text scaled up from 100 % is blurred into many more shades than
text drawn at a higher density.

Run from tests/gui with TAVOLEN_PROGRAM set:
/usr/bin/python3 measure_fractional.py FOLDER [FEATURE...]"""
import os
import subprocess
import sys
import time

from harness import config, x11
from harness.gnome import GnomeSession

SCALE = 1.5
# The list's top-left in the client area at 100 %; the title bar above it is GNOME's for X11 and
# Qt's own for Wayland, each as high as the frame is higher than the client area.
LIST = (26, 24)


def main(folder, features):
    session = GnomeSession(size="1920x1200", scale=SCALE, experimental=features or None)
    try:
        print("mutter's experimental features", session.experimental)
        print("Xwayland's screen", x11.run("xwininfo", "-root").split("geometry ")[1].split()[0],
              "; RESOURCE_MANAGER", x11.output("xprop", "-root", "RESOURCE_MANAGER")[:40])
        for platform in ("", "wayland"):
            program = subprocess.Popen(config.program(), env={**os.environ, **(
                {"QT_QPA_PLATFORM": platform} if platform else {})})
            try:
                session.window_of(program.pid)
                time.sleep(3)  # drawn and settled: this is a measurement, not a test
                window = session.window_of(program.pid)
                capture = os.path.join(folder, f"fractional-{platform or 'default'}.png")
                session.call("org.gnome.Shell", "/org/gnome/Shell/Screenshot",
                             "org.gnome.Shell.Screenshot", "Screenshot", "(bbs)", (False, False, capture))
                x, y, width, height = window["frame"]
                top = height - 484
                crop = f"200x80+{int((x + LIST[0]) * SCALE)}+{int((y + top + LIST[1]) * SCALE)}"
                colours = x11.run("convert", capture, "-crop", crop, "-format", "%k", "info:")
                print(platform or "the program's choice", "X11" if window["x11"] else "Wayland",
                      "frame", window["frame"], "colours in the list's first rows", colours, capture)
            finally:
                program.terminate()
                program.wait()
    finally:
        session.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
