#!/usr/bin/python3
"""What the Orca screen reader says of the real program while a learner walks it by keyboard and
pointer: every utterance and braille line that Orca's debug file records.

Orca will not start beside another Orca of the same user, so run this in a PID namespace of its
own (unshare --pid --fork --kill-child --mount-proc), which also ends whatever it leaves.

Usage: orca_session.py PROGRAM"""
import os
import re
import sys
import tempfile
import time
import unittest

import pyatspi

import session
from session import ProgramTestCase, wait_for

PLACEHOLDER = "click ..."
FIELDS = ("English", "Present Tense", "Past Tense", "Past Participle")
# Orca writes its debug file through a buffer: opened line-buffered, each line is there to read
# once Orca has written it.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
debug_file = sys.argv.pop(1)
real_open = builtins.open
def open_line_buffered(file, mode="r", *rest, **options):
    if file == debug_file:
        return real_open(file, mode, 1)
    return real_open(file, mode, *rest, **options)
builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
SAID = re.compile(r"(?:SPEECH OUTPUT|BRAILLE LINE): +'(.*)' ?(?:\{.*\}|None)?$", re.M)
QUIET = 1.0  # seconds without a new line after which Orca has said all it will


class Orca:
    """Orca with its settings, home and debug file in `folder`."""

    def __init__(self, x, folder):
        self.debug_file = os.path.join(folder, "orca-debug.out")
        preferences = os.path.join(folder, "orca")
        os.makedirs(preferences)
        x.start([sys.executable, "-c", LINE_BUFFERED_ORCA, self.debug_file,
                 f"--debug-file={self.debug_file}", "-u", preferences])
        wait_for("Orca to listen", lambda: "ORCA: Starting registry" in self.log())

    def log(self):
        with open(self.debug_file, encoding="utf-8", errors="replace") as log:
            return log.read()

    def size(self):
        return os.path.getsize(self.debug_file)

    def said_since(self, offset):
        """What Orca spoke or put on the braille line after `offset` of its debug file."""
        with open(self.debug_file, "rb") as log:
            log.seek(offset)
            text = log.read().decode("utf-8", errors="replace")
        return [match.group(1) for match in SAID.finditer(text)]

    def quiet(self, offset):
        """Waits until Orca has written after `offset` and then written nothing for a while."""
        wait_for("Orca to answer", lambda: self.size() > offset)
        last, since = self.size(), time.monotonic()
        while time.monotonic() - since < QUIET:
            time.sleep(0.05)
            if self.size() != last:
                last, since = self.size(), time.monotonic()

    def after(self, action, *expected):
        """What Orca says in answer to `action`, once it has said each of `expected` (texts, or
        functions that give them once the action is through) and then gone quiet."""
        offset = self.size()
        action()

        def all_said():
            texts = [text() if callable(text) else text for text in expected]
            return all(heard(self.said_since(offset), text) for text in texts)
        wait_for(f"Orca to say {expected}", all_said)
        self.quiet(offset)
        return self.said_since(offset)


def heard(said, text):
    return any(text in line for line in said)


class OrcaSession(ProgramTestCase):
    @classmethod
    def start_program(cls):
        cls.folder = tempfile.mkdtemp(prefix="tavolen-orca-")
        # Orca's settings and every cache stay the test's own.
        for name, sub in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local"),
                          ("XDG_CACHE_HOME", ".cache"), ("XDG_RUNTIME_DIR", "run")):
            os.makedirs(os.path.join(cls.folder, sub), mode=0o700, exist_ok=True)
            os.environ[name] = os.path.join(cls.folder, sub)
        cls.orca = Orca(cls.x, cls.folder)
        cls.start_offset = cls.orca.size()
        super().start_program()
        cls.orca.quiet(cls.start_offset)

    def press(self, keys, *expected):
        return self.orca.after(lambda: self.keys(*keys.split()), *expected)

    def focused(self, name):
        return self.controls[name].getState().contains(pyatspi.STATE_FOCUSED)

    def announced_draw(self):
        return f"{self.selected_verb()}, {self.counter()}"

    def test_1_the_list_names_its_selected_verb_as_it_takes_the_focus(self):
        verb = self.selected_verb()
        wait_for("Orca to name the list and its verb", lambda: heard(
            self.orca.said_since(self.start_offset), "Verbs") and heard(
            self.orca.said_since(self.start_offset), f"{verb}."))

    def test_2_the_window_is_a_frame_read_by_its_title(self):
        window = self.app[0]
        self.assertEqual(window.getRoleName(), "frame")
        self.press("Insert+KP_Enter", "Tavolen")

    def test_3_a_draw_leaves_the_focus_on_close(self):
        self.press("Tab Tab", "Close push button")
        self.assertTrue(self.focused("Close"))
        said = self.orca.after(lambda: self.click("Random verb"), self.announced_draw)
        verb = self.selected_verb()
        self.assertFalse(heard(said, "List with"), said)
        self.assertFalse(heard(said, "list item"), said)
        where = self.press("KP_Enter", "Close")
        self.assertFalse(heard(where, verb), where)
        self.assertFalse(heard(where, "list item"), where)
        self.assertTrue(self.focused("Close"))

    def test_4_a_box_reads_as_its_state(self):
        self.press("Tab", "Show English always check box")
        self.assertTrue(self.focused("Show English always"))
        # The hint as of this movement: off.
        self.point_at("Show English always")
        self.point_away()
        for state, contradiction in (("checked", "Show always = OFF"),
                                     ("not checked", "Show always = ON")):
            said = self.press("space", state) + self.press("KP_Enter", f"check box {state}.")
            self.assertFalse(heard(said, contradiction), said)

    def test_5_a_reader_presses_the_picture_and_reveals_a_field(self):
        picture = self.controls["Random verb"]
        self.assertEqual(picture.getRoleName(), "push button")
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

    def test_6_no_hidden_answer_reaches_speech_or_braille(self):
        # Rows 1 to 13 in the Hide mode, by the keyboard, then the whole window by flat review.
        offset = self.orca.size()
        self.press("Home", "backen.")
        for _ in range(12):
            self.press("Down")
        # A say-all that reaches the fields and the window's last line.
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
        shown = " ".join([node.name for node in self.walk(self.app) if node.name] +
                         [entry.name for entry in self.controls["Verbs"]])
        for answer in answers:
            if re.search(rf"(?<!\w){re.escape(answer)}(?!\w)", shown):
                continue
            for line in hidden:
                self.assertIsNone(re.search(rf"(?<!\w){re.escape(answer)}(?!\w)", line),
                                  f"{answer!r} in {line!r}")


if __name__ == "__main__":
    session.PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, failfast=True)
