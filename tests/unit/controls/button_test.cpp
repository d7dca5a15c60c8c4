/*
 * Tests the Button class through messages and posted mouse and key input on controls made by the
 * ctltest fixture: radio groups, check states after clicks, focus, dialog codes, the default
 * style, group-box hit testing and text. Notifications sent to the parent are read back per
 * control id through ctltest::Codes.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

TEST(Button, AutoRadioButtonsAreExclusiveWithinTheirGroupOnly) {
  Scope s;
  // A group opened by a label runs up to the next WS_GROUP; other controls in
  // it (an edit, a check box) are not radio buttons and keep their state.
  Control(s.parent, u"Static", WS_GROUP, 100, u"Age :");
  HWND edit = Control(s.parent, u"Edit", WS_TABSTOP, 101);
  HWND r[4];
  // The four radio buttons carry no WS_GROUP, so they belong to the group the Age label opens,
  // which ends at the Next label.
  for (int i = 0; i < 4; ++i) r[i] = Control(s.parent, u"Button", BS_AUTORADIOBUTTON, 10 + i, u"r");
  HWND check = Control(s.parent, u"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 20, u"c");
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  Control(s.parent, u"Static", WS_GROUP, 102, u"Next :");
  HWND other = Control(s.parent, u"Button", BS_AUTORADIOBUTTON, 30, u"o");
  SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);

  struct Step {
    int click;
    UINT expect[4];
  } steps[] = {{1, {0, 1, 0, 0}}, {3, {0, 0, 0, 1}}, {0, {1, 0, 0, 0}}, {0, {1, 0, 0, 0}}, {2, {0, 0, 1, 0}}};
  for (const Step& st : steps) {
    SendMessageW(r[st.click], BM_CLICK, 0, 0);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(SendMessageW(r[i], BM_GETCHECK, 0, 0), static_cast<LRESULT>(st.expect[i])) << "after click " << st.click;
  }
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(IsWindow(edit));
  // Each click told the parent, and the clicked button took the focus.
  EXPECT_EQ(ctltest::Codes(12), std::vector<int>{BN_CLICKED});
  EXPECT_EQ(GetFocus(), r[2]);
  // The checked radio button is its group's tab stop.
  EXPECT_TRUE(GetWindowLongW(r[2], GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongW(r[0], GWL_STYLE) & WS_TABSTOP);
}

TEST(Button, ClicksChangeTheAutomaticKindsOnly) {
  struct Case {
    DWORD style;
    // The checks after three successive clicks: auto kinds cycle, BS_AUTO3STATE through checked,
    // indeterminate and unchecked; manual kinds stay unchecked, yet each click still notifies.
    UINT afterClicks[3];
  } cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_RADIOBUTTON, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_PUSHBUTTON, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
  };
  for (const Case& c : cases) {
    Scope s;
    HWND b = Control(s.parent, u"Button", c.style | WS_TABSTOP, 7, u"b");
    for (UINT expect : c.afterClicks) {
      SendMessageW(b, BM_CLICK, 0, 0);
      EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(expect)) << "style " << c.style;
    }
    EXPECT_EQ(ctltest::Codes(7), std::vector<int>(3, BN_CLICKED)) << "style " << c.style;
  }
}

TEST(Button, MouseAndSpaceClickAndTakeTheFocus) {
  Scope s;
  HWND push = Control(s.parent, u"Button", BS_PUSHBUTTON | WS_TABSTOP, 1, u"Push", 10, 10);
  HWND box = Control(s.parent, u"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 2, u"Check", 10, 50);
  ctltest::PostClick(box, 6, 12);
  EXPECT_EQ(GetFocus(), box);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  ctltest::PostClick(push, 30, 12);
  EXPECT_EQ(GetFocus(), push);
  ctltest::PostKey(push, VK_SPACE);
  // The push button got two clicks, one from the mouse and one from Space.
  EXPECT_EQ(ctltest::Codes(1), (std::vector<int>{BN_CLICKED, BN_CLICKED}));
  EXPECT_EQ(ctltest::Codes(2), std::vector<int>{BN_CLICKED});
  // Enter is the dialog manager's, not the button's.
  ctltest::PostKey(push, VK_RETURN);
  // Still two after Enter: the button sent no notice for it.
  EXPECT_EQ(ctltest::Codes(1).size(), 2u);
}

TEST(Button, AButtonMayBeDestroyedByItsOwnClick) {
  Scope s;
  HWND close = Control(s.parent, u"Button", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, u"Close");
  // The handler destroys the button inside its own click notification, so the click must finish
  // with its window gone and still be recorded once.
  ctltest::OnCommand() = [](HWND parent, int id, int code) {
    if (id == IDOK && code == BN_CLICKED) DestroyWindow(GetDlgItem(parent, IDOK));
  };
  ctltest::PostClick(close, 20, 10);
  EXPECT_FALSE(IsWindow(close));
  EXPECT_EQ(ctltest::Codes(IDOK), std::vector<int>{BN_CLICKED});
}

TEST(Button, DialogCodesAndTheDefaultStyle) {
  Scope s;
  struct Case {
    DWORD style;
    LRESULT code;
  } cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},  {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON}, {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},                       {BS_CHECKBOX, DLGC_BUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
  };
  for (const Case& c : cases) {
    HWND b = Control(s.parent, u"Button", c.style, 5, u"x");
    EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), c.code) << "style " << c.style;
    DestroyWindow(b);
  }
  // The dialog manager moves the default emphasis with BM_SETSTYLE.
  HWND b = Control(s.parent, u"Button", BS_PUSHBUTTON | WS_TABSTOP, 6, u"x");
  // TRUE in lParam asks for a redraw; only the type bits change, WS_TABSTOP is kept.
  SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongW(b, GWL_STYLE) & (BS_TYPEMASK | WS_TABSTOP), BS_DEFPUSHBUTTON | WS_TABSTOP);
  SendMessageW(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST(Button, GroupBoxesLetTheMouseThrough) {
  Scope s;
  HWND g = Control(s.parent, u"Button", BS_GROUPBOX, 9, u"Age", 0, 0, 200, 100);
  // HTTRANSPARENT hands the hit to the window beneath, so the click at 50,50 gives the group box
  // no notice and no focus.
  EXPECT_EQ(SendMessageW(g, WM_NCHITTEST, 0, MAKELPARAM(5, 5)), HTTRANSPARENT);
  ctltest::PostClick(g, 50, 50);
  EXPECT_TRUE(ctltest::Codes(9).empty());
  EXPECT_NE(GetFocus(), g);
}

TEST(Button, TextIsKeptAsGiven) {
  Scope s;
  HWND b = Control(s.parent, u"Button", BS_PUSHBUTTON, 3, u"&Search");
  EXPECT_EQ(ctltest::TextOf(b), u"&Search");
  SetWindowTextW(b, u"Popup 1 \u00E9\U0001F600");
  EXPECT_EQ(ctltest::TextOf(b), u"Popup 1 \u00E9\U0001F600");
}

}  // namespace
