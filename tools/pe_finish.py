#!/usr/bin/env python3
"""Finishes a linked 32-bit Windows executable in place.

Usage: pe_finish.py --characteristics VALUE EXE

Sets the header fields that GNU ld cannot set to the wanted value, then
recomputes the image checksum:
  - the file header's characteristics: ld always adds "line numbers
    stripped" (0x0004), and with -s "local symbols stripped" (0x0008) and
    "debug information stripped" (0x0200), whatever it is asked for.
The rest of the header (versions, DLL characteristics, image base,
relocations, stack and heap sizes) is set through ld's own options.
"""
import argparse
import struct
import sys

PE32_MAGIC = 0x10B
CHARACTERISTICS_OFFSET = 4 + 18  # in the file header, after the signature
CHECKSUM_OFFSET = 4 + 20 + 64    # in the PE32 optional header


def header_offset(image):
    """File offset of the "PE\\0\\0" signature, after checking the headers."""
    if image[:2] != b"MZ":
        raise ValueError("not an MZ executable")
    pe, = struct.unpack_from("<I", image, 0x3C)
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("no PE signature")
    magic, = struct.unpack_from("<H", image, pe + 24)
    if magic != PE32_MAGIC:
        raise ValueError(f"not a PE32 image (optional header magic {magic:#x})")
    return pe


def image_checksum(image, checksum_at):
    """The PE checksum: the 16-bit words of the file, the checksum field
    taken as 0, added with end-around carry; plus the file's length."""
    data = bytearray(image)
    data[checksum_at:checksum_at + 4] = b"\0\0\0\0"
    if len(data) % 2:
        data.append(0)
    total = sum(struct.unpack(f"<{len(data) // 2}H", data))
    while total > 0xFFFF:
        total = (total & 0xFFFF) + (total >> 16)
    return (total + len(image)) & 0xFFFFFFFF


def finish(image, characteristics):
    """Sets the fields in image; returns the length of the changed head."""
    pe = header_offset(image)
    struct.pack_into("<H", image, pe + CHARACTERISTICS_OFFSET, characteristics)
    checksum_at = pe + CHECKSUM_OFFSET
    struct.pack_into("<I", image, checksum_at, image_checksum(image, checksum_at))
    return checksum_at + 4


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--characteristics", type=lambda s: int(s, 0), required=True)
    parser.add_argument("exe")
    args = parser.parse_args()
    with open(args.exe, "rb") as f:
        image = bytearray(f.read())
    try:
        head = finish(image, args.characteristics)
    except ValueError as e:
        sys.exit(f"pe_finish: {args.exe}: {e}")
    # Only the headers change: they are written back in place.
    with open(args.exe, "r+b") as f:
        f.write(image[:head])


if __name__ == "__main__":
    main()
