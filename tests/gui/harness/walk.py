# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One learner's walk through the window by real input: browse to the last verb, hide, draw and
close, as the tests that watch the program from outside (strace, valgrind) drive it."""
from harness import x11


def browse_hide_draw_close(window):
    x11.key("End")
    for control in ("RadHide", "Image1", "BtnClose"):
        x11.click_control(window, control)
