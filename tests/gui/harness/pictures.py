# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Captures of the window, kept in a folder, and how two of them compare."""
import subprocess

from harness.waiting import comes_true


class Pictures:
    def __init__(self, folder):
        self.folder = folder

    def path(self, name):
        return self.folder / f"{name}.png"

    def capture(self, window, name):
        """The window as it shows now, as `name`."""
        subprocess.run(["import", "-window", window, self.path(name)], check=True)

    def same(self, first, second):
        """Whether the two captures are the same, pixel for pixel."""
        return subprocess.run(["compare", "-metric", "AE", self.path(first), self.path(second), "null:"],
                              stderr=subprocess.DEVNULL).returncode == 0

    def settled_capture(self, window, name):
        """Captures the window as `name` once two captures in a row are the same; whether they
        came to be."""
        self.capture(window, name)

        def recaptured_alike():
            self.path(name).rename(self.path(f"{name}-previous"))
            self.capture(window, name)
            return self.same(name, f"{name}-previous")
        return comes_true(recaptured_alike)
