# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The PNG encoder that make-flag and make-icons share: 8 bits a sample, no filter, compressed at
zlib's best, and no chunk but the image's, so that the same pixels give the same bytes."""
import struct
import zlib

RGB = 2  # PNG's colour types
RGBA = 6


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def encode(width, height, colour_type, rows):
    """A PNG file of the given rows, each the bytes of its pixels' samples, top to bottom."""
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 9))
            + _chunk(b"IEND", b""))
