# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a control of the window stands: its rectangle in the form description, which CTest names
(TAVOLEN_FORM), in the window's client area. The tests that click or read a control ask here
rather than keep its place, so that they follow the form when a control moves."""
import xml.etree.ElementTree as ElementTree

from harness import config


def _rectangle(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return [int(rect.findtext(side)) for side in ("x", "y", "width", "height")]


def _find(parent, name, left=0, top=0):
    """The control `name` among the children of `parent`, whose client area stands at left, top,
    as its rectangle in the window's client area; None where there is none."""
    for child in parent.findall("widget"):
        x, y, width, height = _rectangle(child)
        if child.get("name") == name:
            return left + x, top + y, width, height
        found = _find(child, name, left + x, top + y)
        if found:
            return found
    return None


def rectangle(name):
    """The control's x, y, width and height in the window's client area at 96 ppi."""
    window = ElementTree.parse(config.form()).getroot().find("widget")
    found = _find(window, name)
    if not found:
        raise LookupError(f"the form {config.form()} has no control {name}")
    return found


def centre(name, scale=1.0):
    """The middle of the control, drawn at `scale`."""
    x, y, width, height = rectangle(name)
    return int((x + width / 2) * scale), int((y + height / 2) * scale)
