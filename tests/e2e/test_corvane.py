"""Corvane on a real desktop: its main window and popups, from outside.

Input is real X input (xdotool); the windows are read back through the
accessibility bus, by control id, and through their X properties.
"""

from session import ProgramTest
import wmhints

TITLE = "Application Corvane"
CONTROLS = {
    "1000": ("push button", "Popup1"), "1001": ("push button", "Popup2"),
    "1002": ("text", ""), "1003": ("push button", "Start"),
}
TAB_ORDER = ["1000", "1001", "1002", "1003"]
POPUP_TEXT = {"Popup 1": "Datas de la Popup1", "Popup 2": "Datas de la Popup2"}
CLOSE, POPUP_EDIT = "1", "1004"


class CorvaneTest(ProgramTest):
    program = "CORVANE"
    title = TITLE

    def open_popup(self, p, button, title):
        """Opens a popup with a click on button; its X window and its
        accessible window, once shown with the focus on "Close"."""
        before = set(p.visible_windows(title))
        p.click(button)
        xid = self.wait(f"a new {title!r}", lambda: max(set(p.visible_windows(title)) - before, default=None))
        acc = self.popup_window(p, title)
        self.wait(f"the focus on Close in {title!r}", lambda: p.a.focused_id(acc) == CLOSE)
        return xid, acc

    def popup_window(self, p, title):
        """The active popup titled title on the accessibility bus."""
        return self.wait(f"{title!r} active on the bus", lambda: next(
            (w for w in p.a.windows(p.app) if w.name == title and "active" in p.a.states(w)), None))

    def managed(self, xid):
        return xid in self.d.stacking()


