# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Letters composed as learners without a German keyboard type them, through the real X11 paths on
the session's own X server: a dead-key layout (us intl), a Compose key (right Alt), the German
layout, where ä, ö, ü and ß are keys of their own, and the ibus input method. Each composed letter
is one typed character for the list's type-ahead: the verb that it begins is selected, read
through the accessibility tree."""
import os
import shutil
import signal
import subprocess
import tempfile
import unittest
from unittest import mock

from harness import config, x11
from harness.accessible import AccessibleTestCase, wait_for
from harness.rows import check_each_row
from harness.server_clock import ServerClock
from harness.waiting import wait_for as wait_until


class KeyboardSetup(AccessibleTestCase):
    """The session's keyboard as `layout` sets it (setxkbmap's arguments) for the class, and the
    rows of `typed`: the keys pressed (xdotool's key names) and the verb they select, and of
    `stalled`: keys pressed while the program is stopped, so that it handles them all at once,
    before and after a pause of the learner's or none, and the verb they select. The program
    runs in a UTF-8 locale, from which Qt takes the compose sequences, and with Qt's default input
    method on X11, its compose table, whatever the desktop that runs the tests has chosen."""
    layout = ["us"]
    typed = []
    stalled = []
    environment = {"LC_ALL": "C.UTF-8", "QT_IM_MODULE": ""}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        subprocess.run(["setxkbmap", *cls.layout], check=True)
        cls.addClassCleanup(subprocess.run, ["setxkbmap", "us", "-option", ""], check=True)
        cls.enterClassContext(mock.patch.dict(os.environ, cls.environment))
        # Never the ibus of the desktop that runs the tests.
        os.environ.pop("IBUS_ADDRESS", None)
        cls.clock = ServerClock(cls.x, config.work_dir(f"composed-input-{cls.__name__}") / "clock.txt")

    def setUp(self):
        pass  # each row starts the program afresh, so that its letters start a new search

    def test_the_letters_select_the_verb_they_begin(self):
        check_each_row(self, self.typed, lambda row: " ".join(row[0]), self.types)

    def types(self, keys, verb):
        self.start_program()
        try:
            self.keys(*keys)
            wait_for(verb, lambda: self.selected_verb() == verb)
        finally:
            self.program.stop()

    def test_the_pause_is_the_learners_not_the_programs(self):
        """The type-ahead tells a pause by the time of each key, not by when the program, busy,
        handles it: here all at once, after the program is let go on."""
        check_each_row(self, self.stalled,
                       lambda row: " ".join([*row[0], "(pause)" if row[1] else "", *row[2]]),
                       self.types_while_stopped)

    def types_while_stopped(self, before, paused, after, verb):
        self.start_program()
        try:
            os.kill(self.program.pid, signal.SIGSTOP)
            try:
                if paused:  # the learner's pause, half as long again as the delay, by the
                    # clock that stamps the keys
                    self.keys(*before)
                    self.clock.wait(750)
                    self.keys(*after)
                else:  # by one xdotool, whose start on a busy machine takes a while
                    self.keys(*before, *after)
            finally:
                os.kill(self.program.pid, signal.SIGCONT)
            wait_for(verb, lambda: self.selected_verb() == verb)
        finally:
            self.program.stop()


class DeadKeys(KeyboardSetup):
    layout = ["us", "intl"]
    typed = [
        (["dead_diaeresis", "u", "b"], "überwinden"),
        (["w", "dead_diaeresis", "a"], "wägen"),
        # Case-blind, as for plain letters.
        (["dead_diaeresis", "U", "B"], "überwinden"),
        (["s", "c", "h", "w", "dead_diaeresis", "o"], "schwören"),
        # Backspace takes back the composed letter, as a typed one.
        (["m", "dead_diaeresis", "o", "BackSpace", "dead_diaeresis", "u"], "müssen"),
    ]
    stalled = [
        (["s"], True, ["t"], "tragen"),
        (["s"], False, ["t"], "stechen"),
        (["w"], True, ["dead_diaeresis", "u"], "überwinden"),
        (["w"], False, ["dead_diaeresis", "a"], "wägen"),
    ]


class ComposeKey(KeyboardSetup):
    layout = ["us", "-option", "compose:ralt"]
    typed = [
        (["Multi_key", "quotedbl", "u", "b"], "überwinden"),
        (["r", "e", "i", "Multi_key", "s", "s"], "reißen"),
        (["w", "Multi_key", "quotedbl", "a"], "wägen"),
    ]
    stalled = [
        (["w"], True, ["Multi_key", "quotedbl", "u"], "überwinden"),
        (["w"], False, ["Multi_key", "quotedbl", "a"], "wägen"),
    ]


class GermanLayout(KeyboardSetup):
    layout = ["de"]
    typed = [
        (["udiaeresis", "b"], "überwinden"),
        (["r", "e", "i", "ssharp"], "reißen"),
        (["w", "adiaeresis"], "wägen"),
    ]
    stalled = [
        (["w"], True, ["udiaeresis"], "überwinden"),
        (["w"], False, ["adiaeresis"], "wägen"),
        (["m"], False, ["udiaeresis"], "müssen"),
    ]


class IBusDeadKeys(KeyboardSetup):
    """ibus, headless: its daemon with no panel, with its engine for the dead-key layout, which
    composes the letters itself and commits them to the program."""
    layout = ["us", "intl"]
    typed = [
        *DeadKeys.typed,
        # ü by its code, as only ibus composes it: the letters reach the list through ibus.
        (["ctrl+shift+u", "f", "c", "space", "b"], "überwinden"),
    ]
    # ibus commits from the program's event loop, after the program may have read the keys typed
    # after the letter: the letter counts by the keys around it, before a plain key typed after it
    # and before a pause typed after it.
    stalled = [
        *DeadKeys.stalled,
        (["dead_diaeresis", "u"], False, ["b"], "überwinden"),
        (["dead_diaeresis", "u"], True, ["w"], "wachsen"),
        (["m", "dead_diaeresis", "o", "BackSpace", "dead_diaeresis", "u"], False, [], "müssen"),
    ]

    @classmethod
    def setUpClass(cls):
        # ibus keeps its configuration and the address of its bus under the home.
        home = tempfile.mkdtemp(prefix="ibus-home-")
        cls.addClassCleanup(shutil.rmtree, home, ignore_errors=True)
        cls.environment = {"HOME": home, "QT_IM_MODULE": "ibus", "LC_ALL": "C.UTF-8"}
        super().setUpClass()
        daemon = subprocess.Popen(["ibus-daemon", "--panel=disable", "--replace"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def stop_daemon():
            daemon.terminate()
            daemon.wait(10)
        cls.addClassCleanup(stop_daemon)
        wait_until("ibus's bus", lambda: x11.output("ibus", "address").startswith("unix:"))
        wait_until("ibus's engine for us intl", lambda: subprocess.run(
            ["ibus", "engine", "xkb:us:intl:eng"], capture_output=True).returncode == 0)


if __name__ == "__main__":
    unittest.main()
