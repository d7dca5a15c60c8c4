#!/usr/bin/env python3
"""Restores the spelling of control class names in a compiled .res file.

windres stores the class name of every CONTROL statement upper-cased
("MSCTLS_PROGRESS32"). Windows finds classes regardless of case, but the
templates are meant to carry the names as the common controls register
them. This walks every dialog template of the .res, DIALOG and DIALOGEX
alike, and rewrites each class name that matches one of CLASS_NAMES in a
different case, in place. Lengths never change: every resource, template
and item is checked to end where its sizes say.

Usage: fix_res_classnames.py FILE.res
"""
import struct
import sys

CLASS_NAMES = ["msctls_progress32", "SysTreeView32", "SysDateTimePick32"]
RT_DIALOG = 5
DS_SETFONT = 0x40


class ResError(Exception):
    pass


def align4(offset):
    return (offset + 3) & ~3


def word(buf, offset, end):
    if offset + 2 > end:
        raise ResError(f"truncated at offset {offset:#x}")
    return struct.unpack_from("<H", buf, offset)[0]


def skip_string(buf, offset, end):
    """Skips a NUL-terminated UTF-16 string; returns the offset after it."""
    while word(buf, offset, end) != 0:
        offset += 2
    return offset + 2


def skip_sz_or_ord(buf, offset, end):
    """Skips a name that is either 0xFFFF plus an ordinal or a string."""
    if word(buf, offset, end) == 0xFFFF:
        return offset + 4
    return skip_string(buf, offset, end)


def resources(buf):
    """Yields (type, data offset, data size) of every resource of a .res."""
    offset = 0
    while offset < len(buf):
        if offset + 8 > len(buf):
            raise ResError(f"truncated resource header at {offset:#x}")
        data_size, header_size = struct.unpack_from("<II", buf, offset)
        header_end = offset + header_size
        data_end = header_end + data_size
        if header_size < 32 or data_end > len(buf):
            raise ResError(f"resource at {offset:#x} runs past the end of the file")
        kind = None
        if word(buf, offset + 8, header_end) == 0xFFFF:
            kind = word(buf, offset + 10, header_end)
        yield kind, header_end, data_size
        offset = align4(data_end)


def fix_template(buf, start, size):
    """Fixes the class names of one dialog template; returns the count."""
    end = start + size
    extended = size >= 4 and struct.unpack_from("<HH", buf, start) == (1, 0xFFFF)
    if extended:
        if start + 26 > end:
            raise ResError(f"truncated DIALOGEX header at {start:#x}")
        style, = struct.unpack_from("<I", buf, start + 12)
        count = word(buf, start + 16, end)
        offset = start + 26
    else:
        if start + 18 > end:
            raise ResError(f"truncated DIALOG header at {start:#x}")
        style, = struct.unpack_from("<I", buf, start)
        count = word(buf, start + 8, end)
        offset = start + 18
    offset = skip_sz_or_ord(buf, offset, end)  # menu
    offset = skip_sz_or_ord(buf, offset, end)  # window class
    offset = skip_string(buf, offset, end)     # caption
    if style & DS_SETFONT:
        offset += 6 if extended else 2         # point size, weight, italic, charset
        offset = skip_string(buf, offset, end)  # typeface
    fixed = 0
    fixed_part = 24 if extended else 18
    for _ in range(count):
        offset = align4(offset - start) + start
        offset += fixed_part
        if offset > end:
            raise ResError(f"truncated dialog item at {offset:#x}")
        fixed += fix_class(buf, offset, end)
        offset = skip_sz_or_ord(buf, offset, end)  # class
        offset = skip_sz_or_ord(buf, offset, end)  # text
        extra = word(buf, offset, end)
        offset += 2 + extra
    if offset != end:
        raise ResError(f"dialog template at {start:#x} is {size} bytes, its items end at {offset - start}")
    return fixed


def fix_class(buf, offset, end):
    if word(buf, offset, end) == 0xFFFF:
        return 0
    stop = skip_string(buf, offset, end)
    name = buf[offset:stop - 2].decode("utf-16-le")
    for proper in CLASS_NAMES:
        if name.lower() == proper.lower() and name != proper:
            encoded = proper.encode("utf-16-le")
            if len(encoded) != stop - 2 - offset:
                raise ResError(f"class name {name!r} would change length")
            buf[offset:stop - 2] = encoded
            return 1
    return 0


def fix(buf):
    return sum(fix_template(buf, start, size)
               for kind, start, size in resources(buf) if kind == RT_DIALOG)


def main(argv):
    if len(argv) != 2:
        print("usage: fix_res_classnames.py FILE.res", file=sys.stderr)
        return 2
    path = argv[1]
    with open(path, "rb") as f:
        buf = bytearray(f.read())
    size = len(buf)
    try:
        fix(buf)
    except ResError as e:
        print(f"fix_res_classnames: {path}: {e}", file=sys.stderr)
        return 1
    assert len(buf) == size
    with open(path, "wb") as f:
        f.write(buf)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
