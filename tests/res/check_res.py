#!/usr/bin/env python3
"""Checks the compiled resources of Mirelda and Corvane.

Usage: check_res.py MIRELDA.res CORVANE.res

Reads both .res files with a parser of its own and compares every dialog
template, the country list, the icon group and its images, the version
blocks and the manifests with the tables below.
"""
import struct
import sys
import unittest
import zlib

EN_US, FR_FR = 1033, 1036
RT_ICON, RT_DIALOG, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST, RT_DLGINIT = 3, 5, 14, 16, 24, 240
BUTTON, EDIT, STATIC, COMBOBOX = 0x80, 0x81, 0x82, 0x85
PATHS = {}


# --- reading -----------------------------------------------------------

class Reader:
    def __init__(self, data, offset=0):
        self.data, self.pos = data, offset

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.pos)
        self.pos += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def string(self):
        end = self.pos
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        text = self.data[self.pos:end].decode("utf-16-le")
        self.pos = end + 2
        return text

    def sz_or_ord(self):
        """An ordinal (0xFFFF, n) as an int, a name as a str, none as ''."""
        if self.data[self.pos:self.pos + 2] == b"\xff\xff":
            self.pos += 2
            return self.take("H")
        return self.string()

    def align(self, base=0):
        self.pos = base + ((self.pos - base + 3) & ~3)


def read_res(path):
    """{(type, name, language): data} of every resource in a .res file."""
    with open(path, "rb") as f:
        data = f.read()
    resources = {}
    r = Reader(data)
    while r.pos < len(data):
        start = r.pos
        size, header_size = r.take("II")
        kind, name = r.sz_or_ord(), r.sz_or_ord()
        r.align()
        _, _, language, _, _ = r.take("IHHII")
        assert r.pos == start + header_size, f"header size at {start:#x}"
        resources[(kind, name, language)] = data[r.pos:r.pos + size]
        r.pos += size
        r.align()
    assert r.pos == len(data)
    return resources


def parse_dialogex(data):
    r = Reader(data)
    head = dict(zip(["version", "signature", "help", "exstyle", "style", "count",
                     "x", "y", "cx", "cy"], r.take("HHIIIHhhhh")))
    head["menu"], head["class"], head["caption"] = r.sz_or_ord(), r.sz_or_ord(), r.string()
    head["points"], head["weight"], head["italic"], head["charset"] = r.take("HHBB")
    head["face"] = r.string()
    items = []
    for _ in range(head["count"]):
        r.align()
        help_id, exstyle, style, x, y, cx, cy, ident = r.take("IIIhhhhi")
        cls, text, extra = r.sz_or_ord(), r.sz_or_ord(), r.take("H")
        items.append(dict(cls=cls, id=ident, text=text, x=x, y=y, cx=cx, cy=cy,
                          style=style, exstyle=exstyle, help=help_id, extra=extra))
        r.pos += extra
    assert r.pos == len(data), "template size"
    return head, items


def parse_version_node(data, offset):
    """(key, value bytes, children, end offset) of one VS_VERSIONINFO node."""
    r = Reader(data, offset)
    length, value_length, kind = r.take("HHH")
    key = r.string()
    r.align(0)
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[r.pos:r.pos + value_size]
    r.pos += value_size
    children = []
    end = offset + length
    r.align(0)
    while r.pos < end:
        child = parse_version_node(data, r.pos)
        children.append(child)
        r.pos = child[3]
        r.align(0)
    return key, (kind, value_length, value), children, end


# --- expected ----------------------------------------------------------

LABEL, EDITBOX, DEFBUTTON, PUSH, GROUP, RADIO, CHECK, PROGRESS, TREE, COMBO, DATE = (
    (0x50020000, 0), (0x50810080, 0), (0x50010001, 0), (0x50010000, 0), (0x50000007, 0),
    (0x50000009, 0), (0x50010003, 0), (0x50800001, 0x220), (0x50910000, 0),
    (0x50210102, 0), (0x50010020, 0))

