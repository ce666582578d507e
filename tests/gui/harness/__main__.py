# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The harness's one step for the install checks, which stay shell scripts:

    python3 -m harness opens-and-closes COMMAND [ARGUMENT...]

starts COMMAND (an installed program) in an X session of its own, closes its window through the
window manager once it is active, and ends with 0 where the program ended with exit code 0."""
import sys

from harness import x11
from harness.program import Program
from harness.xsession import XSession


def opens_and_closes(command):
    with XSession():
        program = Program(command)
        try:
            window = x11.active_window_of(program.pid)
        except AssertionError as error:
            program.stop()
            return f"the program's window did not become active: {error}"
        x11.close(window)
        code = program.exit_code()
        return None if code == 0 else f"the window manager's close ended the program with exit code {code}"


def main(step=None, *command):
    if step != "opens-and-closes" or not command:
        raise SystemExit(__doc__)
    failure = opens_and_closes(list(command))
    if failure:
        raise SystemExit(failure)


if __name__ == "__main__":
    main(*sys.argv[1:])
