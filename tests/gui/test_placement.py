"""The window opens with its outer rectangle, frame and title bar included, centred on the
desktop, with the halves rounded down, every time: over 50 starts on a 1280 x 800 screen, 25 of
them one after another and 25 in batches of five started at once."""
import unittest

from harness import x11
from harness.cases import SessionTestCase
from harness.waiting import comes_true
from harness.xsession import XSession, xvfb


def centred(window):
    """Whether the window is framed, 562 x 484, and its outer rectangle centred."""
    geometry = x11.measure(window)
    return (geometry.outer_height > geometry.client_height and geometry.client_size == "562x484"
            and geometry.outer_x == 640 - geometry.outer_width // 2
            and geometry.outer_y == 400 - geometry.outer_height // 2)


class Placement(SessionTestCase):
    @classmethod
    def session(cls):
        return XSession(server=xvfb("1280x800"))

    def start_at_once(self, count):
        """Starts `count` programs at once and returns their windows' outer rectangles where they
        did not come to stand centred, or moved while the others opened."""
        programs = [self.start() for _ in range(count)]
        windows = []
        for program in programs:
            window = x11.shown_window(program.pid)
            windows.append(window)
            comes_true(lambda: centred(window), 5)
        wrong = [f"outer {x11.measure(window).outer}" for window in windows if not centred(window)]
        for program in programs:
            program.stop()
        return wrong

    def test_every_start_is_centred(self):
        starts, wrong = 0, []
        for _ in range(5):
            wrong += self.start_at_once(5)
            for _ in range(5):
                wrong += self.start_at_once(1)
            starts += 10
        self.assertEqual(wrong, [], f"all {starts} windows centred (outer 358,148 564x505)")


if __name__ == "__main__":
    unittest.main()