MIRELDA_ITEMS = [
    (STATIC, -1, "Contract Id :", 18, 22, 42, 8, LABEL),
    (EDIT, 1000, "", 63, 20, 80, 13, EDITBOX),
    (BUTTON, 1001, "Search", 149, 19, 52, 14, DEFBUTTON),
    (STATIC, -1, "Name :", 18, 38, 42, 8, LABEL),
    (STATIC, -1, "Firstname", 18, 54, 42, 8, LABEL),
    (STATIC, -1, "Address :", 18, 70, 42, 8, LABEL),
    (STATIC, -1, "ZIP Code :", 18, 86, 42, 8, LABEL),
    (STATIC, -1, "City :", 18, 102, 42, 8, LABEL),
    (EDIT, 1002, "", 63, 52, 138, 13, EDITBOX),
    (EDIT, 1003, "", 63, 36, 138, 13, EDITBOX),
    (EDIT, 1004, "", 63, 68, 138, 13, EDITBOX),
    (EDIT, 1005, "", 63, 84, 138, 13, EDITBOX),
    (EDIT, 1006, "", 63, 100, 138, 13, EDITBOX),
    (BUTTON, -1, "Age", 307, 9, 89, 93, GROUP),
    (BUTTON, 1008, "18-24 years", 314, 21, 70, 10, RADIO),
    (BUTTON, 1009, "25-34 years", 314, 33, 70, 10, RADIO),
    (BUTTON, 1010, "35-50 years", 314, 45, 70, 10, RADIO),
    (BUTTON, 1011, "> 50 years", 314, 57, 70, 10, RADIO),
    (BUTTON, -1, "Equipements", 212, 9, 89, 91, GROUP),
    (BUTTON, 1012, "Flat screen", 218, 25, 75, 10, CHECK),
    (BUTTON, 1013, "Game console", 218, 37, 75, 10, CHECK),
    (BUTTON, 1014, "NAS", 218, 49, 75, 10, CHECK),
    (BUTTON, 1015, "Internet box", 218, 61, 75, 10, CHECK),
    (BUTTON, 1016, "Sound bar", 218, 73, 75, 10, CHECK),
    (BUTTON, 1017, "Home Theater", 218, 85, 75, 10, CHECK),
    (EDIT, 1007, "", 63, 132, 117, 13, EDITBOX),
    (BUTTON, -1, "Contact profile", 7, 7, 199, 176, GROUP),
    (STATIC, -1, "Field 1 :", 18, 134, 42, 8, LABEL),
    (STATIC, -1, "Field 2 :", 18, 150, 42, 8, LABEL),
    (EDIT, 1018, "", 63, 148, 116, 13, EDITBOX),
    (STATIC, -1, "Field 3 :", 18, 166, 42, 8, LABEL),
    (EDIT, 1019, "", 63, 164, 116, 13, EDITBOX),
    (EDIT, 1020, "", 13, 186, 23, 14, EDITBOX),
    (BUTTON, 1021, "Fill", 40, 186, 37, 14, PUSH),
    ("msctls_progress32", 1022, "", 82, 186, 123, 14, PROGRESS),
    ("SysTreeView32", 1023, "", 217, 117, 172, 77, TREE),
    (BUTTON, 1024, "1", 182, 131, 17, 14, PUSH),
    (COMBOBOX, 1027, "", 63, 116, 138, 79, COMBO),
    ("SysDateTimePick32", 1030, "", 313, 81, 73, 15, DATE),
    (STATIC, -1, "Country :", 18, 118, 42, 8, LABEL),
    (STATIC, -1, "Birth date :", 315, 71, 37, 8, LABEL),
    (BUTTON, 1025, "2", 182, 147, 17, 14, PUSH),
    (BUTTON, 1026, "3", 182, 163, 17, 14, PUSH),
    (BUTTON, -1, "Industry", 211, 105, 185, 96, GROUP),
]

MULTILINE = (0x50810084, 0)
CORVANE_ITEMS = [
    (BUTTON, 1000, "Popup1", 170, 7, 50, 14, PUSH),
    (BUTTON, 1001, "Popup2", 170, 25, 50, 14, PUSH),
    (EDIT, 1002, "", 7, 47, 213, 78, MULTILINE),
    (BUTTON, 1003, "Start", 7, 7, 69, 33, PUSH),
]
POPUP_ITEMS = [
    (BUTTON, 1, "Close", 7, 39, 50, 14, DEFBUTTON),
    (EDIT, 1004, "", 7, 7, 143, 30, MULTILINE),
]

# (program, id, language, style, exstyle, cx, cy, caption, font weight, items)
DIALOGS = [
    ("Mirelda", 102, EN_US, 0x90C800CC, 0x00040000, 403, 208, "Mirelda", 0, MIRELDA_ITEMS),
    ("Corvane", 102, EN_US, 0x90C800C8, 0x00040000, 227, 132, "Application Corvane", 0, CORVANE_ITEMS),
    ("Corvane", 129, FR_FR, 0x80C00848, 0x00000080, 157, 60, "Popup 1", 400, POPUP_ITEMS),
    ("Corvane", 130, FR_FR, 0x80C00848, 0x00000080, 157, 60, "Popup 2", 400, POPUP_ITEMS),
]

COUNTRIES = ["France", " Germany", " UK", " Spain", " Italy"]

# (pixels, bits) of the icon images 1 to 13.
ICON_IMAGES = [(48, 4), (32, 4), (24, 4), (16, 4), (48, 8), (32, 8), (24, 8), (16, 8),
               (256, 32), (48, 32), (32, 32), (24, 32), (16, 32)]
