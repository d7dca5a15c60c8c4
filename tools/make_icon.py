#!/usr/bin/env python3
"""Writes the application icon shared by Mirelda and Corvane.

The picture is three stacked cubes: a red one on top bearing a white M, a
green one at the lower left bearing F and a blue one at the lower right
bearing C. It is described once as flat polygons in a unit square and
rendered at every size of the icon; the 4-bit and 8-bit images are a coarse
rendering of it.

Images, in this order: 48, 32, 24, 16 pixels at 4 bits and at 8 bits
(bitmaps with AND masks), 256 pixels as a PNG, then 48, 32, 24, 16 pixels at
32 bits (bitmaps with alpha). The PNG is padded to exactly PNG_SIZE bytes
with an ancillary chunk, so that its size does not depend on the zlib build.

Usage: make_icon.py OUTPUT.ico
"""
import math
import os
import struct
import sys
import zlib

PNG_SIZE = 37835
PAD_CHUNK = b"paDd"  # ancillary, private, safe to copy: decoders skip it

IMAGES = [(48, 4), (32, 4), (24, 4), (16, 4),
          (48, 8), (32, 8), (24, 8), (16, 8),
          (256, 32),
          (48, 32), (32, 32), (24, 32), (16, 32)]

# The 16 colours of the classic VGA palette, in their usual order.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
       (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
       (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
       (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DARK_RED, GREEN, NAVY = 0, 1, 2, 4
RED, LIME, BLUE, WHITE = 9, 10, 12, 15


def palette_256():
    """VGA colours, a 6x6x6 colour cube and 24 greys."""
    levels = [0, 51, 102, 153, 204, 255]
    cube = [(r, g, b) for r in levels for g in levels for b in levels]
    greys = [(v, v, v) for v in range(8, 248, 10)]
    return VGA + cube + greys


# --- the picture ---------------------------------------------------------

OUTLINE = (32, 32, 32)
LETTER = (255, 255, 255)

# (top, front, side) colours and their 4-bit palette indices.
CUBES = {
    "red": ([(240, 90, 90), (214, 36, 36), (140, 18, 18)], [RED, RED, DARK_RED]),
    "green": ([(96, 214, 108), (38, 164, 56), (20, 104, 34)], [LIME, GREEN, GREEN]),
    "blue": ([(92, 146, 246), (40, 86, 220), (20, 44, 140)], [BLUE, BLUE, NAVY]),
}

# Letters as outlines in the front face's own unit square.
GLYPH_M = [(0.20, 0.80), (0.20, 0.20), (0.35, 0.20), (0.50, 0.46), (0.65, 0.20),
           (0.80, 0.20), (0.80, 0.80), (0.66, 0.80), (0.66, 0.44), (0.50, 0.69),
           (0.34, 0.44), (0.34, 0.80)]
GLYPH_F = [(0.27, 0.20), (0.76, 0.20), (0.76, 0.34), (0.42, 0.34), (0.42, 0.45),
           (0.70, 0.45), (0.70, 0.58), (0.42, 0.58), (0.42, 0.80), (0.27, 0.80)]


def glyph_c():
    """A ring open to the right, as one polygon."""
    cx, cy, outer, inner = 0.53, 0.50, 0.31, 0.17
    angles = [math.radians(40 + 280 * i / 24) for i in range(25)]
    ring = [(cx + outer * math.cos(a), cy - outer * math.sin(a)) for a in angles]
    ring += [(cx + inner * math.cos(a), cy - inner * math.sin(a)) for a in reversed(angles)]
    return ring


def signed_area(poly):
    return sum(x0 * y1 - x1 * y0
               for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1])) / 2


def offset(poly, dist):
    """Moves every edge of a convex polygon inward by dist (outward if < 0)."""
    sign = 1 if signed_area(poly) > 0 else -1
    lines = []
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * sign, dx / length * sign
        lines.append(((x0 + nx * dist, y0 + ny * dist), (dx, dy)))
    result = []
    for i in range(len(lines)):
        (px, py), (ux, uy) = lines[i - 1]
        (qx, qy), (vx, vy) = lines[i]
        t = ((qx - px) * vy - (qy - py) * vx) / (ux * vy - uy * vx)
        result.append((px + ux * t, py + uy * t))
    return result


def cube(x, y, s, d, colours, indices, glyph, line):
    """Polygons of one cube whose front face has its top left corner at x, y."""
    a, b, c, dd = (x, y), (x + s, y), (x + s, y + s), (x, y + s)
    a2, b2, c2 = (x + d, y - d), (x + s + d, y - d), (x + s + d, y + s - d)
    top, front, side = [a, b, b2, a2], [a, b, c, dd], [b, b2, c2, c]
    silhouette = [dd, a, a2, b2, c2, c]
    polys = [(offset(silhouette, -line / 2), OUTLINE, BLACK)]
    for face, colour, index in zip([top, front, side], colours, indices):
        polys.append((offset(face, line / 2), colour, index))
    polys.append(([(x + u * s, y + v * s) for u, v in glyph], LETTER, WHITE))
    return polys


def scene(line):
    """The picture's polygons in painting order, in a unit square."""
    margin = 0.03
    s = (1 - 2 * margin - line) / 2.4
    d = 0.4 * s
    left, bottom = margin + line / 2, 1 - margin - line / 2
    polys = []
    polys += cube(left, bottom - s, s, d, *CUBES["green"], GLYPH_F, line)
    polys += cube(left + s, bottom - s, s, d, *CUBES["blue"], glyph_c(), line)
    polys += cube(left + s / 2, bottom - 2 * s, s, d, *CUBES["red"], GLYPH_M, line)
    return polys


# --- rendering ---------------------------------------------------------

class Image:
    """Premultiplied RGBA in floats, plus a 4-bit palette index per pixel."""

    def __init__(self, size):
        self.size = size
        self.rgba = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
        self.index = [None] * (size * size)


def coverage(poly, size, sub):
    """Fraction of each pixel that the polygon covers: {pixel: fraction}."""
    pts = [(x * size, y * size) for x, y in poly]
    edges = list(zip(pts, pts[1:] + pts[:1]))
    ys = [p[1] for p in pts]
    cov = {}
    first = max(0, int(math.floor(min(ys))))
    last = min(size - 1, int(math.ceil(max(ys))))
    for row in range(first, last + 1):
        for k in range(sub):
            yl = row + (k + 0.5) / sub
            xs = sorted(x0 + (yl - y0) * (x1 - x0) / (y1 - y0)
                        for (x0, y0), (x1, y1) in edges
                        if (y0 <= yl < y1) or (y1 <= yl < y0))
            for xa, xb in zip(xs[0::2], xs[1::2]):
                xa, xb = max(0.0, xa), min(float(size), xb)
                if xb <= xa:
                    continue
                ia, ib = int(xa), int(xb)
                base = row * size
                if ia == ib:
                    cov[base + ia] = cov.get(base + ia, 0.0) + (xb - xa) / sub
                    continue
                cov[base + ia] = cov.get(base + ia, 0.0) + (ia + 1 - xa) / sub
                for i in range(ia + 1, ib):
                    cov[base + i] = cov.get(base + i, 0.0) + 1.0 / sub
                if ib < size:
                    cov[base + ib] = cov.get(base + ib, 0.0) + (xb - ib) / sub
    return cov


def render(size):
    # Outlines at least about a pixel wide, so that small images keep edges.
    line = max(0.014, 0.9 / size)
    image = Image(size)
    sub = 4 if size >= 64 else 8
    for poly, (r, g, b), index in scene(line):
        for pixel, c in coverage(poly, size, sub).items():
            c = min(c, 1.0)
            px = image.rgba[pixel]
            keep = 1.0 - c
            px[0] = r / 255 * c + px[0] * keep
            px[1] = g / 255 * c + px[1] * keep
            px[2] = b / 255 * c + px[2] * keep
            px[3] = c + px[3] * keep
            if c >= 0.5:
                image.index[pixel] = index
    return image


def straight_rgba(px):
    """8-bit straight (non-premultiplied) RGBA of a premultiplied pixel."""
    a = px[3]
    if a <= 0:
        return 0, 0, 0, 0
    return tuple(min(255, int(round(v / a * 255))) for v in px[:3]) + (int(round(a * 255)),)


# --- encoding ------------------------------------------------------------

def bmp_header(size, bits, xor_size, and_size):
    # Height counts the colour image and the AND mask, as icons require; no
    # colour count, so palettes are full (16 or 256 entries).
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                       xor_size + and_size, 0, 0, 0, 0)


