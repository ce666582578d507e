# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting on states: a condition polled until it holds, with a limit. The limits hold on a
loaded machine (two cores, each with several busy loops beside the sanitizer build's program):
a state on its way comes well within them, and only a fault holds one back that long."""
import time

# A state that the program, the X server, a window manager or a tool is on its way to.
TIMEOUT = 60.0
# A desktop's compositor (GNOME Shell, KWin) up and answering, Xwayland with it.
COMPOSITOR_TIMEOUT = 180.0


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls `condition` until it returns a true value, and returns that value; fails, naming
    `what`, after `timeout` seconds. An exception counts as not yet: what it waits on may still be
    starting."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:
            last_error = error
        time.sleep(0.02)
    raise AssertionError(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))


def comes_true(condition, timeout=TIMEOUT):
    """Whether `condition` holds within `timeout` seconds: a wait that a check follows, which tells
    what the state was."""
    try:
        wait_for("a state", condition, timeout)
        return True
    except AssertionError:
        return False
