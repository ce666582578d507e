#!/usr/bin/python3
"""What a screen reader hears from the real program: it listens to the events that the program
sends over AT-SPI while a learner browses and draws in the Hide mode, and tries what a client of
the accessibility bus may do to the program.

Usage: screen_reader.py PROGRAM"""
import os
import sys
import unittest

import pyatspi

import session
from session import ProgramTestCase, wait_for

PLACEHOLDER = "click ..."
FIELDS = ("English", "Present Tense", "Past Tense", "Past Participle")


class ScreenReader(ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.inserted = []  # (field, text) of every text-changed:insert
        cls.names = []  # every new accessible name
        pyatspi.Registry.registerEventListener(cls.heard, "object:text-changed:insert",
                                               "object:property-change:accessible-name")

    @classmethod
    def heard(cls, event):
        if event.type.startswith("object:text-changed:insert"):
            cls.inserted.append((event.source.name, event.any_data))
        else:
            cls.names.append(event.source.name)

    def hidden_answers_heard(self):
        return [(field, text) for field, text in self.inserted if text != PLACEHOLDER]

    def test_1_the_hide_mode_tells_only_the_placeholder(self):
        self.click("Hide items")
        wait_for("the Hide mode", lambda: self.answers() == [PLACEHOLDER] * 4)
        wait_for("the events of the switch", lambda: len(self.inserted) >= 4)
        self.assertEqual(self.hidden_answers_heard(), [])

    def test_2_browsing_tells_the_counter_and_no_answer(self):
        del self.inserted[:], self.names[:]
        self.keys("Down", "Down", "Down")
        wait_for("row 4", lambda: self.counter() == "4 / 192")
        wait_for("the counter announced", lambda: "4 / 192" in self.names)
        self.assertEqual(self.hidden_answers_heard(), [])
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)

    def test_3_a_draw_tells_no_answer(self):
        del self.inserted[:], self.names[:]
        self.click("Random verb")
        wait_for("another verb", lambda: self.counter() != "4 / 192")
        wait_for("the counter announced", lambda: self.counter() in self.names)
        self.assertEqual(self.hidden_answers_heard(), [])

    def test_4_a_peek_tells_the_answer_the_learner_sees(self):
        del self.inserted[:]
        self.point_at("Past Tense")
        answer = wait_for("a peek", lambda: self.text("Past Tense") != PLACEHOLDER and
                          self.text("Past Tense"))
        wait_for("the peek heard", lambda: ("Past Tense", answer) in self.inserted)
        self.point_away()
        wait_for("hidden again", lambda: self.text("Past Tense") == PLACEHOLDER)

    def test_5_the_fields_refuse_to_be_edited(self):
        for name in FIELDS:
            field = self.controls[name]
            states = field.getState()
            self.assertTrue(states.contains(pyatspi.STATE_READ_ONLY), name)
            self.assertFalse(states.contains(pyatspi.STATE_EDITABLE), name)
            with self.assertRaises(NotImplementedError, msg=name):
                field.queryEditableText()
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)

    def test_6_a_selection_by_the_reader_takes_the_learners_road(self):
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
    session.PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, failfast=True)
