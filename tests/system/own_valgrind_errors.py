#!/usr/bin/env python3
"""Lists the errors and definite leaks in a valgrind XML report that come from one program's own
code: those whose innermost frame outside the C and C++ runtimes lies in that program. Exits 1
when there is any. Usage: own_valgrind_errors.py REPORT.xml PROGRAM"""
import os
import sys
import xml.etree.ElementTree as ET

# Frames in these only pass the work on: the allocator, memcpy, a system call's wrapper.
RUNTIME = ("/libc.so", "/libc-", "/ld-linux", "/vgpreload_", "/libstdc++.so", "/libgcc_s.so")


def deciding_frame(error):
    for frame in error.iterfind("stack/frame"):
        obj = frame.findtext("obj", "")
        if not any(part in obj for part in RUNTIME):
            return frame
    return None


def main():
    report, program = sys.argv[1], os.path.realpath(sys.argv[2])
    own = []
    for error in ET.parse(report).getroot().iterfind("error"):
        frame = deciding_frame(error)
        if frame is not None and os.path.realpath(frame.findtext("obj", "")) == program:
            what = error.findtext("what") or error.findtext("xwhat/text")
            own.append(f"{error.findtext('kind')}: {what} in {frame.findtext('fn')}")
    for line in own:
        print(line)
    sys.exit(1 if own else 0)


if __name__ == "__main__":
    main()
