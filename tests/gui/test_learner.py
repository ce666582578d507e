# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A learner's session with the real program, driven by real input events (xdotool) and read
through the accessibility tree (AT-SPI), as a screen reader reads it. Each case starts the program
and walks it to where the case begins."""
import unittest

from harness import config, x11
from harness.accessible import PLACEHOLDER, AccessibleTestCase, wait_for
from harness.waiting import TIMEOUT

SCHWEIGEN_HIDDEN = [PLACEHOLDER, PLACEHOLDER, "schwieg", PLACEHOLDER]
SCHREITEN_HIDDEN = [PLACEHOLDER, PLACEHOLDER, "schritt", PLACEHOLDER]


class Learner(AccessibleTestCase):
    # Where the cases begin.

    def on_schweigen(self):
        """Types the first letters of "schweigen"."""
        self.keys("s", "c", "h", "w", "e")
        wait_for("schweigen", lambda: self.shows(
            "schweigen", "127 / 192", ["be(come) silent", "schweigt", "schwieg", "geschwiegen"]))

    def hidden_but_the_past_tense(self):
        """On "schweigen", in the Hide mode with the past tense shown always."""
        self.on_schweigen()
        self.click("Show Past Tense always")
        self.click("Hide items")
        wait_for("the Hide mode", lambda: self.answers() == SCHWEIGEN_HIDDEN)
        wait_for("the focus back on the list", lambda: self.focused("Verbs"))

    def hidden_on_schreiten(self):
        """One row up from there, on "schreiten"."""
        self.hidden_but_the_past_tense()
        self.keys("Up")
        wait_for("row 126", lambda: self.shows("schreiten", "126 / 192", SCHREITEN_HIDDEN))

    # The cases.

    def test_opens_on_the_first_verb(self):
        wait_for("row 1", lambda: self.shows("backen", "1 / 192", ["bake", "backt", "backte", "gebacken"]))
        self.assertTrue(self.checked("Show items"))

    def test_browses_by_keys(self):
        self.keys("Down", "Down")
        wait_for("row 3", lambda: self.shows(
            "befehlen", "3 / 192", ["command, order", "befiehlt", "befahl", "befohlen"]))
        self.keys("End")
        wait_for("row 192", lambda: self.shows(
            "zwingen", "192 / 192", ["force, compel", "zwingt", "zwang", "gezwungen"]))

    def test_types_the_first_letters(self):
        self.on_schweigen()

    def test_hides_all_but_the_past_tense(self):
        self.hidden_but_the_past_tense()
        self.assertTrue(self.checked("Hide items"))

    def test_peeks_by_pointing_and_reveals_by_clicking(self):
        self.hidden_but_the_past_tense()
        self.point_at("Present Tense")
        wait_for("a peek", lambda: self.text("Present Tense") == "schweigt")
        self.point_away()
        wait_for("hidden again", lambda: self.text("Present Tense") == PLACEHOLDER)
        self.click("Past Participle")
        wait_for("revealed", lambda: self.text("Past Participle") == "geschwiegen")
        self.point_away()
        self.keys("Up")  # the focus is on the list again, so the arrows browse on
        wait_for("row 126, hidden again", lambda: self.shows("schreiten", "126 / 192", SCHREITEN_HIDDEN))

    def test_a_peek_ends_when_the_pointer_has_gone_past_the_context_menu(self):
        self.hidden_on_schreiten()
        self.point_at("Present Tense")
        wait_for("a peek", lambda: self.text("Present Tense") == "schreitet")
        windows = len(self.visible_windows())
        x11.xdotool("click", "3")
        wait_for("the context menu", lambda: len(self.visible_windows()) > windows)
        x11.xdotool("mousemove_relative", "30", "60")  # onto the menu, off the field
        self.keys("Escape")
        wait_for("the menu closed", lambda: len(self.visible_windows()) == windows)
        self.point_away()
        wait_for("hidden again", lambda: self.text("Present Tense") == PLACEHOLDER)

    def test_the_arrows_browse_after_a_double_click_on_an_answer(self):
        self.hidden_on_schreiten()
        self.point_at("English")
        x11.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        self.point_away()
        self.keys("Down")
        wait_for("row 127", lambda: self.shows("schweigen", "127 / 192", SCHWEIGEN_HIDDEN))
        self.keys("Up")
        wait_for("row 126", lambda: self.counter() == "126 / 192")

    def draws(self):
        """From "schreiten", hidden, draws a random verb, and gives its row of the verb table: the
        verb selected, its counter, and all but its past tense hidden."""
        self.hidden_on_schreiten()
        self.click("Random verb")
        wait_for("another verb", lambda: self.counter() != "126 / 192")
        position = self.selected_position()
        row = config.catalogue()[position]
        self.assertEqual(self.selected_verb(), row[0])
        self.assertEqual(self.counter(), f"{position + 1} / 192")
        self.assertEqual(self.answers(), [PLACEHOLDER, PLACEHOLDER, row[3], PLACEHOLDER])
        return row

    def test_draws_a_random_verb(self):
        self.draws()

    def test_shows_everything_again(self):
        row = self.draws()
        self.click("Show items")
        wait_for("the Show mode", lambda: PLACEHOLDER not in self.answers())
        self.assertEqual(self.selected_verb(), row[0])
        self.assertEqual(self.answers(), row[1:])

    def test_closes_with_exit_code_zero(self):
        self.draws()
        self.click("Close")
        self.assertEndsWith(self.program, 0, TIMEOUT, "Close")


if __name__ == "__main__":
    unittest.main()
