# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window read back from a capture of it, at a scale, with the controls' places taken from the
form at 96 pixels per inch: regions given as WIDTHxHEIGHT+X+Y at 96 ppi, as the form's rectangles
are, and scaled to the screen's density here."""
import itertools
import math
import re
import subprocess
from collections import Counter

from harness import form
from harness.waiting import wait_for


def half_up(value):
    return math.floor(value + 0.5)


def scaled(scale, *values):
    """Each value at the screen's density, rounded as the screen's pixels are counted."""
    return [int(value * scale + 0.5) for value in values]


def parse(region):
    """WIDTHxHEIGHT+X+Y as four numbers."""
    return map(int, re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", region).groups())


def scaled_region(scale, region):
    width, height, x, y = scaled(scale, *parse(region))
    return f"{width}x{height}+{x}+{y}"


def runs(colours):
    """The colours in order with repeats taken together: [[colour, count], ...]."""
    result = []
    for colour in colours:
        if result and result[-1][0] == colour:
            result[-1][1] += 1
        else:
            result.append([colour, 1])
    return result


def luminance(colour):
    """The relative luminance of an sRGB colour, R, G, B, as WCAG 2 has it."""
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = map(linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    """The contrast ratio of two colours, 1 to 21."""
    darker, lighter = sorted((luminance(first), luminance(second)))
    return (lighter + 0.05) / (darker + 0.05)


class Shot:
    """One capture of the window (a binary PPM, as `import` writes it), kept in `path`."""

    def __init__(self, window, path, scale):
        subprocess.run(["import", "-window", window, "-depth", "8", f"ppm:{path}"], check=True)
        self.path, self.scale = path, scale
        data = path.read_bytes()
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not header:
            raise ValueError(f"{path} is no binary PPM")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end():]

    def __call__(self, x, y):
        """The colour at the screen's pixel x, y, as R, G, B."""
        x = min(max(x, 0), self.width - 1)
        y = min(max(y, 0), self.height - 1)
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def pixel(self, x, y):
        """The colour at x, y at 96 ppi."""
        return self(*scaled(self.scale, x, y))

    def region(self, region):
        width, height, left, top = parse(region)
        x0, y0 = half_up(left * self.scale), half_up(top * self.scale)
        x1, y1 = half_up((left + width) * self.scale), half_up((top + height) * self.scale)
        return [self(x, y) for y in range(y0, y1) for x in range(x0, x1)]

    def inked(self, region):
        """Whether the region shows more than one colour: a window mapped but not drawn yet, or
        a part of it not drawn yet, shows one all over (black on Xvfb)."""
        return len(set(self.region(region))) > 1

    def commonest(self, region):
        """The region's commonest colour, its background."""
        return Counter(self.region(region)).most_common(1)[0][0]

    def nearest(self, region, wanted):
        """How far (the largest difference of one channel) the pixel of the region that comes
        nearest to the colour `wanted` lies from it; 0 when the colour is there."""
        return min(max(abs(a - b) for a, b in zip(pixel, wanted)) for pixel in self.region(region))

    def ink(self, region):
        """The text in the region as drawn: its background (the commonest colour), its ink (the
        pixel that stands out most from that, where the strokes are whole pixels), and their
        contrast."""
        background = self.commonest(region)
        ink = max(self.region(region), key=lambda pixel: contrast(pixel, background))
        return ink, background, contrast(ink, background)

    def darkest(self, region):
        """The darkest grey level (0 to 255) in the region, as ImageMagick's grey counts it."""
        return int(subprocess.run(
            ["convert", self.path, "-crop", scaled_region(self.scale, region), "-colorspace", "gray",
             "-format", "%[fx:round(minima*255)]", "info:"], check=True, capture_output=True,
            text=True).stdout)

    def signature(self, region):
        """What the region shows, to tell whether it changed."""
        width, height, left, top = scaled(self.scale, *parse(region))
        return [self(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def frame(self, control, side, lines):
        """Whether the side (left, top, right or bottom) of the form's control shows `lines` frame
        lines or more, runs of colour between the window's face outside and the control's inside,
        the first of them at the control's scaled edge (within a device-independent pixel: a push
        button's bevel stands one inside); and the runs found, described."""
        scale = self.scale
        x, y, width, height = form.rectangle(control)
        # Native edges: the first and the last pixel inside the control, edges scaled and rounded
        # half up, as Qt rounds them.
        left, top = half_up(x * scale), half_up(y * scale)
        right, bottom = half_up((x + width) * scale) - 1, half_up((y + height) * scale) - 1
        # A frame of two lines is two device-independent pixels deep; the crossing runs from
        # three pixels outside to two pixels past that, and crosses the sides near the top, clear
        # of text, and the top and bottom in the middle.
        outside, inside = 3, math.ceil(2 * scale) + 2
        across = half_up((y + 3.5) * scale)
        along = half_up((x + width / 2) * scale)
        steps = range(-outside, inside)
        edge, points = {
            "left": (left, [(left + step, across) for step in steps]),
            "right": (right, [(right - step, across) for step in steps]),
            "top": (top, [(along, top + step) for step in steps]),
            "bottom": (bottom, [(along, bottom - step) for step in steps]),
        }[side]
        found = runs([self(*point) for point in points])
        between = found[1:-1]
        first_line = points[found[0][1]][0 if side in ("left", "right") else 1] if len(found) > 1 else None
        described = " ".join("%d,%d,%dx%d" % (*colour, count) for colour, count in found)
        shown = len(between) >= lines and first_line is not None and abs(first_line - edge) <= math.ceil(scale)
        return shown, f"{described} (edge at {edge}, first line at {first_line})"


def settled_shot(window, folder, name, shows, scale=1.0):
    """A capture of the window once it shows what `shows(shot)` asks and the capture before it is
    the same, pixel for pixel: one taken while the program still draws, or before it has drawn
    what `shows` does not look at, differs from the next. The captures are kept in `folder` as
    NAME-0.ppm and NAME-1.ppm."""
    taken = itertools.count()
    previous = None

    def agreeing_capture():
        nonlocal previous
        shot = Shot(window, folder / f"{name}-{next(taken) % 2}.ppm", scale)
        agrees = previous is not None and previous.pixels == shot.pixels and shows(shot)
        previous = shot
        return shot if agrees else None
    return wait_for(f"the window {name}, drawn and still", agreeing_capture)
