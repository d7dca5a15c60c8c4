#!/usr/bin/env python3
"""Cuts the fuzz targets' seed corpora out of the programs' compiled resources.

usage: cut_seeds.py OUT_DIR RES_FILE...

Each target gets a folder under OUT_DIR: whole .res images for the resource
file and icon targets, the data of each dialog, string table and init-data
entry for the targets that read those, and a few texts for the conversions.
"""
import hashlib
import os
import struct
import sys


def entries(image):
    """(type, name, data) of each entry; ordinals as ints, names as strings."""
    pos = 0
    while pos + 32 <= len(image):
        data_size, header_size = struct.unpack_from("<II", image, pos)
        if header_size < 32 or pos + header_size + data_size > len(image):
            break
        h = pos + 8
        ids = []
        for _ in range(2):
            if struct.unpack_from("<H", image, h)[0] == 0xFFFF:
                ids.append(struct.unpack_from("<H", image, h + 2)[0])
                h += 4
            else:
                end = h
                while struct.unpack_from("<H", image, end)[0] != 0:
                    end += 2
                ids.append(image[h:end].decode("utf-16-le"))
                h = end + 2
        start = pos + header_size
        yield ids[0], ids[1], image[start:start + data_size]
        pos = (start + data_size + 3) & ~3


def write(out, target, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, hashlib.sha1(data).hexdigest()[:16]), "wb") as f:
        f.write(data)


def main():
    out, res_files = sys.argv[1], sys.argv[2:]
    for path in res_files:
        image = open(path, "rb").read()
        write(out, "resfile", image)
        write(out, "icon", image)
        for rtype, name, data in entries(image):
            if rtype == 5:
                for target in ("dlgtemplate", "dialog", "placement"):
                    write(out, target, data)
            elif rtype == 6 and isinstance(name, int):
                write(out, "stringtable", struct.pack("<H", name) + data)
                text = data[2:]
                write(out, "codepage", b"\x00\x00\xff\x40" + text)  # a conversion
                write(out, "codepage", b"\x01\x20" + text)  # the thunks
            elif rtype == 240:
                write(out, "dlginit", data)
    for text in ("Fran\u00e7ais \u20ac".encode("utf-8"), b"plain", b"\xe9t\xe9"):
        for cp in range(3):
            write(out, "codepage", bytes([0, cp, 0xFF, 0x40]) + text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
