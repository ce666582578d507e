# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The errors and definite leaks in a valgrind XML report that come from one program's own code:
those whose innermost frame outside the C and C++ runtimes lies in that program."""
import os
import xml.etree.ElementTree as ElementTree

# Frames in these only pass the work on: the allocator, memcpy, a system call's wrapper.
RUNTIME = ("/libc.so", "/libc-", "/ld-linux", "/vgpreload_", "/libstdc++.so", "/libgcc_s.so")


def _deciding_frame(error):
    for frame in error.iterfind("stack/frame"):
        if not any(part in frame.findtext("obj", "") for part in RUNTIME):
            return frame
    return None


def own_errors(report, program):
    """Each such error of `report` as a line: its kind, what it is, and the function."""
    program = os.path.realpath(program)
    own = []
    for error in ElementTree.parse(report).getroot().iterfind("error"):
        frame = _deciding_frame(error)
        if frame is not None and os.path.realpath(frame.findtext("obj", "")) == program:
            what = error.findtext("what") or error.findtext("xwhat/text")
            own.append(f"{error.findtext('kind')}: {what} in {frame.findtext('fn')}")
    return own
