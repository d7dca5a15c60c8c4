"""Mirelda on a real desktop: what a user sees and does, from outside.

Input is real X input (xdotool); the form is read back through the
accessibility bus, by control id, and through the window's X properties.
"""

from session import ProgramTest
import wmhints

TITLE = "Mirelda"

# What an automation tool finds by id: role and name.
CONTROLS = {
    "1000": ("text", "Contract Id :"), "1001": ("push button", "Search"),
    "1002": ("text", "City :"), "1003": ("text", ""), "1004": ("text", ""),
    "1005": ("text", ""), "1006": ("text", ""), "1007": ("text", ""),
    "1008": ("radio button", "18-24 years"), "1009": ("radio button", "25-34 years"),
    "1010": ("radio button", "35-50 years"), "1011": ("radio button", "> 50 years"),
    "1012": ("check box", "Flat screen"), "1013": ("check box", "Game console"),
    "1014": ("check box", "NAS"), "1015": ("check box", "Internet box"),
    "1016": ("check box", "Sound bar"), "1017": ("check box", "Home Theater"),
    "1018": ("text", "Field 2 :"), "1019": ("text", "Field 3 :"), "1020": ("text", ""),
    "1021": ("push button", "Fill"), "1022": ("progress bar", ""), "1023": ("tree", ""),
    "1024": ("push button", "1"), "1025": ("push button", "2"), "1026": ("push button", "3"),
    "1027": ("combo box", ""),
}
DATE_PICKER = "1030"
LABELS = ["Contract Id :", "Name :", "Firstname", "Address :", "ZIP Code :", "City :",
          "Country :", "Field 1 :", "Field 2 :", "Field 3 :", "Birth date :"]
GROUPS = ["Contact profile", "Equipements", "Age", "Industry"]
EDITS = ["1000", "1002", "1003", "1004", "1005", "1006", "1007", "1018", "1019", "1020"]
BOXES = [str(i) for i in range(1008, 1018)]
IDENTITY = ["1002", "1003", "1004", "1005", "1006"]

TAB_ORDER = ["1000", "1001", "1002", "1003", "1004", "1005", "1006",
             "1012", "1013", "1014", "1015", "1016", "1017",
             "1007", "1018", "1019", "1020", "1021", "1023", "1024", "1027", "1030", "1025", "1026"]

COUNTRIES = [" Germany", " Italy", " Spain", " UK", "France"]
CATEGORIES = [f"Category {i}" for i in range(1, 6)]

# Into 1002 (beside "Firstname"), 1003 (beside "Name :"), address, ZIP code, city.
RECORD_1 = ["BASTRELLE", "Olvain", "12, Allée des pruniers", "78100", "Courbevoie"]
RECORD_5 = ["FENDRACK", "ALVO", "7 rue Alieru", "31000", "TOULOUSE"]
DEFAULT_RECORD = ["CARVELOT", "Lorvan", "134, rue d'oberkampf", "75180", "Paris"]


class MireldaTest(ProgramTest):
    program = "MIRELDA"
    title = TITLE

    def identity(self, p):
        return [p.text(c) for c in IDENTITY]

    def wait_identity(self, p, record):
        self.wait(f"the identity fields to show {record}", lambda: self.identity(p) == record)

    def progress(self, p):
        return p.a.value(p.control("1022"))

    def wait_progress(self, p, value):
        self.wait(f"the progress bar at {value}", lambda: self.progress(p) == value)

    def form_state(self, p):
        """Every text, check state and the bar's position: what a click that
        does nothing must leave as it was."""
        state = {c: p.text(c) for c in EDITS}
        state.update({c: "checked" in p.states(c) for c in BOXES})
        state["progress"] = self.progress(p)
        return state

    def focus_on(self, p, cid):
        """Puts the focus on a control with Tab from the contract id edit."""
        p.wait_focus("1000")
        for _ in range(TAB_ORDER.index(cid)):
            self.d.key("Tab")
        p.wait_focus(cid)