PNG_SIZE = 37835

VERSION_STRINGS = [
    ("CompanyName", "TODO: <Company name>"),
    ("FileDescription", "TODO: <File description>"),
    ("FileVersion", "1.0.0.1"),
    ("InternalName", "{exe}"),
    ("LegalCopyright", "TODO: (c) <Company name>.  All rights reserved."),
    ("OriginalFilename", "{exe}"),
    ("ProductName", "TODO: <Product name>"),
    ("ProductVersion", "1.0.0.1"),
]

TRUST_INFO = [
    '  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">',
    '    <security>',
    '      <requestedPrivileges>',
    '        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>',
    '      </requestedPrivileges>',
    '    </security>',
    '  </trustInfo>',
]
COMMON_CONTROLS = [
    '  <dependency>',
    '    <dependentAssembly>',
    '      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls"'
    ' version="6.0.0.0" processorArchitecture="x86" publicKeyToken="6595b64144ccf1df"'
    ' language="*"/>',
    '    </dependentAssembly>',
    '  </dependency>',
]


def manifest(lines):
    lines = ['<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">'] \
        + lines + ['</assembly>']
    return "".join(line + "\r\n" for line in lines).encode("ascii")


MANIFESTS = {"Mirelda": manifest(TRUST_INFO + COMMON_CONTROLS), "Corvane": manifest(TRUST_INFO)}

# Each program's own resources: (type, id) and the one language it is in.
OWN_RESOURCES = {
    "Mirelda": {(RT_DIALOG, 102): EN_US, (RT_DLGINIT, 102): EN_US, (RT_GROUP_ICON, 128): FR_FR,
                (RT_VERSION, 1): EN_US, (RT_MANIFEST, 1): EN_US},
    "Corvane": {(RT_DIALOG, 102): EN_US, (RT_DIALOG, 129): FR_FR, (RT_DIALOG, 130): FR_FR,
                (RT_GROUP_ICON, 128): FR_FR, (RT_VERSION, 1): EN_US, (RT_MANIFEST, 1): EN_US},
}


def png_pixels(data):
    """RGBA rows of an 8-bit RGBA PNG, checking every chunk's CRC."""
    pos, idat, size = 8, b"", None
    while pos < len(data):
        length, = struct.unpack_from(">I", data, pos)
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        crc, = struct.unpack_from(">I", data, pos + 8 + length)
        assert zlib.crc32(kind + body) & 0xFFFFFFFF == crc, kind
        if kind == b"IHDR":
            size = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = size
    assert (depth, colour, interlace) == (8, 6, 0), size
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


# --- checks ------------------------------------------------------------

