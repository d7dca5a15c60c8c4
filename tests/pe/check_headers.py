#!/usr/bin/env python3
"""Checks the headers and imports of the Windows executables.

Usage: check_headers.py MIRELDA.exe CORVANE.exe

Reads both executables with pefile and compares their headers with the
table below; checks that they export nothing, keep their base relocations,
import system libraries only, and start through the run-time's start-up of
their character set.
"""
import re
import sys
import unittest

import pefile

PATHS = {}

# (header, field, value): the same for both executables.
HEADER = [
    ("FILE_HEADER", "Machine", 0x014C),              # x86
    ("FILE_HEADER", "Characteristics", 0x0102),      # executable image, 32-bit machine
    ("OPTIONAL_HEADER", "Magic", 0x010B),            # PE32
    ("OPTIONAL_HEADER", "Subsystem", 2),             # Windows GUI
    ("OPTIONAL_HEADER", "MajorOperatingSystemVersion", 5),
    ("OPTIONAL_HEADER", "MinorOperatingSystemVersion", 0),
    ("OPTIONAL_HEADER", "MajorSubsystemVersion", 5),
    ("OPTIONAL_HEADER", "MinorSubsystemVersion", 0),
    ("OPTIONAL_HEADER", "MajorImageVersion", 0),
    ("OPTIONAL_HEADER", "MinorImageVersion", 0),
    ("OPTIONAL_HEADER", "DllCharacteristics", 0x8140),  # dynamic base, NX, terminal server aware
    ("OPTIONAL_HEADER", "ImageBase", 0x00400000),
    ("OPTIONAL_HEADER", "SizeOfStackReserve", 0x100000),
    ("OPTIONAL_HEADER", "SizeOfStackCommit", 0x1000),
    ("OPTIONAL_HEADER", "SizeOfHeapReserve", 0x100000),
    ("OPTIONAL_HEADER", "SizeOfHeapCommit", 0x1000),
]

# Libraries that come with Windows; the run-time is linked in, so nothing
# else may be imported. msvcrt.dll is the system's C library, which the
# toolchain's run-time builds on.
SYSTEM_LIBRARIES = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "msimg32.dll", "comdlg32.dll", "winspool.drv",
    "advapi32.dll", "shell32.dll", "comctl32.dll", "shlwapi.dll", "oledlg.dll", "ole32.dll",
    "oleaut32.dll", "gdiplus.dll", "imm32.dll", "winmm.dll", "oleacc.dll", "msvcrt.dll",
}

# Per program: the C run-time's argument function of its start-up, the
# form (W or A) of the USER32 functions it calls, and the functions of the
# other form it may still call: dialog init data holds ANSI text whatever
# the build, so the framework adds its strings with SendDlgItemMessageA.
CHARACTER_SETS = {
    "Mirelda": ("__wgetmainargs", "W", {"SendDlgItemMessageA"}),
    "Corvane": ("__getmainargs", "A", set()),
}
# A function with a text argument comes in two forms, named with A or W.
TEXT_FORM = re.compile(r"[a-z]([AW])$")


def imports(pe):
    """{library in lower case: set of imported names}."""
    return {entry.dll.decode().lower(): {i.name.decode() for i in entry.imports if i.name}
            for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])}


class Headers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = {name: pefile.PE(path) for name, path in PATHS.items()}

    def test_header_fields(self):
        for program, pe in self.pe.items():
            for header, field, value in HEADER:
                with self.subTest(program=program, field=field):
                    self.assertEqual(getattr(getattr(pe, header), field), value,
                                     f"{header}.{field}")

    def test_checksum_is_valid(self):
        for program, pe in self.pe.items():
            with self.subTest(program=program):
                self.assertNotEqual(pe.OPTIONAL_HEADER.CheckSum, 0)
                self.assertEqual(pe.OPTIONAL_HEADER.CheckSum, pe.generate_checksum())

    def test_base_relocations_kept(self):
        for program, pe in self.pe.items():
            with self.subTest(program=program):
                relocations = [e for block in getattr(pe, "DIRECTORY_ENTRY_BASERELOC", [])
                               for e in block.entries
                               if e.type == pefile.RELOCATION_TYPE["IMAGE_REL_BASED_HIGHLOW"]]
                self.assertTrue(relocations, "no base relocations")

    def test_no_exports(self):
        for program, pe in self.pe.items():
            with self.subTest(program=program):
                export = pe.OPTIONAL_HEADER.DATA_DIRECTORY[
                    pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"]]
                self.assertEqual((export.VirtualAddress, export.Size), (0, 0))
                self.assertFalse(hasattr(pe, "DIRECTORY_ENTRY_EXPORT"))

    def test_only_system_libraries_imported(self):
        for program, pe in self.pe.items():
            with self.subTest(program=program):
                libraries = imports(pe)
                self.assertLessEqual(set(libraries), SYSTEM_LIBRARIES)
                self.assertIn("InitCommonControlsEx", libraries.get("comctl32.dll", set()))

    def test_character_set(self):
        for program, (start_up, form, exceptions) in CHARACTER_SETS.items():
            with self.subTest(program=program):
                libraries = imports(self.pe[program])
                crt = libraries["msvcrt.dll"]
                self.assertIn(start_up, crt)
                self.assertFalse(({"__wgetmainargs", "__getmainargs"} - {start_up}) & crt)
                user = libraries["user32.dll"]
                self.assertLessEqual({"SendMessage" + form, "LoadIcon" + form}, user)
                other = {n for n in user if (m := TEXT_FORM.search(n)) and m.group(1) != form}
                self.assertEqual(other, exceptions)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: check_headers.py MIRELDA.exe CORVANE.exe")
    PATHS.update(Mirelda=sys.argv[1], Corvane=sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