class FirstDisplay(MireldaTest):
    def test_the_form_as_it_opens(self):
        p = self.start()
        self.screenshot("mirelda-start")
        self.assertEqual(p.a.role(p.window), "dialog")
        p.wait_focus("1000")
        for cid, (role, name) in CONTROLS.items():
            with self.subTest(control=cid):
                acc = p.control(cid)
                self.assertEqual((p.a.role(acc), acc.name), (role, name))
                self.assertIn("showing", p.a.states(acc))
        self.assertTrue(p.text(DATE_PICKER), "the date picker shows no date")
        names = {acc.name for acc in p.a.walk(p.window) if p.a.role(acc) in ("label", "panel")}
        self.assertLessEqual(set(LABELS + GROUPS), names)

        self.assertEqual({c: p.text(c) for c in EDITS}, {c: "" for c in EDITS})
        self.assertEqual([c for c in BOXES if "checked" in p.states(c)], [])

        combo = p.control("1027")
        self.assertEqual(p.a.item_names(combo), COUNTRIES)
        self.assertEqual(p.text("1027"), "")
        self.assertEqual([a.name for a in p.a.walk(combo) if "selected" in p.a.states(a)], [])

        tree = p.control("1023")
        self.assertEqual(p.a.item_names(tree), CATEGORIES)
        cells = [a for a in p.a.walk(tree) if a.name in CATEGORIES]
        self.assertEqual([("expandable" in p.a.states(a), "expanded" in p.a.states(a)) for a in cells],
                         [(True, False)] * 5)

        bar = p.control("1022").queryValue()
        self.assertEqual((bar.minimumValue, bar.maximumValue, bar.currentValue), (1, 100, 1))

        self.assert_centred(p.xid)

    def test_window_manager_hints(self):
        p = self.start()
        self.assert_main_window_hints(p.xid)


class Keyboard(MireldaTest):
    def test_tab_order_seen_from_outside(self):
        p = self.start()
        p.wait_focus("1000")
        for cid in TAB_ORDER[1:] + TAB_ORDER[:1]:
            self.d.key("Tab")
            p.wait_focus(cid)
        self.d.key("shift+Tab")
        p.wait_focus(TAB_ORDER[-1])

    def test_enter_from_several_controls(self):
        p = self.start()
        # In the contract id edit: Enter is "Search".
        self.d.type("1")
        p.wait_text("1000", "1")
        self.d.key("Return")
        self.wait_identity(p, RECORD_1)

        # On "Fill": Enter is "Fill", not "Search" (which would now show
        # record 2).
        self.d.key("BackSpace")
        self.d.type("2")
        p.wait_text("1000", "2")
        p.click("1020")
        p.wait_focus("1020")
        self.d.type("50")
        p.wait_text("1020", "50")
        self.d.key("Tab")
        p.wait_focus("1021")
        self.d.key("Return")
        self.wait_progress(p, 50)
        self.assertEqual(self.identity(p), RECORD_1)

        # On "1": Enter changes nothing. The Tab after it shows that the
        # Enter has been handled.
        self.d.key("Tab", "Tab")
        p.wait_focus("1024")
        before = self.form_state(p)
        self.d.key("Return", "Tab")
        p.wait_focus("1027")
        self.assertEqual(self.form_state(p), before)
        self.assertTrue(p.run.running())

    def test_space_and_clicks_on_boxes_and_buttons(self):
        p = self.start()
        p.click("1008")
        p.wait_state("1008", "checked")
        p.click("1009")
        p.wait_state("1009", "checked")
        p.wait_state("1008", "checked", present=False)
        p.click("1012")
        p.click("1014")
        p.wait_state("1014", "checked")
        self.assertIn("checked", p.states("1012"))
        p.wait_focus("1014")
        self.d.key("space")
        p.wait_state("1014", "checked", present=False)
        self.assertIn("checked", p.states("1012"))

        before = self.form_state(p)
        for cid in ("1024", "1025", "1026"):
            p.click(cid)
            p.wait_focus(cid)
        self.assertEqual(self.form_state(p), before)
        self.assertEqual(len(p.visible_windows(TITLE)), 1)


class SearchAndFill(MireldaTest):
    def test_typed_and_clicked(self):
        p = self.start()
        for typed, record in ((" 5abc", RECORD_5), ("9", DEFAULT_RECORD)):
            with self.subTest(contract=typed):
                p.click("1000")
                p.wait_focus("1000")
                self.d.key("End", "shift+Home")
                self.d.type(typed)
                p.wait_text("1000", typed)
                p.click("1001")
                self.wait_identity(p, record)
                self.assertEqual(p.text("1000"), typed)
        p.click("1020")
        p.wait_focus("1020")
        self.d.type("150")
        p.wait_text("1020", "150")
        p.click("1021")
        self.wait_progress(p, 100)
        self.assertEqual(p.text("1020"), "150")
        self.screenshot("mirelda-search-fill", p.xid)


