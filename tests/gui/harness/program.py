# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under test as a process: started, awaited, and never left running."""
import os
import subprocess

from harness import config
from harness.waiting import TIMEOUT


class Program:
    """A running program: `command` (the program under test unless given) with `environment`
    added to this process's, its output discarded unless `stderr` names a file."""

    def __init__(self, command=None, environment=None, stderr=None):
        self.command = command or config.program()
        self.error_file = open(stderr, "wb") if stderr else subprocess.DEVNULL
        self.process = subprocess.Popen(self.command, env={**os.environ, **(environment or {})},
                                        stdout=subprocess.DEVNULL, stderr=self.error_file)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def exit_code(self, timeout=TIMEOUT):
        """The exit code once the program has ended; "timeout", killing it, if it is still running
        after `timeout` seconds."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.stop()
            return "timeout"
        finally:
            self.close_error_file()

    def stop(self):
        """Ends the program where it is still running."""
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.close_error_file()

    def close_error_file(self):
        if self.error_file is not subprocess.DEVNULL:
            self.error_file.close()
