"""Colours in screenshots, read with ImageMagick's convert.

Boxes are (x, y, width, height) in the screenshot's pixels; colours are
(r, g, b) tuples of 8-bit values.
"""

import collections
import re
import subprocess

_PIXEL = re.compile(r"^(\d+),(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)")


class Box:
    """The pixels of one box of a screenshot, read once."""

    def __init__(self, path, box):
        self.x, self.y, self.w, self.h = (int(v) for v in box)
        self.at = {}
        if self.w <= 0 or self.h <= 0:
            return
        out = subprocess.run(["convert", path, "-crop", f"{self.w}x{self.h}+{self.x}+{self.y}", "+repage",
                              "-depth", "8", "txt:-"],
                             check=True, capture_output=True, text=True, timeout=60).stdout
        for line in out.splitlines():
            m = _PIXEL.match(line)
            if m:
                px, py, r, g, b = (int(v) for v in m.groups())
                self.at[(self.x + px, self.y + py)] = (r, g, b)

    def histogram(self, where=None):
        """How many pixels of each colour the box holds (only those where(x, y) takes)."""
        return collections.Counter(c for (x, y), c in self.at.items() if where is None or where(x, y))

    def commonest(self, where=None):
        h = self.histogram(where)
        return h.most_common(1)[0][0] if h else None

    def count(self, test, where=None):
        """How many pixels have a colour that test(colour) takes."""
        return sum(n for c, n in self.histogram(where).items() if test(c))

    def columns(self, test):
        """The x of every column that holds a pixel test(colour) takes, in order."""
        return sorted({x for (x, y), c in self.at.items() if test(c)})

    def rows(self, test):
        return sorted({y for (x, y), c in self.at.items() if test(c)})


def is_green(c):
    r, g, b = c
    return g > 120 and g > r + 60 and g > b + 60


def is_blue(c):
    r, g, b = c
    return b > 120 and b > r + 40 and b > g


def is_black(c):
    return max(c) < 40


def near(a, b, tolerance=24):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))
