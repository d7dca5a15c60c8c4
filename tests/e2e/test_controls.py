"""How the controls look and what they report, on a real desktop: what only
a screenshot or the accessibility bus shows.

Screenshots are of the whole screen, so that the boxes that AT-SPI gives in
desktop coordinates are screenshot pixels.
"""

import datetime

from session import ProgramTest, screenshot_path
from test_mirelda import TAB_ORDER
import pixels


class ControlsTest(ProgramTest):
    def shot(self, name):
        return self.d.screenshot(screenshot_path(name))

    def box(self, p, acc, name):
        """The pixels of an accessible object's box in a new screenshot."""
        return pixels.Box(self.shot(name), p.a.extents(acc))

    def blacks(self, shot, p, cid, inset=0):
        """How many black pixels a control's box holds."""
        x, y, w, h = p.a.extents(p.control(cid))
        return pixels.Box(shot, (x + inset, y + inset, w - 2 * inset, h - 2 * inset)).count(pixels.is_black)

    def framed(self, shot, p, acc):
        """The share of a box's outermost pixels that are black."""
        x, y, w, h = p.a.extents(acc)
        box = pixels.Box(shot, (x, y, w, h))
        edge = lambda px, py: px in (x, x + w - 1) or py in (y, y + h - 1)
        return box.count(pixels.is_black, edge) / max(1, sum(box.histogram(edge).values()))

    def assert_focus_rectangle(self, before, after, p, cid):
        """After shows a dotted rectangle in the control that before lacks:
        about every other pixel of a rectangle's outline turned black."""
        x, y, w, h = p.a.extents(p.control(cid))
        gained = self.blacks(after, p, cid) - self.blacks(before, p, cid)
        self.assertGreater(gained, min(w, 3 * h) // 2, f"no focus rectangle in control {cid}")

    def double_click(self, x, y):
        self.d.xdotool("mousemove", int(x), int(y), "click", "--repeat", "2", "--delay", "60", "1")


class MireldaControls(ControlsTest):
    program = "MIRELDA"
    title = "Mirelda"

    def test_tree_highlights_the_text_while_it_has_the_focus(self):
        p = self.start()
        tree = p.control("1023")
        first = next(a for a in p.a.walk(tree) if a.name == "Category 1")
        x, y, w, h = p.a.extents(first)
        # A double click on a category opens it; the widest industry then
        # widens the column.
        self.double_click(x + 10, y + h // 2)
        p.wait_focus("1023")
        self.wait("Category 1 selected", lambda: "selected" in p.a.states(first))
        self.wait("Category 1 expanded", lambda: "expanded" in p.a.states(first))
        self.wait("Category 1 selected", lambda: "selected" in p.a.states(first))
        x, y, w, h = p.a.extents(first)
        row = (p.a.extents(tree)[0], y + 1, x + w - p.a.extents(tree)[0], h - 2)
        shot = pixels.Box(self.shot("controls-tree-focused"), row)
        highlight = shot.commonest(lambda px, py: x <= px < x + 4)
        self.assertTrue(pixels.is_blue(highlight), f"no highlight at the text's left: {highlight}")
        lit = shot.columns(lambda c: c == highlight)
        self.assertGreaterEqual(lit[0], x, "the highlight runs over the button and the lines")
        self.assertLess(lit[-1], x + w - 40, "the highlight runs past the text to the widest item")

        self.d.key("Tab")
        p.wait_focus("1024")
        shot = pixels.Box(self.shot("controls-tree-unfocused"), p.a.extents(tree))
        self.assertEqual(shot.count(lambda c: c == highlight), 0, "the selection shows without the focus")

        self.d.key("shift+Tab")
        p.wait_focus("1023")
        self.wait("the selection shown again",
                  lambda: pixels.Box(self.shot("controls-tree-refocused"), row).count(lambda c: c == highlight) > 0)
        self.double_click(x + 10, y + h // 2)
        self.wait("Category 1 closed", lambda: "expanded" not in p.a.states(first))

    def test_themed_progress_bar_is_green(self):
        p = self.start()
        p.click("1020")
        p.wait_focus("1020")
        self.d.type("50")
        p.click("1021")
        self.wait("the bar at 50", lambda: p.a.value(p.control("1022")) == 50)
        bar = self.box(p, p.control("1022"), "controls-progress")
        green = bar.columns(pixels.is_green)
        self.assertTrue(green, f"no green in the bar: {bar.histogram().most_common(4)}")
        self.assertAlmostEqual((green[-1] - bar.x) / bar.w, 0.5, delta=0.1)

    def test_date_picker_edits_field_by_field(self):
        p = self.start()
        p.wait_focus("1000")
        for _ in range(TAB_ORDER.index("1030")):
            self.d.key("Tab")
        p.wait_focus("1030")
        today = datetime.date.today()
        shown = lambda d: f"{d.month}/{d.day}/{d.year}"
        p.wait_text("1030", shown(today))
        self.d.key("Right", "Up")
        days = (datetime.date(today.year + today.month // 12, today.month % 12 + 1, 1) - datetime.timedelta(days=1)).day
        tomorrow = today.replace(day=today.day % days + 1)
        p.wait_text("1030", shown(tomorrow))
        # Only the day is highlighted: the month before it and the year after it are not.
        x, y, w, h = p.a.extents(p.control("1030"))
        field = pixels.Box(self.shot("controls-date-field"), (x + 3, y + 4, w - 6, h - 8))  # inside the frame
        lit = field.columns(pixels.is_blue)
        self.assertTrue(lit, "no field is highlighted")
        self.assertGreater(lit[0], field.x + 12)
        self.assertLess(lit[-1] - lit[0], field.w / 4)
        self.d.key("alt+Down")
        below = (field.x, field.y + field.h + 4, field.w, 12)  # the calendar's title bar
        self.wait("the calendar open",
                  lambda: pixels.Box(self.shot("controls-calendar"), below).count(pixels.is_blue) > field.w)
        self.d.key("Escape")
        p.wait_text("1030", shown(tomorrow))
        self.d.key("Escape")
        self.assertEqual(p.wait_exit(), 27)

    def test_focus_rectangles_once_the_keyboard_is_used(self):
        p = self.start()
        p.wait_focus("1000")
        p.click("1008")
        p.wait_focus("1008")
        clicked = self.shot("controls-mirelda-radio-clicked")
        p.click("1000")
        p.wait_focus("1000")
        plain = self.shot("controls-mirelda-mouse-only")
        # Only the mouse used so far: the focused radio button showed no rectangle.
        self.assertLess(abs(self.blacks(clicked, p, "1008") - self.blacks(plain, p, "1008")), 6)
        self.d.key("Tab")
        p.wait_focus("1001")
        self.assert_focus_rectangle(plain, self.shot("controls-mirelda-search"), p, "1001")
        # The checked radio button is its group's tab stop.
        for cid in ("1002", "1003", "1004", "1005", "1006", "1008"):
            self.d.key("Tab")
            p.wait_focus(cid)
        self.assert_focus_rectangle(plain, self.shot("controls-mirelda-radio"), p, "1008")
        self.d.key("Tab")
        p.wait_focus("1012")
        self.assert_focus_rectangle(plain, self.shot("controls-mirelda-check"), p, "1012")


class CorvaneControls(ControlsTest):
    program = "CORVANE"
    title = "Application Corvane"

    def test_default_push_button_frame_and_focus_rectangle(self):
        p = self.start()
        p.wait_focus("1000")
        start = self.shot("controls-corvane-start")
        self.assertGreater(self.framed(start, p, p.control("1000")), 0.9, "the default Popup1 has no black frame")
        self.assertLess(self.framed(start, p, p.control("1001")), 0.5)
        self.d.key("Tab")
        p.wait_focus("1001")
        tabbed = self.shot("controls-corvane-tab")
        self.assertGreater(self.framed(tabbed, p, p.control("1001")), 0.9, "the focused Popup2 has no black frame")
        self.assertLess(self.framed(tabbed, p, p.control("1000")), 0.5)
        self.assert_focus_rectangle(start, tabbed, p, "1001")

    def test_popup_close_and_message_box_ok_are_framed(self):
        p = self.start()
        p.wait_focus("1000")
        p.click("1000")
        xid = p.newest_window("Popup 1")
        popup = p.a.window(p.app, "Popup 1")
        close = p.a.controls(popup)["1"]
        self.wait("Close focused", lambda: "focused" in p.a.states(close))
        shot = self.shot("controls-corvane-popup")
        self.assertGreater(self.framed(shot, p, close), 0.9, "the popup's Close has no black frame")

        self.d.key("F1")

        def ok_button():
            box = next((w for w in p.a.windows(p.app) if w.name == "Corvane" and "showing" in p.a.states(w)), None)
            return box and p.a.controls(box).get("2") or box and p.a.controls(box).get("1")
        ok = self.wait("the help message", ok_button)
        self.wait("OK focused", lambda: "focused" in p.a.states(ok))
        shot = self.shot("controls-corvane-message")
        self.assertGreater(self.framed(shot, p, ok), 0.9, "the message box's OK has no black frame")
        self.d.key("Return")
        self.wait("the message gone", lambda: ok_button() is None)
        self.assertTrue(xid)


class MireldaAccess(ControlsTest):
    program = "MIRELDA"
    title = "Mirelda"

    def test_names_from_labels_and_focus_only_where_it_is(self):
        p = self.start()
        # Named by the static before each edit in the template's order.
        names = {cid: p.control(cid).name for cid in ("1000", "1002", "1003", "1018", "1019", "1020")}
        self.assertEqual(names, {"1000": "Contract Id :", "1002": "City :", "1003": "", "1018": "Field 2 :",
                                 "1019": "Field 3 :", "1020": ""})
        tree = p.control("1023")
        first = next(a for a in p.a.walk(tree) if a.name == "Category 1")
        x, y, w, h = p.a.extents(first)
        self.double_click(x + 10, y + h // 2)
        self.wait("Category 1 expanded", lambda: "expanded" in p.a.states(first))
        self.wait("Category 1 focused", lambda: "focused" in p.a.states(first))
        leaves = [a for a in p.a.walk(tree) if a.name == "Business Services"]
        self.assertEqual(len(leaves), 1)
        self.assertFalse({"expandable", "expanded"} & p.a.states(leaves[0]))

        # Choosing a country in the open list, then on to the date picker.
        self.d.key("Tab")
        p.wait_focus("1024")
        self.d.key("Tab")
        p.wait_focus("1027")
        self.d.key("alt+Down", "Down", "Return")
        p.wait_text("1027", " Germany")
        self.d.key("Tab")
        p.wait_focus("1030")
        focused = [(p.a.role(a), a.name) for a in p.a.walk(p.window) if "focused" in p.a.states(a)]
        self.assertEqual([r for r, _ in focused if r in ("tree item", "list item", "table cell")], [],
                         f"items that report the focus: {focused}")
        self.assertIn("selected", p.a.states(first))
