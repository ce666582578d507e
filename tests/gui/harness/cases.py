# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Test cases that run in an X session of their class's own, each case starting the program
afresh, so that no case depends on another or on the order they run in."""
import unittest

from harness import x11
from harness.program import Program
from harness.xsession import XSession


class SessionTestCase(unittest.TestCase):
    """An X session for the class (Xvfb at 1024 x 768 with openbox and a session bus unless a
    subclass says otherwise through `session`), and the program started in it by each case."""

    @classmethod
    def session(cls):
        return XSession()

    @classmethod
    def setUpClass(cls):
        cls.x = cls.session()
        cls.addClassCleanup(cls.x.stop)

    def start(self, environment=None, command=None, stderr=None):
        """Starts the program, to be ended with the case at the latest."""
        program = Program(command, environment, stderr)
        self.addCleanup(program.stop)
        return program

    def start_active(self, environment=None, command=None):
        """Starts the program and returns it with its window once that is active."""
        program = self.start(environment, command)
        asked = self.x.asked_to_activate if self.x.ask_to_activate else None
        return program, x11.active_window_of(program.pid, asked)

    def report(self, figure):
        """Shows a figure that the case measures but does not check, beside the case's name in
        the test's output."""
        print(f"{self.id()}: {figure}", flush=True)

    def assertEndsWith(self, program, code, timeout, road):
        """That the program ends within `timeout` seconds with exit code `code`."""
        actual = program.exit_code(timeout)
        self.assertEqual(actual, code, f"{road}: ends the program with exit code {code} (was {actual})")
