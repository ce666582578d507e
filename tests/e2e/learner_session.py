#!/usr/bin/python3
"""One learner's session with the real program on a private X server, driven by real input events
(xdotool) and read through the accessibility tree (AT-SPI), as a screen reader reads it.

Usage: learner_session.py PROGRAM"""
import os
import sys
import unittest

import pyatspi

import session
from session import ProgramTestCase, TIMEOUT, wait_for, xdotool


class Learner(ProgramTestCase):
    # The session, step by step; unittest runs the steps in the order of their names.

    def test_1_opens_on_the_first_verb(self):
        wait_for("row 1", lambda: self.shows("backen", "1 / 192", ["bake", "backt", "backte", "gebacken"]))
        self.assertTrue(self.checked("Show items"))

    def test_2_browses_by_keys(self):
        self.keys("Down", "Down")
        wait_for("row 3", lambda: self.shows(
            "befehlen", "3 / 192", ["command, order", "befiehlt", "befahl", "befohlen"]))
        self.keys("End")
        wait_for("row 192", lambda: self.shows(
            "zwingen", "192 / 192", ["force, compel", "zwingt", "zwang", "gezwungen"]))

    def test_3_types_the_first_letters(self):
        self.keys("s", "c", "h", "w", "e")
        wait_for("schweigen", lambda: self.shows(
            "schweigen", "127 / 192", ["be(come) silent", "schweigt", "schwieg", "geschwiegen"]))

    def test_4_hides_all_but_the_past_tense(self):
        self.click("Show Past Tense always")
        self.click("Hide items")
        wait_for("the Hide mode", lambda: self.answers() == ["click ...", "click ...", "schwieg", "click ..."])
        self.assertTrue(self.checked("Hide items"))
        wait_for("the focus back on the list",
                 lambda: self.controls["Verbs"].getState().contains(pyatspi.STATE_FOCUSED))

    def test_5_peeks_by_pointing_and_reveals_by_clicking(self):
        self.point_at("Present Tense")
        wait_for("a peek", lambda: self.text("Present Tense") == "schweigt")
        self.point_away()
        wait_for("hidden again", lambda: self.text("Present Tense") == "click ...")
        self.click("Past Participle")
        wait_for("revealed", lambda: self.text("Past Participle") == "geschwiegen")
        self.point_away()
        self.keys("Up")  # the focus is on the list again, so the arrows browse on
        wait_for("row 126, hidden again", lambda: self.shows(
            "schreiten", "126 / 192", ["click ...", "click ...", "schritt", "click ..."]))

    def test_5a_a_peek_ends_when_the_pointer_has_gone_past_the_context_menu(self):
        self.point_at("Present Tense")
        wait_for("a peek", lambda: self.text("Present Tense") == "schreitet")
        windows = len(self.visible_windows())
        xdotool("click", "3")
        wait_for("the context menu", lambda: len(self.visible_windows()) > windows)
        xdotool("mousemove_relative", "30", "60")  # onto the menu, off the field
        self.keys("Escape")
        wait_for("the menu closed", lambda: len(self.visible_windows()) == windows)
        self.point_away()
        wait_for("hidden again", lambda: self.text("Present Tense") == "click ...")

    def test_5b_the_arrows_browse_after_a_double_click_on_an_answer(self):
        self.point_at("English")
        xdotool("click", "--repeat", "2", "--delay", "80", "1")
        self.point_away()
        self.keys("Down")
        wait_for("row 127", lambda: self.shows(
            "schweigen", "127 / 192", ["click ...", "click ...", "schwieg", "click ..."]))
        self.keys("Up")
        wait_for("row 126", lambda: self.counter() == "126 / 192")

    def test_6_draws_a_random_verb(self):
        self.click("Random verb")
        wait_for("another verb", lambda: self.counter() != "126 / 192")
        position = self.selected_position()
        self.assertEqual(self.counter(), f"{position + 1} / 192")
        self.assertEqual(self.answers()[0::3], ["click ...", "click ..."])
        self.assertRegex(self.answers()[2], r"^[a-zäöüß()]+( \([a-zäöüß]+\))?$")

    def test_7_shows_everything_again(self):
        position = self.selected_position()
        self.click("Show items")
        wait_for("the Show mode", lambda: "click ..." not in self.answers())
        self.assertEqual(self.counter(), f"{position + 1} / 192")
        self.assertTrue(all(self.answers()[1:]))

    def test_8_closes_with_exit_code_zero(self):
        self.click("Close")
        self.assertEqual(self.program.wait(timeout=TIMEOUT), 0)


if __name__ == "__main__":
    session.PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, failfast=True)