def and_mask(opaque, size):
    """1 bit a pixel, 1 where transparent, rows bottom up, padded to 32 bits."""
    stride = (size + 31) // 32 * 4
    rows = []
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if not opaque[y * size + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def indexed_bmp(image, bits):
    size = image.size
    pixels = [straight_rgba(px) for px in image.rgba]
    opaque = [p[3] >= 128 for p in pixels]
    if bits == 4:
        palette = VGA
        indices = [image.index[i] if opaque[i] and image.index[i] is not None else 0
                   for i in range(size * size)]
    else:
        palette = palette_256()
        indices = [nearest(palette, pixels[i][:3]) if opaque[i] else 0
                   for i in range(size * size)]
    stride = (size * bits + 31) // 32 * 4
    rows = []
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            value = indices[y * size + x]
            if bits == 4:
                row[x // 2] |= value << (4 if x % 2 == 0 else 0)
            else:
                row[x] = value
        rows.append(bytes(row))
    xor = b"".join(rows)
    mask = and_mask(opaque, size)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return bmp_header(size, bits, len(xor), len(mask)) + table + xor + mask


def nearest(palette, rgb):
    r, g, b = rgb
    return min(range(len(palette)),
               key=lambda i: (palette[i][0] - r) ** 2 + (palette[i][1] - g) ** 2
               + (palette[i][2] - b) ** 2)


def rgba_bmp(image):
    size = image.size
    pixels = [straight_rgba(px) for px in image.rgba]
    xor = b"".join(struct.pack("<BBBB", b, g, r, a)
                   for y in reversed(range(size))
                   for r, g, b, a in pixels[y * size:(y + 1) * size])
    mask = and_mask([p[3] > 0 for p in pixels], size)
    return bmp_header(size, 32, len(xor), len(mask)) + xor + mask


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(image):
    size = image.size
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        for px in image.rgba[y * size:(y + 1) * size]:
            raw += bytes(straight_rgba(px))
    head = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    body = png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    end = png_chunk(b"IEND", b"")
    pad = PNG_SIZE - len(head) - len(body) - len(end) - 12
    if pad < 0:
        raise SystemExit(f"make_icon: PNG image is {-pad} bytes too large")
    return head + body + png_chunk(PAD_CHUNK, bytes(pad)) + end


def icon():
    renders = {}
    blobs = []
    for size, bits in IMAGES:
        if size not in renders:
            renders[size] = render(size)
        image = renders[size]
        if size == 256:
            blobs.append(png(image))
        elif bits == 32:
            blobs.append(rgba_bmp(image))
        else:
            blobs.append(indexed_bmp(image, bits))
    out = struct.pack("<HHH", 0, 1, len(IMAGES))
    offset_ = 6 + 16 * len(IMAGES)
    for (size, bits), blob in zip(IMAGES, blobs):
        dim = 0 if size == 256 else size
        colours = 16 if bits == 4 else 0
        out += struct.pack("<BBBBHHII", dim, dim, colours, 0, 1, bits, len(blob), offset_)
        offset_ += len(blob)
    return out + b"".join(blobs)


def main(argv):
    if len(argv) != 2:
        raise SystemExit("usage: make_icon.py OUTPUT.ico")
    data = icon()
    # Written aside and renamed, so that no half-written icon is ever seen.
    with open(argv[1] + ".tmp", "wb") as f:
        f.write(data)
    os.replace(argv[1] + ".tmp", argv[1])


if __name__ == "__main__":
    main(sys.argv)
