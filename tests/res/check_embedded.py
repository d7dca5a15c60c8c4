#!/usr/bin/env python3
"""Checks that a Linux executable carries its .res between the symbols
winapi_res_begin and winapi_res_end, as the platform reads it.

Usage: check_embedded.py EXECUTABLE FILE.res [EXECUTABLE FILE.res ...]
"""
import struct
import sys
import unittest

SHT_SYMTAB = 2
SHF_WRITE, SHF_ALLOC, SHF_EXECINSTR = 0x1, 0x2, 0x4
STB_GLOBAL = 1
PAIRS = []


def sections(elf):
    assert elf[:4] == b"\x7fELF" and elf[4] == 2 and elf[5] == 1, "not a 64-bit little-endian ELF"
    shoff, = struct.unpack_from("<Q", elf, 0x28)
    entsize, count = struct.unpack_from("<HH", elf, 0x3A)
    return [dict(zip(["name", "type", "flags", "addr", "offset", "size", "link"],
                     struct.unpack_from("<IIQQQQI", elf, shoff + i * entsize)))
            for i in range(count)]


def symbols(elf, secs):
    """{name: (binding, section index, value)} of the static symbol table."""
    table = next(s for s in secs if s["type"] == SHT_SYMTAB)
    names = secs[table["link"]]
    result = {}
    for pos in range(table["offset"], table["offset"] + table["size"], 24):
        name_at, info, _, shndx, value, _ = struct.unpack_from("<IBBHQQ", elf, pos)
        start = names["offset"] + name_at
        name = elf[start:elf.index(b"\0", start)].decode()
        result[name] = (info >> 4, shndx, value)
    return result


class Embedded(unittest.TestCase):
    def test_res_bytes_between_the_symbols(self):
        for exe, res in PAIRS:
            with self.subTest(exe=exe):
                with open(exe, "rb") as f:
                    elf = f.read()
                with open(res, "rb") as f:
                    expected = f.read()
                secs = sections(elf)
                syms = symbols(elf, secs)
                (bind_b, sec_b, begin), (bind_e, sec_e, end) = \
                    syms["winapi_res_begin"], syms["winapi_res_end"]
                self.assertEqual((bind_b, bind_e), (STB_GLOBAL, STB_GLOBAL))
                self.assertEqual(sec_b, sec_e)
                sec = secs[sec_b]
                self.assertEqual(sec["flags"] & (SHF_WRITE | SHF_ALLOC | SHF_EXECINSTR), SHF_ALLOC,
                                 "read-only data")
                self.assertEqual(begin % 4, 0)
                start = sec["offset"] + begin - sec["addr"]
                self.assertEqual(end - begin, len(expected))
                self.assertTrue(elf[start:start + len(expected)] == expected, "bytes differ")


if __name__ == "__main__":
    args = sys.argv[1:]
    if not args or len(args) % 2:
        sys.exit("usage: check_embedded.py EXECUTABLE FILE.res [EXECUTABLE FILE.res ...]")
    PAIRS.extend(zip(args[0::2], args[1::2]))
    unittest.main(argv=sys.argv[:1], verbosity=2)
