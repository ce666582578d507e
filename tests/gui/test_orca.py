# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says of the real program while a learner walks it by keyboard and
pointer. Orca runs for the class; each case starts the program afresh and brings it to where the
case begins."""
import re
import unittest

import pyatspi

from harness.accessible import PLACEHOLDER, AccessibleTestCase, walk, wait_for
from harness.orca import Orca, heard, role_name
from harness.xsession import XSession


class OrcaSession(AccessibleTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Orca, its folders and its settings in the environment are the class's own.
        own = XSession(server=None, window_manager=None, session_bus=False)
        cls.addClassCleanup(own.stop)
        cls.orca = Orca(own)

    def start_program(self):
        self.start_offset = self.orca.size()
        super().start_program()
        self.orca.quiet(self.start_offset)

    def press(self, keys, *expected):
        return self.orca.after(lambda: self.keys(*keys.split()), *expected)

    def announced_draw(self):
        return f"{self.selected_verb()}, {self.counter()}"

    # Where the cases begin.

    def on_close(self):
        self.press("Tab Tab", f"Close {role_name(pyatspi.ROLE_PUSH_BUTTON)}")
        self.assertTrue(self.focused("Close"))

    def on_show_english_always(self):
        self.on_close()
        self.press("Tab", "Show English always check box")
        self.assertTrue(self.focused("Show English always"))

    # The cases.

    def test_the_list_names_its_selected_verb_as_it_takes_the_focus(self):
        verb = self.selected_verb()
        wait_for("Orca to name the list and its verb", lambda: heard(
            self.orca.said_since(self.start_offset), "Verbs") and heard(
            self.orca.said_since(self.start_offset), f"{verb}."))

    def test_the_window_is_a_frame_read_by_its_title(self):
        self.assertEqual(self.app[0].getRoleName(), "frame")
        self.press("Insert+KP_Enter", "Tavolen")

    def test_a_draw_leaves_the_focus_on_close(self):
        self.on_close()
        said = self.orca.after(lambda: self.click("Random verb"), self.announced_draw)
        verb = self.selected_verb()
        self.assertFalse(heard(said, "List with"), said)
        self.assertFalse(heard(said, "list item"), said)
        where = self.press("KP_Enter", "Close")
        self.assertFalse(heard(where, verb), where)
        self.assertFalse(heard(where, "list item"), where)
        self.assertTrue(self.focused("Close"))

    def test_a_box_reads_as_its_state(self):
        self.on_show_english_always()
        # The hint as of this movement: off.
        self.point_at("Show English always")
        self.point_away()
        for state, contradiction in (("checked", "Show always = OFF"),
                                     ("not checked", "Show always = ON")):
            said = self.press("space", state) + self.press("KP_Enter", f"check box {state}.")
            self.assertFalse(heard(said, contradiction), said)

    def test_a_reader_presses_the_picture_and_reveals_a_field(self):
        self.on_show_english_always()
        picture = self.controls["Random verb"]
        self.assertEqual(picture.getRoleName(), role_name(pyatspi.ROLE_PUSH_BUTTON))
        self.assertFalse(picture.getState().contains(pyatspi.STATE_FOCUSABLE))
        action = picture.queryAction()
        self.assertEqual([action.getName(i) for i in range(action.nActions)], ["Press"])
        before = self.counter()
        said = self.orca.after(lambda: (action.doAction(0), wait_for(
            "a draw", lambda: self.counter() != before)), self.announced_draw)
        self.assertTrue(self.focused("Show English always"))
        self.assertFalse(heard(said, "list item"), said)

        # A change of mode gives the list the focus, and Orca names its selected verb.
        self.orca.after(lambda: self.click("Hide items"), lambda: f"{self.selected_verb()}.")
        wait_for("the Hide mode", lambda: self.answers() == [PLACEHOLDER] * 4)
        field = self.controls["Past Tense"].queryAction()
        self.assertEqual([field.getName(i) for i in range(field.nActions)], ["Press"])
        field.doAction(0)
        wait_for("the answer revealed", lambda: self.text("Past Tense") != PLACEHOLDER)
        wait_for("the focus back on the list", lambda: self.focused("Verbs"))

    def test_no_hidden_answer_reaches_speech_or_braille(self):
        # From the last row, so that Home moves to the first; the list keeps the focus.
        self.orca.after(lambda: self.keys("End"), "zwingen.")
        switched = self.orca.size()
        self.click("Hide items")
        wait_for("the Hide mode", lambda: self.answers() == [PLACEHOLDER] * 4)
        self.orca.quiet(switched)
        # Rows 1 to 13 in the Hide mode, by the keyboard, then the whole window by flat review.
        offset = self.orca.size()
        self.press("Home", "backen.")
        for _ in range(12):
            self.press("Down")
        # Say-all from the list (KP_Add), then the flat review's of the whole window (KP_Add
        # twice), whose lines reach the fields and the window's last line, the counter's.
        self.press("KP_Add KP_Add", "Show Past Tense always click ...", "13 / 192")
        hidden = self.orca.said_since(offset)
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)

        self.click("Show items")
        wait_for("the Show mode", lambda: PLACEHOLDER not in self.answers())
        self.keys("Home")
        answers = set()
        for position in range(13):
            wait_for(f"row {position + 1}", lambda: self.selected_position() == position)
            answers.update(answer for answer in self.answers() if answer)
            self.keys("Down")
        # Texts the window shows anyway, as names of its controls or verbs of the list.
        shown = " ".join([node.name for node in walk(self.app) if node.name] +
                         [entry.name for entry in self.controls["Verbs"]])
        for answer in answers:
            if re.search(rf"(?<!\w){re.escape(answer)}(?!\w)", shown):
                continue
            for line in hidden:
                self.assertIsNone(re.search(rf"(?<!\w){re.escape(answer)}(?!\w)", line),
                                  f"{answer!r} in {line!r}")


if __name__ == "__main__":
    unittest.main()
