# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The arrow keys on the mode buttons of the real program, given by xdotool and read through the
accessibility tree: an arrow that moves the focus onto the mode button that is off turns it on, as
a click does, so that its mode shows and the focus goes back to the list; onto the one that is on
it changes nothing; the road over the Close button and the check boxes stays as it was."""
import unittest

from harness.accessible import PLACEHOLDER, AccessibleTestCase, wait_for
from harness.rows import check_each_row

SHOWN = ["bake", "backt", "backte", "gebacken"]
# In the Hide mode, with the past participle revealed for good by a click.
REVEALED = [PLACEHOLDER, PLACEHOLDER, PLACEHOLDER, "gebacken"]

# Whether the case starts in the Hide mode with the participle revealed; the keys from the list;
# the control then focused, the mode button then on and the answers then shown.
ROADS = [
    (False, ["Tab", "Down"], "Verbs", "Hide items", [PLACEHOLDER] * 4),
    (False, ["Tab", "Right"], "Verbs", "Hide items", [PLACEHOLDER] * 4),
    (False, ["Tab", "Tab", "Left"], "Verbs", "Hide items", [PLACEHOLDER] * 4),
    (True, ["Tab", "Up"], "Verbs", "Show items", SHOWN),
    (True, ["Tab", "Left"], "Verbs", "Show items", SHOWN),
    # Onto the button that is on: nothing changes, the revealed answer stays.
    (True, ["Tab", "Tab", "Left"], "Hide items", "Hide items", REVEALED),
    # Off the mode buttons, and over the check boxes, the arrows only move the focus.
    (True, ["Tab", "Down"], "Close", "Hide items", REVEALED),
    (True, ["Tab", "Tab", "Right", "Down"], "Show Present Tense always", "Hide items", REVEALED),
    (False, ["Tab", "Tab", "Right", "Up"], "Close", "Show items", SHOWN),
]


class ModeKeys(AccessibleTestCase):
    def setUp(self):
        pass  # each road starts the program afresh

    def test_the_arrows_on_the_mode_buttons(self):
        check_each_row(self, ROADS, lambda road: ("hidden, " if road[0] else "shown, ") + " ".join(road[1]),
                       self.takes_road)

    def takes_road(self, hidden, keys, focused, mode, answers):
        self.start_program()
        try:
            self.walk(hidden, keys)
            wait_for(f"the focus on {focused}", lambda: self.focused(focused))
            wait_for(f"the answers {answers}", lambda: self.answers() == answers)
            self.assertTrue(self.checked(mode), f"{mode} is on")
        finally:
            self.program.stop()

    def walk(self, hidden, keys):
        if hidden:
            self.hide_items()
            self.click("Past Participle")
            wait_for("the participle revealed", lambda: self.answers() == REVEALED)
            wait_for("the focus back on the list", lambda: self.focused("Verbs"))
        self.keys(*keys)


if __name__ == "__main__":
    unittest.main()
