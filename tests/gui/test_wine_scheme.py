# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows exe under a colour scheme set in the Wine prefix's registry before the start
(TAVOLEN_SCHEME, the registry file): every named colour of the form, read from the screen, is the
scheme's colour of that role. The window's face is clBtnFace; the list and the answer fields but
the first are clWindow, the first clInfoBk; their texts and the titles clWindowText; the counter
and a hidden answer clGrayText; the bevel's top and left clBtnHighlight, its right and bottom
clBtnShadow; the credit clMaroon, lightened where it does not read on the face."""
import re
import unittest
from pathlib import Path

from harness import config, x11
from harness.waiting import comes_true
from harness.wine import OneWindow, WineTestCase

MEANING, PRESENT, LIST_ROWS = "155x19+378+28", "155x19+378+87", "100x80+30+100"
COUNTER, CREDIT, TITLE = "61x16+64+460", "150x16+281+460", "117x19+188+86"


def colour(name):
    """The scheme's colour of that name, as R, G, B."""
    found = re.search(rf'^"{name}"="(\d+) (\d+) (\d+)"', Path(config.given("TAVOLEN_SCHEME")).read_text(), re.M)
    return tuple(map(int, found.groups()))


class SchemeColours(OneWindow):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()

        # Painting may still be under way when the window turns active.
        def face_shown():
            cls.screen = cls.shot(cls.window)
            return cls.screen.commonest("20x10+0+0") == colour("ButtonFace")
        cls.face_shown = comes_true(face_shown)

    def assertCommonest(self, region, name, what):
        """That the region's background, its commonest colour, is the scheme's `name`."""
        self.assertEqual(self.screen.commonest(region), colour(name), f"{what} is {name}")

    def test_clbtnface_the_face(self):
        self.assertTrue(self.face_shown, f"the window's face is ButtonFace {colour('ButtonFace')}")

    def test_clinfobk_the_english_field(self):
        self.assertCommonest(MEANING, "InfoWindow", "the English field")

    def test_clwindow_the_fields_and_the_list(self):
        self.assertCommonest(PRESENT, "Window", "the present tense field")
        self.assertCommonest(LIST_ROWS, "Window", "the verb list")

    def test_clwindowtext_writes_the_texts_and_titles(self):
        # As text does: somewhere, exactly.
        for region in (MEANING, PRESENT, LIST_ROWS, TITLE):
            with self.subTest(region):
                self.assertEqual(self.screen.nearest(region, colour("WindowText")), 0)

    def test_clgraytext_the_counter(self):
        self.assertEqual(self.screen.nearest(COUNTER, colour("GrayText")), 0)

    def test_clbtnhighlight_and_clbtnshadow_the_bevel(self):
        self.assertCommonest("150x1+380+290", "ButtonHilight", "the bevel's top side")
        self.assertCommonest("1x80+374+296", "ButtonHilight", "its left side")
        self.assertCommonest("1x80+536+296", "ButtonShadow", "its right side")
        self.assertCommonest("150x1+380+385", "ButtonShadow", "its bottom side")

    def test_clmaroon_the_credit(self):
        # Maroon does not read on this scheme's dark blue face: it is drawn lighter, still red.
        ink, face, ratio = self.screen.ink(CREDIT)
        self.assertEqual(face, colour("ButtonFace"))
        self.assertGreaterEqual(ratio, 4.5, f"the credit's {ink} on the face")
        self.assertGreater(ink[0], max(ink[1], ink[2]), f"the credit's {ink} is a red")


class HiddenAnswer(WineTestCase):
    def test_clgraytext_a_hidden_answer(self):
        program, window = self.start_active()
        self.click_control(window, "RadHide")

        def present_hidden():
            screen = self.shot(window)
            # GrayText there, and WindowText nowhere, not even nearly.
            return (screen.nearest(PRESENT, colour("GrayText")) == 0
                    and screen.nearest(PRESENT, colour("WindowText")) > 32)
        self.assertTrue(comes_true(present_hidden), "a hidden answer reads in GrayText, no longer in WindowText")
        x11.close(window)
        program.exit_code()


if __name__ == "__main__":
    unittest.main()
