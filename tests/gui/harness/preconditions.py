# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one list of what a whole-program test may be skipped for: a piece of the machine's set-up
that the test cannot run without, each with its reason. No case skips for anything else, and each
skip taken is printed, so that the test's log shows what was left unchecked and why."""
import glob
import unittest

PRECONDITIONS = {
    "qt_gtk_theme": ("Qt's GTK platform theme (qt6-gtk-platformtheme) is missing",
                     lambda: bool(glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so"))),
}


def requires(name):
    """A class decorator: the class's cases run where the precondition `name` holds, and are
    skipped, saying so in the output, where it does not."""
    reason, holds = PRECONDITIONS[name]

    def decorate(cls):
        if holds():
            return cls

        def skip(klass):
            print(f"SKIPPED {klass.__module__}.{klass.__qualname__}: {reason}", flush=True)
            raise unittest.SkipTest(reason)
        cls.setUpClass = classmethod(skip)
        return cls
    return decorate
