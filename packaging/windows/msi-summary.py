#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes an MSI that wixl wrote the same for the same sources: wixl stamps its summary
information with the time of the build and a random package code. This writes SOURCE_DATE_EPOCH
as both times (created, last saved) and, as the package code, a GUID made from the file's own
bytes, so that every different MSI still has a code of its own. Without SOURCE_DATE_EPOCH it
leaves the file as it is. The fields keep their sizes, so they are rewritten in place.

Usage: msi-summary.py MSI"""
import hashlib
import os
import re
import struct
import sys

# The package code: a string property (VT_LPSTR, 0x1e) of 39 bytes, a braced GUID and its NUL.
PACKAGE_CODE = re.compile(rb"\x1e\x00\x00\x00\x27\x00\x00\x00(\{[0-9A-F-]{36}\})\x00", re.I)
# The two times follow it, as VT_FILETIME (0x40) properties.
FILETIME = re.compile(rb"\x40\x00\x00\x00(.{8})", re.S)
TIMES_WITHIN = 64
WINDOWS_EPOCH_OFFSET = 11644473600  # seconds from 1601-01-01 to 1970-01-01


def main():
    path = sys.argv[1]
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        return
    data = bytearray(open(path, "rb").read())
    codes = list(PACKAGE_CODE.finditer(data))
    if len(codes) != 1:
        sys.exit(f"msi-summary: {path}: found {len(codes)} package codes, not one")
    code = codes[0]
    times = list(FILETIME.finditer(data, code.end(), code.end() + TIMES_WITHIN))
    if len(times) != 2:
        sys.exit(f"msi-summary: {path}: found {len(times)} times after the package code, not two")

    filetime = struct.pack("<Q", (int(epoch) + WINDOWS_EPOCH_OFFSET) * 10_000_000)
    for time in times:
        data[time.start(1):time.end(1)] = filetime
    data[code.start(1):code.end(1)] = b"{" + b"0" * 36 + b"}"
    digest = hashlib.sha256(data).hexdigest().upper()
    guid = f"{{{digest[0:8]}-{digest[8:12]}-{digest[12:16]}-{digest[16:20]}-{digest[20:32]}}}"
    data[code.start(1):code.end(1)] = guid.encode("ascii")
    open(path, "wb").write(data)


if __name__ == "__main__":
    main()
