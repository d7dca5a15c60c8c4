"""Editing in the programs' edits and the country combo box, with real keys
and the mouse: what the dialog leaves to a control, the edit's own menu,
words and selections, and the open drop-down list.
"""

import pyatspi

from session import ProgramTest, screenshot_path
import pixels

def lines(text):
    return text.split("\n")


class EditingTest(ProgramTest):
    def shown(self, p):
        """The program's mapped X windows, menus included (they have no title)."""
        out = self.d.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(p.run.pid), "--class", "."],
                         check=False)
        return set(int(x) for x in out.split())

    def wait_menu(self, p, before):
        """The menu window that opened (Qt keeps popups off the accessibility
        bus's list of windows, so it is found on the X server)."""
        return self.wait("the edit's context menu", lambda: max(self.shown(p) - before, default=None))

    def wait_menu_closed(self, p, menu):
        self.wait("the menu closed", lambda: menu not in self.shown(p))

    def selection(self, acc):
        t = acc.queryText()
        return t.getSelection(0)[:2] if t.getNSelections() else (t.caretOffset, t.caretOffset)


class CorvaneEditing(EditingTest):
    program = "CORVANE"
    title = "Application Corvane"

    def in_text_box(self, p):
        p.click("1002")
        p.wait_focus("1002")

    def test_ctrl_enter_breaks_the_line_and_plain_enter_ends(self):
        p = self.start()
        self.in_text_box(p)
        self.d.type("one")
        self.d.key("ctrl+Return")
        self.d.type("two")
        p.wait_text("1002", "one\ntwo")
        self.assertTrue(p.run.running())
        self.d.key("Return")
        self.assertEqual(p.wait_exit(), 13)

    def test_ctrl_enter_in_a_popup_keeps_it_and_its_box_keeps_to_its_lines(self):
        p = self.start()
        p.click("1000")
        xid = self.wait("a 'Popup 1'", lambda: max(p.visible_windows("Popup 1"), default=None))
        popup = self.wait("'Popup 1' on the bus", lambda: next(
            (w for w in p.a.windows(p.app) if w.name == "Popup 1" and "active" in p.a.states(w)), None))
        edit = p.a.controls(popup)["1004"]
        self.d.click(*p.a.center(edit))
        self.wait("the focus in the popup's text", lambda: p.a.focused_id(popup) == "1004")
        self.d.key("ctrl+End")
        for _ in range(8):
            self.d.key("ctrl+Return")
            self.d.type("x")
        # The box shows a few lines; no line goes below the last one it shows.
        self.wait("the typing handled", lambda: len(lines(p.a.text(edit))) > 1)
        self.d.key("ctrl+End")
        shown = lines(p.a.text(edit))
        self.assertLess(len(shown), 8, shown)
        self.assertIn(xid, p.visible_windows("Popup 1"))
        self.screenshot("edit-popup-lines", xid)

    def test_context_menu_by_mouse_and_keyboard(self):
        # The items' states show in what their access keys do: a disabled
        # item's key leaves the menu open and the text as it was.
        p = self.start()
        self.in_text_box(p)
        self.d.type("alpha beta gamma")
        p.wait_text("1002", "alpha beta gamma")
        box = p.control("1002")
        before = self.shown(p)
        x, y, w, h = p.a.extents(box)
        self.d.click(x + w // 2, y + h // 2, button=3)
        menu = self.wait_menu(p, before)
        self.screenshot("edit-context-menu")
        self.d.key("t", "c", "d")  # Cut, Copy, Delete: nothing is selected
        self.assertIn(menu, self.shown(p))
        self.assertEqual(p.text("1002"), "alpha beta gamma")
        self.d.key("a")  # Select All
        self.wait_menu_closed(p, menu)
        self.wait("all selected", lambda: self.selection(box) == (0, 16))

        self.d.key("shift+F10")
        menu = self.wait_menu(p, before)
        self.screenshot("edit-context-menu-selected")
        self.d.key("t")  # Cut
        self.wait_menu_closed(p, menu)
        p.wait_text("1002", "")
        self.d.key("shift+F10")
        menu = self.wait_menu(p, before)
        self.d.key("p")  # Paste: what was cut
        p.wait_text("1002", "alpha beta gamma")
        self.d.key("ctrl+z")
        p.wait_text("1002", "")
        self.d.key("ctrl+z")
        p.wait_text("1002", "alpha beta gamma")
        self.d.key("alt+BackSpace")
        p.wait_text("1002", "")
        self.d.key("alt+BackSpace")
        p.wait_text("1002", "alpha beta gamma")
        self.assertTrue(p.run.running())

    def test_double_click_selects_a_word_and_the_selection_hides_without_the_focus(self):
        p = self.start()
        self.in_text_box(p)
        self.d.type("alpha beta gamma")
        box = p.control("1002")
        p.wait_text("1002", "alpha beta gamma")
        t = box.queryText()
        bx, by, bw, bh = t.getCharacterExtents(7, pyatspi.DESKTOP_COORDS)
        self.d.xdotool("mousemove", bx + bw // 2, by + bh // 2, "click", "--repeat", "2", "--delay", "60", "1")
        self.wait("beta selected", lambda: self.selection(box) == (6, 10))
        focused = self.d.screenshot(screenshot_path("edit-word-selected"))
        x, y, w, h = p.a.extents(box)
        highlight = lambda shot: pixels.Box(shot, (x + 2, y + 2, w - 4, h - 4)).count(pixels.is_blue)
        self.assertGreater(highlight(focused), 20)
        self.d.key("Tab")
        p.wait_focus("1003")
        unfocused = self.d.screenshot(screenshot_path("edit-selection-hidden"))
        self.assertEqual(highlight(unfocused), 0)
        self.assertEqual(self.selection(box), (6, 10))  # kept, only not drawn


class MireldaCountry(EditingTest):
    program = "MIRELDA"
    title = "Mirelda"

    def open_list(self, p):
        self.d.key("F4")
        self.wait("the list open", lambda: any(
            p.a.role(a) == "list" and "showing" in p.a.states(a) for w in p.a.windows(p.app) for a in p.a.walk(w)))

    def test_the_open_list_and_the_field(self):
        p = self.start()
        p.click("1027")
        p.wait_focus("1027")
        self.d.type("Fr")
        p.wait_text("1027", "Fr")
        self.open_list(p)
        self.screenshot("combo-open-typed")
        self.d.key("Return")
        p.wait_text("1027", "France")

        self.open_list(p)
        self.d.key("Up")
        p.wait_text("1027", " UK")
        self.d.key("Up")
        p.wait_text("1027", " Spain")
        self.screenshot("combo-open-arrowed")
        self.d.key("Tab")
        p.wait_focus("1030")
        self.assertEqual(p.text("1027"), " Spain")
