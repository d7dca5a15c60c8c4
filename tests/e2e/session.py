"""What the test modules share: the running desktop, and a test case that
starts a program on it and reads it back.

Every program run gets a fresh, empty HOME and XDG folders; when the test
ends, the program is ended if it still runs and the test fails if the run
left anything in them.
"""

import os
import re
import time
import unittest

import desktop as desktop_module
from desktop import Run, Timeout
import wmhints

_desktop = None
_out = None


def begin(d, out):
    global _desktop, _out
    _desktop, _out = d, out


def end():
    global _desktop
    _desktop = None


def screenshot_path(name):
    return os.path.join(_out, "screenshots", name + ".png")


class Program:
    """A running program and its window, on the screen and on the bus."""

    def __init__(self, test, run, title):
        import access  # after the desktop has started: pyatspi binds its bus then
        self.a = access
        self.test = test
        self.d = test.d
        self.run = run
        self.title = title
        self.xid = self.newest_window(title)
        self.app = access.application(run.pid)
        self.window = access.window(self.app, title)
        self.controls = access.controls(self.window)
        test.assertTrue(self.controls, "no control has an AccessibleId: is winapi::qt::InstallAccessibility() "
                        "called when the QApplication is made?")
        test.wait(f"{title!r} to be the active window", lambda: self.d.active_window() == self.xid)

    def control(self, cid):
        return self.controls[str(cid)]

    def text(self, cid):
        return self.a.text(self.control(cid))

    def states(self, cid):
        return self.a.states(self.control(cid))

    def focused(self):
        return self.a.focused_id(self.window)

    def wait_focus(self, cid):
        cid = str(cid)
        self.test.wait(f"the focus on control {cid}", lambda: self.focused() == cid)

    def wait_text(self, cid, expected):
        self.test.wait(f"control {cid} to show {expected!r}", lambda: self.text(cid) == expected)

    def wait_state(self, cid, state, present=True):
        self.test.wait(f"control {cid} {'in' if present else 'out of'} state {state!r}",
                       lambda: (state in self.states(cid)) == present)

    def click(self, cid):
        self.click_at(self.control(cid))

    def click_at(self, acc):
        self.d.click(*self.a.center(acc))

    def visible_windows(self, title):
        return self.run.windows("^" + re.escape(title) + "$")

    def newest_window(self, title):
        """The newest visible window of this program titled title, once shown."""
        found = self.test.wait(f"a visible window {title!r}", lambda: self.visible_windows(title))
        return max(found)

    def wait_exit(self, timeout=5.0):
        return self.run.wait_exit(timeout)


class ProgramTest(unittest.TestCase):
    """Base of the tests of one program: set `program` (the environment
    variable that names its executable) and `title` (its main window's)."""

    program = None
    title = None

    def setUp(self):
        self.d = _desktop
        self.assertIsNotNone(self.d, "the desktop is not running")

    def launch(self, variable=None, args=()):
        """Starts the program; it is ended, and its HOME checked, at the end."""
        exe = os.environ.get(variable or self.program)
        self.assertTrue(exe and os.access(exe, os.X_OK), f"{variable or self.program} names no executable")
        run = Run(self.d, exe, args, log_name=self.id().split(".", 1)[-1])
        self.addCleanup(self._finish, run)
        return run

    def start(self):
        """Starts the program and waits for its main window, active."""
        return Program(self, self.launch(), self.title)

    def _finish(self, run):
        run.close()
        self.assertEqual(run.changes(), [], "the program wrote under its HOME or XDG folders")

    def wait(self, what, probe, timeout=5.0):
        """wait_for, with a screenshot of the desktop when it times out."""
        try:
            return desktop_module.wait_for(what, probe, timeout)
        except Timeout:
            try:
                self.d.screenshot(screenshot_path("failed-" + self.id()))
            except Exception:
                pass
            raise

    def screenshot(self, name, window="root"):
        return self.d.screenshot(screenshot_path(name), window)

    def above(self, upper, lower):
        """Whether window upper is stacked above window lower."""
        stack = self.d.stacking()
        return upper in stack and lower in stack and stack.index(upper) > stack.index(lower)

    def click_close_box(self, xid):
        """Clicks the close button that openbox draws at the right end of
        the window's title bar."""
        fx, fy, fw, fh = self.d.frame(xid)
        top = self.d.cardinals(xid, "_NET_FRAME_EXTENTS")[2]
        self.d.click(fx + fw - 11, fy + top // 2)

    def assert_exit_codes(self, cases, first_focus):
        """Each case starts the program, acts once its first control has the
        focus, and expects the process to end with that exit code."""
        for what, act, code in cases:
            with self.subTest(what):
                p = self.start()
                try:
                    p.wait_focus(first_focus)
                    act(p)
                    self.assertEqual(p.wait_exit(), code)
                finally:
                    p.run.close()

    def assert_shows_nothing_and_ends_with_0(self, variable):
        run = self.launch(variable)
        seen = []
        deadline = time.monotonic() + 5
        while run.running() and time.monotonic() < deadline:
            seen += run.windows(".*")
            time.sleep(0.02)
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(seen, [], "the program showed a window")

    def assert_main_window_hints(self, xid):
        """A main window: fixed size, a close box and no minimise or
        maximise box, a taskbar entry and the icon in each size."""
        h = wmhints.Hints(self.d, xid)
        self.assertTrue(h.fixed_size(), f"min {h.min_size}, max {h.max_size}, size {h.size}")
        self.assertTrue(h.has_function(wmhints.FUNC_CLOSE), "no close function")
        self.assertFalse(h.has_function(wmhints.FUNC_MINIMIZE | wmhints.FUNC_MAXIMIZE),
                         f"functions 0x{h.functions:x} allow minimise or maximise")
        self.assertTrue(h.has_decoration(wmhints.DECOR_TITLE))
        self.assertFalse(h.has_decoration(wmhints.DECOR_MINIMIZE | wmhints.DECOR_MAXIMIZE),
                         f"decorations 0x{h.decorations:x} ask for a minimise or maximise button")
        # What openbox made of it (it draws its buttons whatever the hints).
        self.assertIn("_NET_WM_ACTION_CLOSE", h.allowed)
        for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
            self.assertNotIn(action, h.allowed)
        self.assertEqual(h.types[:1], ["_NET_WM_WINDOW_TYPE_NORMAL"])
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", h.states)
        self.assertIsNone(h.transient_for)
        # The sizes of the icon group's bitmaps.
        for size in (16, 24, 32, 48):
            self.assertGreater(h.icons.get((size, size), 0), 0, f"no {size}x{size} icon in {sorted(h.icons)}")

    def assert_centred(self, xid):
        """The frame, as the window manager draws it around the window,
        centred on the work area. The platform centres its own frame, which
        differs from openbox's by a pixel or two on each side."""
        wx, wy, ww, wh = self.d.work_area()
        fx, fy, fw, fh = self.d.frame(xid)
        self.assertAlmostEqual(fx + fw / 2, wx + ww / 2, delta=4)
        self.assertAlmostEqual(fy + fh / 2, wy + wh / 2, delta=4)
