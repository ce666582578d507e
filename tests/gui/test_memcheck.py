# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under valgrind's memcheck, a session that browses, hides, draws and closes finds no error and no
definite leak in the program's own code, and the program still ends with exit code 0."""
import unittest

from harness import config
from harness.cases import SessionTestCase
from harness.valgrind import own_errors
from harness.walk import browse_hide_draw_close


class Memcheck(SessionTestCase):
    def test_no_error_in_the_programs_own_code(self):
        report = config.work_dir("memcheck") / "memcheck.xml"
        (program_path,) = config.program()
        program, window = self.start_active(command=[
            "valgrind", "--xml=yes", f"--xml-file={report}", "--leak-check=full",
            "--show-leak-kinds=definite", program_path])
        browse_hide_draw_close(window)
        self.assertEndsWith(program, 0, 120, "the walk's Close")
        self.assertEqual(own_errors(report, program_path), [],
                         "no error or definite leak in the program's own code")


if __name__ == "__main__":
    unittest.main()
