# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting on states: a condition polled until it holds, with a limit."""
import time

TIMEOUT = 20.0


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


def comes_true(condition, timeout):
    """Whether `condition` holds within `timeout` seconds: a wait that a check follows, which tells
    what the state was."""
    try:
        wait_for("a state", condition, timeout)
        return True
    except AssertionError:
        return False
