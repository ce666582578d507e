# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The harness of the tests that drive the whole program on a private display: an X session of
its own (harness.xsession), the program started and awaited (harness.program), its window found,
measured and given real input (harness.x11), the form's controls where the form puts them
(harness.form), captures of the window (harness.pictures, harness.screen), the accessibility tree
(harness.accessible) and the Orca screen reader (harness.orca); the desktops' own Wayland
sessions, a headless GNOME Shell (harness.gnome) and KWin (harness.kwin), with the cases that they
share (harness.compositor_cases). Every wait is on a state, with a
limit, never a fixed sleep.

CTest passes what a test needs in the environment: TAVOLEN_PROGRAM, the program to start;
TAVOLEN_FORM, the form description; TAVOLEN_WORK_DIR, a folder for what a test keeps."""
