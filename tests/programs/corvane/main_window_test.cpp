// The main window as first shown, its keyboard and its text box.
#include <string>

#include "corvane_fixture.h"
#include "dialog_resource.h"

namespace {

// The style is compared whole, so any bit the program adds to or drops from the template fails the
// test. The extended style is checked only for WS_EX_APPWINDOW.
TEST_F(CorvaneMain, FirstShownAsTheTemplateSays) {
  HWND h = Main();
  programs::DialogResource t = programs::LoadDialogResource(IDD_CORVANE_DIALOG);
  ASSERT_FALSE(t.items.empty());
  EXPECT_EQ(programs::TextOf(h), t.title);
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE)), t.style);
  EXPECT_TRUE(GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_EQ(GetWindow(h, GW_OWNER), nullptr);
  programs::ExpectClientAsTemplate(h, t);
  // The focused push button carries the default emphasis.
  programs::ExpectControlsAsTemplate(h, t, [](HWND c, const programs::TemplateItem&) -> DWORD {
    return c == GetFocus() ? BS_DEFPUSHBUTTON : 0;
  });
}

TEST_F(CorvaneMain, StartsEmptyCentredWithFocusOnPopup1) {
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"");
  EXPECT_EQ(GetFocus(), Item(IDC_POPUP1));
  EXPECT_EQ(GetActiveWindow(), Main());
  RECT work, r;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(Main(), &r);
  LONG w = r.right - r.left, h = r.bottom - r.top;
  // The window is centred at the midpoint of the work area less half its size, with integer
  // halves: a work area from 0 to 1920 and a 401-wide window give 960 - 200 = 760.
  EXPECT_EQ(r.left, (work.left + work.right) / 2 - w / 2);
  EXPECT_EQ(r.top, (work.top + work.bottom) / 2 - h / 2);
}

TEST_F(CorvaneMain, WindowIconsAreTheApplicationIcon) {
  HICON icon = dlg->Icon();
  ASSERT_NE(icon, nullptr);
  // LoadIconW returns the same shared handle on every load of a resource, so equal handles show
  // that the dialog took its icon from that resource.
  EXPECT_EQ(icon, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)));
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Main(), WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Main(), WM_GETICON, ICON_SMALL, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Main(), WM_QUERYDRAGICON, 0, 0)), icon);
}

TEST_F(CorvaneMain, TabAndShiftTabGoRoundTheTemplatesTabStops) {
  programs::ExpectTabOrder(programs::TabStops(programs::LoadDialogResource(IDD_CORVANE_DIALOG)));
}

TEST_F(CorvaneMain, StartChangesNothing) {
  SetDlgItemTextW(Main(), IDC_MAIN_TEXT, u"kept");
  HWND front = GetTopWindow(nullptr);
  // The button is clicked three times and pressed three times. The checks that follow show it had
  // no effect: the same front window, no popup, the dialog not ended and every text unchanged.
  for (int i = 0; i < 3; ++i) Click(IDC_START);
  EXPECT_EQ(GetFocus(), Item(IDC_START));
  for (int i = 0; i < 3; ++i) programs::PressKey(VK_SPACE);
  EXPECT_EQ(GetFocus(), Item(IDC_START));
  EXPECT_EQ(GetTopWindow(nullptr), front);
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(IsWindowVisible(Main()));
  EXPECT_EQ(dlg->m_nModalResult, -1);  // not ended
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"kept");
  for (const programs::TemplateItem& it : programs::LoadDialogResource(IDD_CORVANE_DIALOG).items)
    if (it.id != IDC_MAIN_TEXT) EXPECT_EQ(Text(it.id), it.text);
}

TEST_F(CorvaneMain, EnterInTheTextBoxEndsWithOkAndInsertsNoLineBreak) {
  SetFocus(Item(IDC_MAIN_TEXT));
  programs::Type(u"typed");
  programs::PressKey(VK_RETURN);
  // Enter ends the modeless dialog by hiding it, not destroying it, so its text can still be read.
  EXPECT_EQ(dlg->m_nModalResult, IDOK);
  EXPECT_FALSE(IsWindowVisible(Main()));
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"typed");
}

// Only plain Enter is the dialog's: Ctrl+Enter breaks the line, and the typed
// text stays.
TEST_F(CorvaneMain, CtrlEnterInTheTextBoxBreaksTheLine) {
  SetFocus(Item(IDC_MAIN_TEXT));
  programs::Type(u"one");
  // The third argument holds Ctrl down while the key is pressed.
  programs::PressKey(VK_RETURN, false, true);
  programs::Type(u"two");
  EXPECT_EQ(dlg->m_nModalResult, -1);
  EXPECT_TRUE(IsWindowVisible(Main()));
  // The edit control stores the line break as a carriage return and a line feed.
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"one\r\ntwo");
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(dlg->m_nModalResult, IDOK);
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"one\r\ntwo");
}

// Escape and Ctrl+Break end the dialog with IDCANCEL, in the text box (through
// the framework's PreTranslateMessage) and on a button (the dialog manager).
TEST_F(CorvaneMain, EscapeAndCtrlBreakEndWithCancel) {
  struct Case {
    int focus;
    UINT vk;
    bool ctrl;
  } cases[] = {
      {IDC_MAIN_TEXT, VK_ESCAPE, false},
      {IDC_MAIN_TEXT, VK_CANCEL, true},
      {IDC_POPUP1, VK_ESCAPE, false},
      {IDC_START, VK_ESCAPE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("control " + std::to_string(c.focus) + " key " + std::to_string(c.vk));
    // Each case ends the dialog, so a fresh one is built before each key.
    TearDown();
    SetUp();
    SetFocus(Item(c.focus));
    // Ctrl+Break reaches the window as VK_CANCEL with Ctrl down.
    programs::PressKey(c.vk, false, c.ctrl);
    EXPECT_EQ(dlg->m_nModalResult, IDCANCEL);
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(Text(IDC_MAIN_TEXT), u"");
  }
}

// Whatever is typed is safe. The program reads messages in the code page
// (1252): its characters arrive as typed, others as '?', and a very long line
// stays one line.
TEST_F(CorvaneMain, AnyTextIsSafeAndLongLinesDoNotWrap) {
  struct Case {
    std::u16string typed, shown;
  } cases[] = {
      {u"Bonjour \u00e9t\u00e9 \u20ac \u0153 \u2019", u"Bonjour \u00e9t\u00e9 \u20ac \u0153 \u2019"},
      {u"\u65e5\u672c \U0001F600 \u05e9", u"?? ?? ?"},
      {u"<&>\"'%s%n\\", u"<&>\"'%s%n\\"},
      {std::u16string(1000, u'x'), std::u16string(1000, u'x')},
  };
  SetFocus(Item(IDC_MAIN_TEXT));
  for (const Case& c : cases) {
    // The box is emptied before each case so that one case's text does not prefix the next.
    SetDlgItemTextW(Main(), IDC_MAIN_TEXT, u"");
    programs::Type(c.typed);
    EXPECT_EQ(Text(IDC_MAIN_TEXT), c.shown);
    // The count is one line every time: the 1000 x's do not wrap, and no case inserts a line
    // break.
    EXPECT_EQ(SendMessageW(Item(IDC_MAIN_TEXT), EM_GETLINECOUNT, 0, 0), 1);
  }
  EXPECT_TRUE(IsWindowVisible(Main()));
  EXPECT_EQ(GetFocus(), Item(IDC_MAIN_TEXT));
  EXPECT_EQ(dlg->m_nModalResult, -1);
}

}  // namespace