class FirstDisplay(CorvaneTest):
    def test_the_main_window_as_it_opens(self):
        p = self.start()
        self.screenshot("corvane-start")
        self.assertEqual(p.a.role(p.window), "dialog")
        p.wait_focus("1000")
        for cid, (role, name) in CONTROLS.items():
            with self.subTest(control=cid):
                self.assertEqual((p.a.role(p.control(cid)), p.control(cid).name), (role, name))
        self.assertEqual(p.text("1002"), "")
        self.assert_centred(p.xid)

    def test_window_manager_hints(self):
        p = self.start()
        self.assert_main_window_hints(p.xid)

        xid, _ = self.open_popup(p, "1000", "Popup 1")
        popup = wmhints.Hints(self.d, xid)
        self.assertEqual(popup.types[:1], ["_NET_WM_WINDOW_TYPE_UTILITY"])
        self.assertEqual(popup.transient_for, p.xid)
        self.assertTrue(popup.fixed_size(), f"min {popup.min_size}, max {popup.max_size}, size {popup.size}")
        # No close, minimise or maximise function: window managers that
        # follow these hints draw no such button.
        self.assertFalse(popup.has_function(wmhints.FUNC_CLOSE | wmhints.FUNC_MINIMIZE | wmhints.FUNC_MAXIMIZE),
                         f"the popup's functions 0x{popup.functions:x} offer a close, minimise or maximise box")
        for state in ("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
            self.assertIn(state, popup.states)


class Keyboard(CorvaneTest):
    def test_tab_order_seen_from_outside(self):
        p = self.start()
        p.wait_focus("1000")
        for cid in TAB_ORDER[1:] + TAB_ORDER[:1]:
            self.d.key("Tab")
            p.wait_focus(cid)
        for cid in reversed(TAB_ORDER):
            self.d.key("shift+Tab")
            p.wait_focus(cid)

    def test_start_changes_nothing(self):
        p = self.start()
        for _ in range(3):
            p.click("1003")
        p.wait_focus("1003")
        self.d.key("space", "Tab")  # the Tab shows that the Space has been handled
        p.wait_focus("1000")
        self.assertEqual(p.run.windows(".*"), [p.xid])
        self.assertEqual(p.text("1002"), "")


class Popups(CorvaneTest):
    def test_opening_stacking_and_closing(self):
        p = self.start()
        p.wait_focus("1000")
        # Space on the focused "Popup1" opens a popup, as a click does.
        self.d.key("space")
        first = self.wait("a 'Popup 1'", lambda: max(p.visible_windows("Popup 1"), default=None))
        acc = self.popup_window(p, "Popup 1")
        self.wait("the focus on Close", lambda: p.a.focused_id(acc) == CLOSE)
        self.assertEqual(p.a.text(p.a.controls(acc)[POPUP_EDIT]), POPUP_TEXT["Popup 1"])
        self.assertTrue(self.above(first, p.xid))

        self.assert_centred(first)
        second, _ = self.open_popup(p, "1000", "Popup 1")
        self.assertEqual(self.d.frame(second), self.d.frame(first))
        self.assertTrue(self.above(second, first))
        third, acc3 = self.open_popup(p, "1001", "Popup 2")
        self.assertEqual(p.a.text(p.a.controls(acc3)[POPUP_EDIT]), POPUP_TEXT["Popup 2"])
        self.screenshot("corvane-popups")

        # The main window comes forward when clicked, but never above a popup.
        # The popups lie over the middle of the main window: "Start" is
        # clicked near its top left corner, which none of them covers.
        x, y, w, h = p.a.extents(p.control("1003"))
        self.d.click(x + 6, y + 6)
        self.wait("the main window active", lambda: self.d.active_window() == p.xid)
        for popup in (first, second, third):
            self.assertTrue(self.above(popup, p.xid), f"the main window covers popup {popup:#x}")

        # Enter in a popup destroys it, wherever its focus is; the others stay.
        self.d.xdotool("windowactivate", third)
        self.wait("'Popup 2' active", lambda: self.d.active_window() == third)
        self.d.key("Return")
        self.wait("'Popup 2' destroyed", lambda: not self.managed(third))
        self.d.xdotool("windowactivate", second)
        acc2 = self.popup_window(p, "Popup 1")
        edit = p.a.controls(acc2)[POPUP_EDIT]
        self.d.click(*p.a.center(edit))
        self.wait("the focus in the popup's text", lambda: p.a.focused_id(acc2) == POPUP_EDIT)
        self.d.key("End")
        self.d.type("xyz")
        self.wait("the typed text", lambda: p.a.text(edit) == POPUP_TEXT["Popup 1"] + "xyz")
        self.d.key("Return")
        self.wait("the second 'Popup 1' destroyed", lambda: not self.managed(second))
        self.assertTrue(self.managed(first) and self.managed(p.xid))

        # A click on "Close" destroys the last one; the main window stays.
        acc1 = p.a.window(p.app, "Popup 1")  # the one still shown
        p.click_at(p.a.controls(acc1)[CLOSE])
        self.wait("the first 'Popup 1' destroyed", lambda: not self.managed(first))
        self.assertTrue(self.managed(p.xid))
        self.assertTrue(p.run.running())

    def test_escape_hides_a_popup_for_good(self):
        p = self.start()
        first, acc = self.open_popup(p, "1000", "Popup 1")
        self.d.key("Escape")
        self.wait("the popup hidden", lambda: first not in p.visible_windows("Popup 1"))
        self.assertTrue(p.run.running())
        # A new click opens a new popup with the fixed text; the hidden one
        # stays hidden.
        second, acc2 = self.open_popup(p, "1000", "Popup 1")
        self.assertNotEqual(second, first)
        self.assertEqual(p.visible_windows("Popup 1"), [second])
        self.assertEqual(p.a.text(p.a.controls(acc2)[POPUP_EDIT]), POPUP_TEXT["Popup 1"])

        # Ending the program with popups shown and hidden takes them all.
        self.d.xdotool("windowactivate", p.xid)
        self.wait("the main window active", lambda: self.d.active_window() == p.xid)
        self.d.key("Escape")
        self.assertEqual(p.wait_exit(), 27)
        self.assertEqual([w for w in (p.xid, first, second) if self.managed(w)], [])


class Ending(CorvaneTest):
    def in_text_box(self, p, typed=""):
        p.click("1002")
        p.wait_focus("1002")
        if typed:
            self.d.type(typed)
            p.wait_text("1002", typed)

    def test_exit_codes(self):
        long_line = "a line longer than the text box is wide, which scrolls sideways"
        cases = [
            ("Escape on Popup1", lambda p: self.d.key("Escape"), 27),
            ("Escape in the text box", lambda p: (self.in_text_box(p, "abc"), self.d.key("Escape")), 27),
            ("Ctrl+Break in the text box", lambda p: (self.in_text_box(p), self.d.key("ctrl+Pause")), 3),
            ("Enter in the text box", lambda p: (self.in_text_box(p, long_line), self.d.key("Return")), 13),
            ("Alt+F4", lambda p: self.d.key("alt+F4"), 2),
            ("the close box", lambda p: self.click_close_box(p.xid), 2),
        ]
        self.assert_exit_codes(cases, "1000")

    def test_without_its_dialog_template_it_shows_nothing(self):
        self.assert_shows_nothing_and_ends_with_0("CORVANE_NODIALOG")