class Lists(MireldaTest):
    def dropped(self, p):
        return "expanded" in p.states("1027")

    def drop_down(self, p):
        x, y, w, h = p.a.extents(p.control("1027"))
        self.d.click(x + w - 6, y + h // 2)  # the arrow
        self.wait("the country list dropped down", lambda: self.dropped(p))

    def test_country_list_and_escape(self):
        p = self.start()
        self.drop_down(p)
        self.screenshot("mirelda-country-list")
        self.assertEqual(p.a.item_names(p.control("1027")), COUNTRIES)
        self.d.key("Escape")
        self.wait("the list closed", lambda: not self.dropped(p))
        self.assertTrue(p.run.running(), "the first Escape ended the program")

        # Choosing " Germany": Enter serves the open list, not "Search".
        self.drop_down(p)
        self.d.key("Down", "Return")
        self.wait("the list closed", lambda: not self.dropped(p))
        p.wait_text("1027", " Germany")
        self.assertEqual(self.identity(p), [""] * 5)

        self.d.key("Escape")
        self.assertEqual(p.wait_exit(), 27)

    def test_expanding_an_industry_category(self):
        p = self.start()
        tree = p.control("1023")
        first = next(a for a in p.a.walk(tree) if a.name == "Category 1")
        self.d.click(*p.a.center(first))
        p.wait_focus("1023")
        self.wait("Category 1 selected", lambda: "selected" in p.a.states(first))
        self.d.key("Right")
        self.wait("Category 1 expanded", lambda: "expanded" in p.a.states(first))
        self.assertEqual(p.a.item_names(tree), [
            "Category 1", "Agriculture, Forestry & Fishing", "Banking, Finance & Insurance",
            "Business Services", "Category 2", "Category 3", "Category 4", "Category 5"])
        self.screenshot("mirelda-tree", p.xid)


class Ending(MireldaTest):

    def test_exit_codes(self):
        cases = [
            ("Escape with text typed", lambda p: (self.d.type("12ab"), p.wait_text("1000", "12ab"),
                                                  self.d.key("Escape")), 27),
            ("Escape on Search", lambda p: (self.d.key("Tab"), p.wait_focus("1001"), self.d.key("Escape")), 27),
            ("Escape in the tree", lambda p: (self.focus_on(p, "1023"), self.d.key("Escape")), 27),
            ("Alt+F4", lambda p: self.d.key("alt+F4"), 2),
            ("the close box", lambda p: self.click_close_box(p.xid), 2),
        ]
        self.assert_exit_codes(cases, "1000")

    def test_f1_reports_that_help_is_missing(self):
        """The message box is owned by the form and modal for it: it stays
        in front and takes the keys, also after a click on the form, which
        takes no input and keeps its looks while the message is up."""
        p = self.start()
        p.wait_focus("1000")
        # The labels at the form's left, which the message does not cover.
        left = [name for name in LABELS if name != "Birth date :"]
        # (by role too: an edit takes the name of the label before it)
        labels = [a for a in p.a.walk(p.window) if a.name in left and p.a.role(a) == "label"]
        label_column = self.extents_of(p, labels)
        looks = self.d.pixels(*label_column)

        def message_box():
            return next((w for w in p.a.windows(p.app) if w.name == TITLE and "showing" in p.a.states(w)
                         and "Failed to launch help." in {a.name for a in p.a.walk(w)}), None)
        self.d.key("F1")
        box = self.wait("the help message", message_box)
        box_xid = self.wait("the message's window", lambda: max(set(p.visible_windows(TITLE)) - {p.xid}, default=None))
        self.screenshot("mirelda-help")
        hints = wmhints.Hints(self.d, box_xid)
        self.assertEqual(hints.transient_for, p.xid)
        self.assertEqual(hints.types[:1], ["_NET_WM_WINDOW_TYPE_DIALOG"])
        self.assertIn("_NET_WM_STATE_MODAL", hints.states)
        self.assert_centred(box_xid)
        self.assertNotIn("enabled", p.a.states(p.window), "the form takes input under the message")
        self.assertEqual(self.d.pixels(*label_column), looks, "the form's labels look disabled under the message")
        ok = p.a.controls(box)["1"]
        self.assertEqual(ok.name, "OK")
        self.assertIn("enabled", p.a.states(ok), "the message's OK button is disabled")

        x, y, w, h = label_column
        self.d.click(x + w // 2, y + h // 2)
        self.wait("the message active after a click on the form", lambda: self.d.active_window() == box_xid)
        self.assertTrue(self.above(box_xid, p.xid), "the click raised the form over the message")
        self.screenshot("mirelda-help-after-click")
        self.d.key("Return")
        self.wait("the message gone", lambda: message_box() is None)
        self.assertTrue(p.run.running())
        self.wait("the form enabled again", lambda: "enabled" in p.a.states(p.window))
        p.wait_focus("1000")

    def extents_of(self, p, objects):
        """The rectangle on the screen that holds all these accessible objects."""
        boxes = [p.a.extents(o) for o in objects]
        left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
        right, bottom = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
        return left, top, right - left, bottom - top

    def test_without_its_dialog_template_it_shows_nothing(self):
        self.assert_shows_nothing_and_ends_with_0("MIRELDA_NODIALOG")
