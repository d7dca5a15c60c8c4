"""How the controls look and what they report, on a real desktop: what only
a screenshot or the accessibility bus shows.

Screenshots are of the whole screen, so that the boxes that AT-SPI gives in
desktop coordinates are screenshot pixels.
"""

from session import ProgramTest, screenshot_path
import pixels


class ControlsTest(ProgramTest):
    def shot(self, name):
        return self.d.screenshot(screenshot_path(name))

    def box(self, p, acc, name):
        """The pixels of an accessible object's box in a new screenshot."""
        return pixels.Box(self.shot(name), p.a.extents(acc))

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
