# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows exe's window under Wine at a density (TAVOLEN_PPI), read from the screen: its client
area of 562 x 484 scaled; its window rectangle, as Windows keeps it, centred on the desktop; the
frames of the answer fields, the verb list, the Close button and the bevel, each side at its
scaled edge; the participle note in two lines; the flag's bands, and at 96 ppi the flag drawn
163 x 96 with the face colour's strip at its right; "Hide items" dimming the answer fields, and a
click on the flag drawing another verb, which changes the counter.

Where Windows keeps the window, which the X server does not see (Wine shows the window manager's
frame in place of Windows'), the probe TAVOLEN_WINDOW_RECT tells (window_rect.cpp), run in the
program's prefix through TAVOLEN_IN_PREFIX."""
import os
import subprocess
import unittest

from harness import config, x11
from harness.screen import scaled
from harness.waiting import comes_true
from harness.wine import OneWindow, WineTestCase

PPI = int(os.environ.get("TAVOLEN_PPI", "96"))
# The inside of each answer field, clear of its border.
FIELDS = ("155x19+378+28", "155x19+378+87", "155x19+378+147", "155x19+378+207")
COUNTER = "61x16+64+460"


def centred(start, end, length):
    """Where a length starts that is centred between start and end, never before start."""
    return max(start + (end - start) // 2 - length // 2, start)


class DrawnWindow(OneWindow):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.geometry = x11.measure(cls.window)
        probe = subprocess.run([config.given("TAVOLEN_IN_PREFIX"), config.given("TAVOLEN_WINDOW_RECT"),
                                "Tavolen"], capture_output=True, text=True)
        cls.rectangles = {line.split()[0]: [int(value) for value in line.split()[1:]]
                          for line in probe.stdout.replace("\r", "").splitlines() if line.strip()}
        # Painting may still be under way when the window turns active.
        cls.black_band_shown = comes_true(lambda: cls.take_shot().pixel(268, 306) == (0, 0, 0))

    @classmethod
    def take_shot(cls):
        cls.screen = cls.shot(cls.window)
        return cls.screen

    def rectangle(self, name):
        self.assertIn(name, self.rectangles, "Windows tells where it keeps the window")
        return self.rectangles[name]

    def test_the_client_area_is_scaled(self):
        self.assertEqual(self.geometry.client_size, "x".join(map(str, scaled(self.scale, 562, 484))),
                         f"at {PPI} ppi")

    def test_the_window_rectangle_is_centred(self):
        left, top, right, bottom = self.rectangle("window")
        desktop_left, desktop_top, desktop_right, desktop_bottom = self.rectangle("desktop")
        self.assertEqual((left, top), (centred(desktop_left, desktop_right, right - left),
                                       centred(desktop_top, desktop_bottom, bottom - top)),
                         f"the window rectangle {left},{top} to {right},{bottom}")

    def test_the_x_server_shows_the_client_area_where_windows_has_it(self):
        left, top, right, bottom = self.rectangle("window")
        inner_left, inner_top, inner_right, inner_bottom = self.rectangle("client")
        g = self.geometry
        self.assertEqual((g.client_x, g.client_y), (inner_left, inner_top))
        print("frame (left, top, right, bottom): Windows'", inner_left - left, inner_top - top,
              right - inner_right, bottom - inner_bottom, "; the window manager's", g.client_x - g.outer_x,
              g.client_y - g.outer_y, g.outer_width - g.client_width - g.client_x + g.outer_x,
              g.outer_height - g.client_height - g.client_y + g.outer_y)

    def test_the_flags_bands(self):
        self.assertTrue(self.black_band_shown, "black band")
        self.assertEqual(self.screen.pixel(268, 338), (220, 0, 0), "red band")
        self.assertEqual(self.screen.pixel(268, 370), (254, 206, 0), "gold band")

    # The flag's exact pixels are the form's at 96 ppi only: the other densities' runs have no
    # such case, rather than one that passes by skipping.
    if PPI == 96:
        def test_the_flag_ends_at_x_350_with_a_strip_of_the_face_colour(self):
            face = self.screen.pixel(10, 10)
            self.assertEqual(self.screen.pixel(350, 370), (254, 206, 0), "the flag ends at x 350")
            self.assertEqual([self.screen.pixel(351, 370), self.screen.pixel(355, 306)],
                             [face, face], "a strip of the face colour from x 351 to 355")

    def test_each_frame_has_its_lines_at_its_edge(self):
        # Wine's theme draws the answer fields and the Close button in one grey line, and the
        # bevel in one line; the list's grey line has a line of the face colour inside it, and the
        # list's right side is its scroll bar's.
        for control in ("EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple", "BtnClose", "Listbox", "Bevel1"):
            for side in ("left", "top", "right", "bottom"):
                if control == "Listbox" and side == "right":
                    continue
                lines = 2 if control == "Listbox" else 1
                with self.subTest(f"at {PPI} ppi {control}'s {side} side: {lines} frame lines at its edge"):
                    shown, found = self.screen.frame(control, side, lines)
                    self.assertTrue(shown, found)

    def test_the_participle_note_takes_two_lines(self):
        # The note, 100 pixels wide from x 204, y 231: its text in two lines of 16 pixels, nothing
        # in a third line under them, above the picture at y 290.
        self.assertLess(self.screen.darkest("100x32+204+231"), 64, "the note's text in its first two lines")
        self.assertGreaterEqual(self.screen.darkest("100x22+204+266"), 192, "nothing in a third line")

    def test_the_answers_are_written_dark(self):
        self.assertLess(max(self.screen.darkest(field) for field in FIELDS), 64)


class ChangingWindow(WineTestCase):
    """Cases that change what the window shows, each with a program of its own."""

    def setUp(self):
        self.program, self.window = self.start_active()

    def tearDown(self):
        x11.close(self.window)
        self.program.exit_code()

    def test_hide_items_dims_every_field(self):
        self.click_control(self.window, "RadHide")
        self.assertTrue(comes_true(lambda: min(self.shot(self.window).darkest(field) for field in FIELDS) >= 96))

    def test_a_draw_changes_the_counter(self):
        first = self.shot(self.window).signature(COUNTER)

        def counter_changed():
            return self.shot(self.window).signature(COUNTER) != first
        # Two draws in a cycle differ, so at least one shows another row than the first.
        self.click_control(self.window, "Image1")
        if not comes_true(counter_changed, 3):
            self.click_control(self.window, "Image1")
        self.assertTrue(comes_true(counter_changed, 3), "a draw changes the counter")


if __name__ == "__main__":
    unittest.main()
