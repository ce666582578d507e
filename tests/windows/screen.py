#!/usr/bin/env python3
"""Reads the window back from a capture of it (a binary PPM, as `import` writes it), at a scale,
with the controls' places taken from the form description at 96 pixels per inch.

    screen.py frame IMAGE SCALE CONTROL SIDE LINES
        whether the side (left, top, right or bottom) of CONTROL shows LINES frame lines or more,
        runs of colour between the window's face outside and the control's inside, the first of
        them at the control's scaled edge (within a device-independent pixel: a push button's
        bevel stands one inside)
    screen.py commonest IMAGE SCALE REGION
        prints the commonest colour in REGION (WIDTHxHEIGHT+X+Y at 96 ppi) as R G B
    screen.py nearest IMAGE SCALE REGION R G B
        prints how far (the largest difference of one channel) the pixel of REGION that comes
        nearest to the colour R G B lies from it; 0 when the colour is there"""
import math
import re
import sys
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "system"))
import form_control  # noqa: E402  (beside the other system tests' helpers)


class Image:
    def __init__(self, path):
        data = Path(path).read_bytes()
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not header:
            raise SystemExit(f"screen.py: {path} is no binary PPM")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end():]

    def __call__(self, x, y):
        x = min(max(x, 0), self.width - 1)
        y = min(max(y, 0), self.height - 1)
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def region(self, region, scale):
        width, height, left, top = map(int, re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", region).groups())
        x0, y0 = half_up(left * scale), half_up(top * scale)
        x1, y1 = half_up((left + width) * scale), half_up((top + height) * scale)
        return [self(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def half_up(value):
    return math.floor(value + 0.5)


def runs(colours):
    """The colours in order with repeats taken together: [(colour, count), ...]."""
    result = []
    for colour in colours:
        if result and result[-1][0] == colour:
            result[-1][1] += 1
        else:
            result.append([colour, 1])
    return result


def frame(image, scale, control, side, lines):
    window = form_control.ElementTree.parse(form_control.FORM).getroot().find("widget")
    x, y, width, height = form_control.find(window, control)
    # Native edges: the first and the last pixel inside the control, edges scaled and rounded
    # half up, as Qt rounds them.
    left, top = half_up(x * scale), half_up(y * scale)
    right, bottom = half_up((x + width) * scale) - 1, half_up((y + height) * scale) - 1
    # A frame of two lines is two device-independent pixels deep; the crossing runs from three
    # pixels outside to two pixels past that, and crosses the sides near the top, clear of text,
    # and the top and bottom in the middle.
    outside, inside = 3, math.ceil(2 * scale) + 2
    across = half_up((y + 3.5) * scale)
    along = half_up((x + width / 2) * scale)
    if side == "left":
        edge, points = left, [(left + step, across) for step in range(-outside, inside)]
    elif side == "right":
        edge, points = right, [(right - step, across) for step in range(-outside, inside)]
    elif side == "top":
        edge, points = top, [(along, top + step) for step in range(-outside, inside)]
    else:
        edge, points = bottom, [(along, bottom - step) for step in range(-outside, inside)]
    colours = [image(*point) for point in points]
    found = runs(colours)
    between = found[1:-1]
    first_line = points[found[0][1]][0 if side in ("left", "right") else 1] if len(found) > 1 else None
    described = " ".join("%d,%d,%dx%d" % (*colour, count) for colour, count in found)
    print(f"{control} {side}: {described} (edge at {edge}, first line at {first_line})")
    return len(between) >= lines and first_line is not None and abs(first_line - edge) <= math.ceil(scale)


def main():
    command, image, scale = sys.argv[1], Image(sys.argv[2]), float(sys.argv[3])
    if command == "frame":
        control, side, lines = sys.argv[4], sys.argv[5], int(sys.argv[6])
        sys.exit(0 if frame(image, scale, control, side, lines) else 1)
    pixels = image.region(sys.argv[4], scale)
    if command == "commonest":
        print(*Counter(pixels).most_common(1)[0][0])
    elif command == "nearest":
        wanted = tuple(map(int, sys.argv[5:8]))
        print(min(max(abs(a - b) for a, b in zip(pixel, wanted)) for pixel in pixels))
    else:
        raise SystemExit(f"screen.py: no command {command}")


if __name__ == "__main__":
    main()
