"""What a window tells the window manager, as xprop reads it back."""

import re

# _MOTIF_WM_HINTS: flags, functions, decorations.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
FUNC_RESIZE, FUNC_MOVE, FUNC_MINIMIZE, FUNC_MAXIMIZE, FUNC_CLOSE = 2, 4, 8, 16, 32
DECOR_TITLE, DECOR_MENU, DECOR_MINIMIZE, DECOR_MAXIMIZE = 8, 16, 32, 64


class Hints:
    def __init__(self, desktop, window):
        self.window = window
        mwm = desktop.cardinals(window, "_MOTIF_WM_HINTS")
        self.mwm_flags, self.functions, self.decorations = (mwm + [0, 0, 0])[:3]
        normal = desktop.xprop(window, "WM_NORMAL_HINTS")
        self.min_size = _size(normal, "minimum")
        self.max_size = _size(normal, "maximum")
        self.size = desktop.geometry(window)[2:]
        self.types = _atoms(desktop.xprop(window, "_NET_WM_WINDOW_TYPE"))
        self.states = _atoms(desktop.xprop(window, "_NET_WM_STATE"))
        self.allowed = _atoms(desktop.xprop(window, "_NET_WM_ALLOWED_ACTIONS"))
        found = re.search(r"window id # (0x[0-9a-f]+)", desktop.xprop(window, "WM_TRANSIENT_FOR"))
        self.transient_for = int(found.group(1), 16) if found else None
        self.icons = _icons(desktop.run(["xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON",
                                         "32c", "_NET_WM_ICON"]))

    def has_function(self, f):
        """What the window allows: all functions when it names none."""
        return not (self.mwm_flags & MWM_HINTS_FUNCTIONS) or bool(self.functions & f)

    def has_decoration(self, d):
        return not (self.mwm_flags & MWM_HINTS_DECORATIONS) or bool(self.decorations & d)

    def fixed_size(self):
        return self.min_size is not None and self.min_size == self.max_size == self.size


def _size(text, which):
    found = re.search(rf"program specified {which} size: (\d+) by (\d+)", text)
    return (int(found.group(1)), int(found.group(2))) if found else None


def _atoms(text):
    return re.findall(r"_[A-Z_]+(?=,|$|\s)", text.split("=", 1)[1]) if "=" in text else []


def _icons(text):
    """The images of _NET_WM_ICON: {(width, height): number of pixels that are not transparent}."""
    if "=" not in text:
        return {}
    values = [int(v) for v in re.findall(r"\d+", text.split("=", 1)[1])]
    icons, i = {}, 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        pixels = values[i + 2:i + 2 + w * h]
        icons[(w, h)] = sum(1 for p in pixels if p >> 24)
        i += 2 + w * h
    return icons
