#!/usr/bin/env python3
"""Where a control of the window stands: the middle of its rectangle in the form description
(window/TForm1.ui), in the window's client area, at a scale. The tests that click a control ask
here rather than keep its place, so that they follow the form when a control moves.

Usage: form_control.py NAME [SCALE]: prints X Y."""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

FORM = Path(__file__).resolve().parents[2] / "window" / "TForm1.ui"


def rectangle(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return [int(rect.findtext(side)) for side in ("x", "y", "width", "height")]


def find(parent, name, left=0, top=0):
    """The control `name` among the children of `parent`, whose client area stands at left, top,
    as its rectangle in the window's client area; None where there is none."""
    for child in parent.findall("widget"):
        x, y, width, height = rectangle(child)
        if child.get("name") == name:
            return left + x, top + y, width, height
        found = find(child, name, left + x, top + y)
        if found:
            return found
    return None


def centre(name, scale=1.0):
    window = ElementTree.parse(FORM).getroot().find("widget")
    found = find(window, name)
    if not found:
        raise SystemExit(f"form_control.py: the form has no control {name}")
    x, y, width, height = found
    return int((x + width / 2) * scale), int((y + height / 2) * scale)


if __name__ == "__main__":
    print(*centre(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 1.0))
