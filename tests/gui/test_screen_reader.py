# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears from the real program: the events that the program sends over
AT-SPI while a learner browses and draws in the Hide mode, and what a client of the accessibility
bus may do to the program. Each case starts the program in the Hide mode, listening from then."""
import unittest

import pyatspi

from harness.accessible import FIELDS, PLACEHOLDER, AccessibleTestCase, wait_for


class ScreenReader(AccessibleTestCase):
    def setUp(self):
        super().setUp()
        self.inserted = []  # (field, text) of every text-changed:insert
        self.names = []  # every new accessible name
        events = ("object:text-changed:insert", "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self.heard, *events)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, self.heard, *events)
        self.hide_items()

    def heard(self, event):
        if event.type.startswith("object:text-changed:insert"):
            self.inserted.append((event.source.name, event.any_data))
        else:
            self.names.append(event.source.name)

    def hidden_answers_heard(self):
        return [(field, text) for field, text in self.inserted if text != PLACEHOLDER]

    def forget_heard(self):
        del self.inserted[:], self.names[:]

    def test_the_hide_mode_tells_only_the_placeholder(self):
        wait_for("the events of the switch", lambda: len(self.inserted) >= 4)
        self.assertEqual(self.hidden_answers_heard(), [])

    def test_browsing_tells_the_counter_and_no_answer(self):
        self.forget_heard()
        self.keys("Down", "Down", "Down")
        wait_for("row 4", lambda: self.counter() == "4 / 192")
        wait_for("the counter announced", lambda: "4 / 192" in self.names)
        self.assertEqual(self.hidden_answers_heard(), [])
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)

    def test_a_draw_tells_no_answer(self):
        self.keys("Down", "Down", "Down")
        wait_for("row 4", lambda: self.counter() == "4 / 192")
        self.forget_heard()
        self.click("Random verb")
        wait_for("another verb", lambda: self.counter() != "4 / 192")
        wait_for("the counter announced", lambda: self.counter() in self.names)
        self.assertEqual(self.hidden_answers_heard(), [])

    def test_a_peek_tells_the_answer_the_learner_sees(self):
        self.forget_heard()
        self.point_at("Past Tense")
        answer = wait_for("a peek", lambda: self.text("Past Tense") != PLACEHOLDER and
                          self.text("Past Tense"))
        wait_for("the peek heard", lambda: ("Past Tense", answer) in self.inserted)
        self.point_away()
        wait_for("hidden again", lambda: self.text("Past Tense") == PLACEHOLDER)

    def test_the_fields_refuse_to_be_edited(self):
        for name in FIELDS:
            field = self.controls[name]
            states = field.getState()
            self.assertTrue(states.contains(pyatspi.STATE_READ_ONLY), name)
            self.assertFalse(states.contains(pyatspi.STATE_EDITABLE), name)
            with self.assertRaises(NotImplementedError, msg=name):
                field.queryEditableText()
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)

    def test_a_selection_by_the_reader_takes_the_learners_road(self):
        entry = self.controls["Verbs"][20]
        action = entry.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Toggle", names)
        action.doAction(names.index("Toggle"))
        wait_for("row 21", lambda: self.selected_position() == 20 and self.counter() == "21 / 192")
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)
        self.keys("Down")
        wait_for("row 22", lambda: self.selected_position() == 21 and self.counter() == "22 / 192")


if __name__ == "__main__":
    unittest.main()
