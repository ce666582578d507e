# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The cases that a learner's session under a Wayland compositor (GNOME Shell, KWin) shares: the
window asked to grow stays as it is, closing ends the program with exit code 0, the keyboard
browses the list, and the Hide mode keeps the answers out of the accessibility tree. The input is
the compositor's own (self.x.keys, self.x.click), as real as a learner's, where the compositor
passes it on."""
from collections.abc import Callable
from typing import Protocol

from harness.accessible import PLACEHOLDER, walk, wait_for
from harness.waiting import TIMEOUT, comes_true

FIRST_VERB = ["bake", "backt", "backte", "gebacken"]


class LearnersSession(Protocol):
    """What the cases ask of the compositor's session (harness.gnome's, harness.kwin's)."""

    def window_of(self, pid: int) -> dict:
        """The process's one window, once shown and focused, as the compositor records it: its
        "frame" (x, y, width, height) among its states."""

    def keys(self, *keys: str) -> None:
        """Presses and releases each of `keys`, named as xdotool names them."""

    def click(self, x: int, y: int) -> None:
        """A click of the primary button at x, y in the compositor's coordinates."""


class LearnersDesktop(Protocol):
    """What a test class gives beside CompositorLearnerCase (and AccessibleTestCase, which gives
    the program, its controls and the Hide mode)."""
    x: LearnersSession

    @classmethod
    def shared_session(cls) -> LearnersSession:
        """The compositor's session, the one of the process's accessibility tree."""

    def click(self, name: str) -> None:
        """Presses the control `name`."""

    def client_origin(self) -> tuple[int, int]:
        """Where the window's client area stands in the compositor's coordinates."""

    def grow_requests(self) -> dict[str, Callable[[], None]]:
        """Each way to ask the window to grow, by name."""


class SessionWindow:
    """The program's window under the class's session, started as the learner starts it
    (self.program), and the size `client` that its client area has there, in device pixels."""
    client = "562x484"

    def window(self):
        return self.x.window_of(self.program.pid)


class StartedByItself(SessionWindow):
    """Window checks alone, beside SessionTestCase: a session of the class's own, the tree left
    unread, and the program started afresh for each case."""

    def setUp(self):
        self.program = self.start()


class CompositorLearnerCase(SessionWindow):
    """Cases beside AccessibleTestCase, for a class that is a LearnersDesktop."""

    # The learner's input, through the compositor.

    def keys(self, *keys):
        self.x.keys(*keys)

    def title_bar(self):
        """The frame's rectangle and the title bar's height, above the client area."""
        frame = self.window()["frame"]
        return frame, self.client_origin()[1] - frame[1]

    def click_close_button(self):
        # The close button is the title bar's last, about as wide as the bar is high.
        (x, y, width, _), bar = self.title_bar()
        self.x.click(x + width - bar // 2, y + bar // 2)

    def double_click_title_bar(self):
        (x, y, width, _), bar = self.title_bar()
        self.x.click(x + width // 2, y + bar // 2)
        self.x.click(x + width // 2, y + bar // 2)

    # The cases.

    def passed_on(self):
        """Returns once the compositor has done what it does with what came before: it takes
        requests and input in turn, so once the program has answered a key pressed after them
        (Down in the list, and Up back), the window stands as the compositor left it."""
        for key, counter in (("Down", "2 / 192"), ("Up", "1 / 192")):
            self.keys(key)
            wait_for(f"the counter at {counter}", lambda: self.counter() == counter)

    def test_stays_as_it_is_when_asked_to_grow(self):
        before = self.window()
        for road, request in self.grow_requests().items():
            with self.subTest(road):
                request()
                self.passed_on()
                # The program takes a state that the compositor gives off after a frame drawn in
                # it, which may come after its answer to the keys.
                comes_true(lambda: self.window() == before)
                self.assertEqual(self.window(), before)

    def test_closing_ends_the_program_with_exit_code_0(self):
        roads = {"the title bar's close button": self.click_close_button,
                 "Alt+F4": lambda: self.keys("alt+F4")}
        for road, close in roads.items():
            with self.subTest(road):
                if not self.program.running():
                    self.start_program()
                close()
                self.assertEndsWith(self.program, 0, TIMEOUT, road)

    def test_the_keyboard_browses_the_list(self):
        steps = [(["Down", "Down"], "3 / 192"), (["End"], "192 / 192"), (["Home"], "1 / 192"),
                 (["s", "c", "h", "w", "e"], "127 / 192"), (["Up"], "126 / 192")]
        for keys, counter in steps:
            with self.subTest(" ".join(keys)):
                self.keys(*keys)
                wait_for(f"the counter at {counter}", lambda: self.counter() == counter)

    def test_the_hide_mode_keeps_the_answers_out_of_the_tree(self):
        self.hide_items()
        told = set()
        for node in walk(self.app):
            told.update((node.name, node.description))
            if "Text" in node.get_interfaces():
                told.add(node.queryText().getText(0, -1))
        self.assertEqual(told & set(FIRST_VERB), set())
        self.assertEqual(self.answers(), [PLACEHOLDER] * 4)
