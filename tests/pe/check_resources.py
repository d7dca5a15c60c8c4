#!/usr/bin/env python3
"""Checks the resources of the Windows executables.

Usage: check_resources.py MIRELDA.exe MIRELDA.res CORVANE.exe CORVANE.res AFXRES.H

Extracts the resources of each executable with pefile and checks that they
are exactly those of the program's .res, then runs every check of the
compiled resources (tests/res/check_res.py) on the executable's own
resources, and checks the framework's string resources against the ids in
the framework's resource header.
"""
import os
import re
import sys
import unittest

import pefile

# No bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res"))
import check_res  # noqa: E402

RT_STRING = 6
EXES, RES = {}, {}
AFXRES_H = []


def pe_resources(path):
    """{(type, name, language): data} of every resource in an executable;
    ordinals as ints and names as strings, as check_res.read_res gives them."""
    pe = pefile.PE(path)

    def key(entry):
        return entry.id if entry.name is None else entry.name.decode()

    resources = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                resources[(key(kind), key(name), language.id)] = \
                    pe.get_data(data.OffsetToData, data.Size)
    return resources


def string_table(resources):
    """{string id: (language, text)} of every string resource."""
    strings = {}
    for (kind, block, language), data in resources.items():
        if kind != RT_STRING:
            continue
        r = check_res.Reader(data)
        for n in range(16):
            length = r.take("H")
            if length:
                strings[(block - 1) * 16 + n] = (language, data[r.pos:r.pos + 2 * length].decode("utf-16-le"))
                r.pos += 2 * length
        assert r.pos == len(data), f"string block {block}"
    return strings


class ExecutableResources(check_res.Resources):
    """check_res's checks, on the resources that the executables carry."""

    @classmethod
    def setUpClass(cls):
        cls.res = {program: pe_resources(path) for program, path in EXES.items()}

    def test_executable_carries_its_res_whole(self):
        for program, path in RES.items():
            with self.subTest(program=program):
                compiled = {k: v for k, v in check_res.read_res(path).items() if k != (0, 0, 0)}
                self.assertEqual(sorted(self.res[program]), sorted(compiled))
                for key, data in compiled.items():
                    self.assertEqual(self.res[program][key], data, key)

    def test_framework_strings(self):
        with open(AFXRES_H[0]) as f:
            ids = {name: int(value, 0) for name, value in
                   re.findall(r"#define\s+(AFX_ID[PS]_\w+)\s+(0x[0-9A-Fa-f]+)", f.read())}
        self.assertIn("AFX_IDP_FAILED_TO_LAUNCH_HELP", ids)
        title = ids.pop("AFX_IDS_APP_TITLE")
        tables = {program: string_table(res) for program, res in self.res.items()}
        for program, strings in tables.items():
            with self.subTest(program=program):
                # No title string: the application is named after the executable.
                self.assertNotIn(title, strings)
                self.assertEqual({language for language, _ in strings.values()}, {check_res.EN_US})
                for name, ident in ids.items():
                    self.assertTrue(strings.get(ident, (0, ""))[1], f"no text for {name}")
                self.assertEqual(strings[ids["AFX_IDP_FAILED_TO_LAUNCH_HELP"]][1],
                                 "Failed to launch help.")
        self.assertEqual(tables["Mirelda"], tables["Corvane"])


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit("usage: check_resources.py MIRELDA.exe MIRELDA.res CORVANE.exe CORVANE.res AFXRES.H")
    EXES.update(Mirelda=sys.argv[1], Corvane=sys.argv[3])
    RES.update(Mirelda=sys.argv[2], Corvane=sys.argv[4])
    AFXRES_H.append(sys.argv[5])
    check_res.PATHS.update(RES)
    unittest.main(argv=sys.argv[:1], verbosity=2)
