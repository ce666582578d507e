# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X server's clock, by which it stamps the keys that it delivers: read from the time of a
change to a property of the root window, as xev, started for the purpose, tells it."""
import re
import subprocess

from harness.waiting import wait_for

PROPERTY = "_TAVOLEN_CLOCK"
STAMP = re.compile(rf"\({PROPERTY}\), time (\d+)")
# The clock counts milliseconds in 32 bits, and wraps.
WRAP = 2 ** 32


class ServerClock:
    """Reads the clock of the X server of `session`, writing xev's lines to `log`."""

    def __init__(self, session, log):
        self.log = log
        with open(log, "w") as events:
            session.start(["stdbuf", "-oL", "xev", "-root", "-event", "property"], stdout=events)
        # xev tells nothing until it listens: the first reading comes once it does.
        wait_for("xev on the root window", self.stamp)

    def stamp(self):
        """Changes the property and returns the number of its changes that xev has told so far."""
        subprocess.run(["xprop", "-root", "-f", PROPERTY, "32c", "-set", PROPERTY, "0"], check=True)
        return len(STAMP.findall(self.log.read_text()))

    def now(self):
        """The server's time, in its milliseconds."""
        told = len(STAMP.findall(self.log.read_text()))
        self.stamp()
        wait_for("the X server's time", lambda: len(STAMP.findall(self.log.read_text())) > told)
        return int(STAMP.findall(self.log.read_text())[-1])

    def wait(self, milliseconds):
        """Waits until the clock has gone `milliseconds` on from now."""
        start = self.now()
        wait_for(f"{milliseconds} ms on the X server's clock",
                 lambda: (self.now() - start) % WRAP >= milliseconds)