class Resources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.res = {name: read_res(path) for name, path in PATHS.items()}

    def one(self, program, kind, name, language):
        key = (kind, name, language)
        self.assertIn(key, self.res[program], f"{program}: no resource {key}")
        return self.res[program][key]

    def test_each_resource_in_its_one_language(self):
        for program, expected in OWN_RESOURCES.items():
            for (kind, name), language in expected.items():
                found = sorted(k[2] for k in self.res[program] if k[:2] == (kind, name))
                self.assertEqual(found, [language], f"{program} {kind}/{name}")

    def test_dialog_templates(self):
        for program, ident, language, style, exstyle, cx, cy, caption, weight, items in DIALOGS:
            with self.subTest(program=program, dialog=ident):
                head, got = parse_dialogex(self.one(program, RT_DIALOG, ident, language))
                self.assertEqual(head, dict(
                    version=1, signature=0xFFFF, help=0, exstyle=exstyle, style=style,
                    count=len(items), x=0, y=0, cx=cx, cy=cy, menu="", caption=caption,
                    points=8, weight=weight, italic=0, charset=1, face="MS Shell Dlg",
                    **{"class": ""}))
                for n, (item, want) in enumerate(zip(got, items), 1):
                    cls, ident_, text, x, y, w, h, (st, ex) = want
                    self.assertEqual(item, dict(cls=cls, id=ident_, text=text, x=x, y=y, cx=w,
                                                cy=h, style=st, exstyle=ex, help=0, extra=0),
                                     f"item {n}")

    def test_country_list_init_data(self):
        expected = b"".join(struct.pack("<HHI", 1027, 0x0403, len(t) + 1) + t.encode() + b"\0"
                            for t in COUNTRIES) + b"\0\0"
        self.assertEqual(len(expected), 76)
        self.assertEqual(self.one("Mirelda", RT_DLGINIT, 102, EN_US), expected)

    def test_icon_group_and_images(self):
        group = self.one("Mirelda", RT_GROUP_ICON, 128, FR_FR)
        self.assertEqual(struct.unpack_from("<HHH", group), (0, 1, 13))
        self.assertEqual(len(group), 6 + 14 * 13)
        for n, (pixels, bits) in enumerate(ICON_IMAGES, 1):
            with self.subTest(image=n):
                w, h, colours, reserved, planes, bitcount, size, ident = \
                    struct.unpack_from("<BBBBHHIH", group, 6 + 14 * (n - 1))
                dim = 0 if pixels == 256 else pixels
                self.assertEqual((w, h, colours, reserved, planes, bitcount, ident),
                                 (dim, dim, 16 if bits == 4 else 0, 0, 1, bits, n))
                image = self.one("Mirelda", RT_ICON, n, FR_FR)
                self.assertEqual(len(image), size)
                if pixels == 256:
                    self.assertEqual(size, PNG_SIZE)
                    self.assertEqual(image[:8], b"\x89PNG\r\n\x1a\n")
                    continue
                head = struct.unpack_from("<IiiHH", image)
                self.assertEqual(head, (40, pixels, 2 * pixels, 1, bits))
                palette = 4 * (1 << bits) if bits < 32 else 0
                xor = (pixels * bits + 31) // 32 * 4 * pixels
                mask = (pixels + 31) // 32 * 4 * pixels
                self.assertEqual(size, 40 + palette + xor + mask)

    def test_icon_picture(self):
        # Red cube on top, green lower left, blue lower right; white letters.
        image = self.one("Mirelda", RT_ICON, 9, FR_FR)
        width, height, rows = png_pixels(image)
        self.assertEqual((width, height), (256, 256))

        def mean(x0, y0, x1, y1):
            px = [rows[y][x * 4:x * 4 + 4] for y in range(y0, y1) for x in range(x0, x1)]
            return [sum(p[i] for p in px) / len(px) for i in range(4)]

        for (x0, y0, x1, y1), colour in [((64, 54, 76, 66), 0), ((14, 170, 30, 230), 1),
                                         ((112, 170, 126, 230), 2)]:
            r, g, b, a = mean(x0, y0, x1, y1)
            with self.subTest(region=(x0, y0), colour="rgb"[colour]):
                self.assertGreater(a, 250)
                self.assertGreater((r, g, b)[colour], 1.5 * max(v for i, v in enumerate((r, g, b))
                                                              if i != colour))
        white = sum(1 for row in rows for x in range(256) if row[x * 4:x * 4 + 4] == b"\xff" * 4)
        self.assertGreater(white, 1000)
        self.assertEqual(rows[0][3], 0, "corner is transparent")

    def test_programs_share_the_icon(self):
        for kind in (RT_GROUP_ICON, RT_ICON):
            mine = {k: v for k, v in self.res["Mirelda"].items() if k[0] == kind}
            theirs = {k: v for k, v in self.res["Corvane"].items() if k[0] == kind}
            self.assertEqual(len(mine), 1 if kind == RT_GROUP_ICON else 13)
            self.assertEqual(mine, theirs)

    def test_version_blocks(self):
        for program in PATHS:
            with self.subTest(program=program):
                data = self.one(program, RT_VERSION, 1, EN_US)
                key, (kind, _, fixed), children, end = parse_version_node(data, 0)
                self.assertEqual((key, kind, end), ("VS_VERSION_INFO", 0, len(data)))
                self.assertEqual(struct.unpack("<13I", fixed), (
                    0xFEEF04BD, 0x00010000, 0x00010000, 0x00000001, 0x00010000, 0x00000001,
                    0x3F, 0, 0x4, 0x1, 0, 0, 0))
                self.assertEqual([c[0] for c in children], ["StringFileInfo", "VarFileInfo"])
                tables = children[0][2]
                self.assertEqual([t[0] for t in tables], ["040904e4"])
                strings = []
                for name, (kind, count, value), _, _ in tables[0][2]:
                    text = value.decode("utf-16-le")
                    self.assertEqual((kind, count, text[-1:]), (1, len(text), "\0"), name)
                    strings.append((name, text[:-1]))
                exe = program + ".exe"
                self.assertEqual(strings, [(k, v.format(exe=exe)) for k, v in VERSION_STRINGS])
                translation = children[1][2]
                self.assertEqual([(t[0], t[1][2]) for t in translation],
                                 [("Translation", struct.pack("<HH", 0x0409, 1252))])

    def test_manifests(self):
        for program, expected in MANIFESTS.items():
            with self.subTest(program=program):
                self.assertEqual(self.one(program, RT_MANIFEST, 1, EN_US), expected)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: check_res.py MIRELDA.res CORVANE.res")
    PATHS.update(Mirelda=sys.argv[1], Corvane=sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
