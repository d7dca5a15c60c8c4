// The popups: what a click opens, where, and what the keyboard does in them.
#include "corvane_fixture.h"
#include "dialog_resource.h"

namespace {

// What each kind of popup must show: the button that opens it, its window title and the text its
// edit box starts with.
struct Kind {
  int button;
  const char16_t* title;
  const char16_t* text;
};
const Kind kPopup1{IDC_POPUP1, u"Popup 1", u"Datas de la Popup1"};
const Kind kPopup2{IDC_POPUP2, u"Popup 2", u"Datas de la Popup2"};

RECT WindowRect(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r;
}

// Popup1 is clicked twice in a row, so a reused window instead of a new one would show up in the
// order of Popups().
TEST_F(CorvaneMain, EveryClickOpensANewPopupInFront) {
  const Kind clicks[] = {kPopup1, kPopup1, kPopup2, kPopup1, kPopup2};
  std::vector<HWND> opened;
  for (const Kind& k : clicks) {
    HWND p = Open(k.button);
    ASSERT_NE(p, nullptr);
    // Each new popup is inserted at the front to match the front-first order of OwnedWindows, so
    // the whole popup Z order is compared after each click.
    opened.insert(opened.begin(), p);  // front first
    EXPECT_EQ(Popups(), opened);
    EXPECT_EQ(programs::TextOf(p), k.title);
    EXPECT_EQ(PopupText(p), k.text);
    // Each new popup takes the focus on its Close button and becomes the active window.
    EXPECT_EQ(GetFocus(), GetDlgItem(p, IDOK));
    EXPECT_EQ(GetActiveWindow(), p);
  }
  // All of them in front of the main window, which stays as it was.
  EXPECT_EQ(GetWindow(opened.back(), GW_HWNDNEXT), Main());
  EXPECT_TRUE(IsWindowVisible(Main()));
  EXPECT_TRUE(IsWindowEnabled(Main()));
  EXPECT_EQ(dlg->m_nModalResult, -1);
}

TEST_F(CorvaneMain, PopupsAreOwnedToolWindowsCentredOnTheWorkArea) {
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  GetMonitorInfoW(MonitorFromWindow(Main(), MONITOR_DEFAULTTOPRIMARY), &mi);
  std::vector<HWND> popups{Open(IDC_POPUP1), Open(IDC_POPUP2), Open(IDC_POPUP1)};
  // The first popup's size is required of all three, so both templates must give windows of the
  // same size.
  RECT first = WindowRect(popups[0]);
  LONG w = first.right - first.left, h = first.bottom - first.top;
  programs::DialogResource t = programs::LoadDialogResource(IDD_POPUP1);
  // Only IDD_POPUP1 is read, and its style is required of every popup, Popup2's included.
  programs::ExpectClientAsTemplate(popups[0], t);
  for (HWND p : popups) {
    EXPECT_EQ(GetWindow(p, GW_OWNER), Main());
    // For a popup window GetParent returns the owner, so both calls name the main window.
    EXPECT_EQ(GetParent(p), Main());
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(p, GWL_STYLE)), t.style | WS_VISIBLE);
    DWORD ex = static_cast<DWORD>(GetWindowLongW(p, GWL_EXSTYLE));
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);
    RECT r = WindowRect(p);
    // Here the window is centred at the work area's left edge plus half the space left over. With
    // odd widths this rounds differently from the main window's formula: a work area from 0 to
    // 1920 and a width of 301 give (1920 - 301) / 2 = 809 here, but 960 - 150 = 810 there.
    EXPECT_EQ(r.left, mi.rcWork.left + (mi.rcWork.right - mi.rcWork.left - w) / 2);
    EXPECT_EQ(r.top, mi.rcWork.top + (mi.rcWork.bottom - mi.rcWork.top - h) / 2);
    EXPECT_EQ(r.right - r.left, w);
    EXPECT_EQ(r.bottom - r.top, h);
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(p, WM_GETICON, ICON_BIG, 0)), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(p, WM_GETICON, ICON_SMALL, 0)), icon);
  }
}

TEST_F(CorvaneMain, PopupControlsAsTheTemplateSays) {
  for (auto [button, id] : {std::pair{IDC_POPUP1, IDD_POPUP1}, std::pair{IDC_POPUP2, IDD_POPUP2}}) {
    SCOPED_TRACE("template " + std::to_string(id));
    HWND p = Open(button);
    programs::DialogResource t = programs::LoadDialogResource(static_cast<WORD>(id));
    EXPECT_EQ(programs::TextOf(p), t.title);
    // The edit's text is the popup's own, set at initialisation.
    programs::DialogResource shown = t;
    // Only the edit's text is replaced. Its style and place, and every other control, must still
    // match the template.
    for (programs::TemplateItem& it : shown.items)
      if (it.id == IDC_POPUP_TEXT) it.text = PopupText(p);
    programs::ExpectControlsAsTemplate(p, shown);
  }
}

TEST_F(CorvaneMain, SpaceOnTheFocusedButtonOpensAPopup) {
  ASSERT_EQ(GetFocus(), Item(IDC_POPUP1));
  programs::PressKey(VK_SPACE);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(programs::TextOf(Popups()[0]), u"Popup 1");
}

// Enter wherever the focus is, Space on "Close" and a click on it destroy the
// popup; the others and the main window stay as they were.
TEST_F(CorvaneMain, EnterAndCloseDestroyThePopupAlone) {
  enum How { kEnterOnClose, kEnterInEdit, kSpaceOnClose, kClickClose };
  for (How how : {kEnterOnClose, kEnterInEdit, kSpaceOnClose, kClickClose}) {
    SCOPED_TRACE("way " + std::to_string(how));
    // The counter is made before the two Open calls so both are counted. The count still being 2
    // at the end shows that closing allocates nothing.
    PopupAllocations allocations;
    HWND older = Open(IDC_POPUP2);
    HWND p = Open(IDC_POPUP1);
    ASSERT_EQ(allocations.Count(), 2);
    // A framework object is attached to the popup's handle. After the close none is attached, so
    // the object went with the window.
    ASSERT_NE(CWnd::FromHandlePermanent(p), nullptr);
    if (how == kEnterInEdit) {
      SetFocus(GetDlgItem(p, IDC_POPUP_TEXT));
      programs::Type(u"abc");
    }
    // This scoped call reaches the free Click, which the fixture's one-argument member Click
    // hides.
    if (how == kClickClose)
      ::Click(p, IDOK);
    else
      programs::PressKey(how == kSpaceOnClose ? VK_SPACE : VK_RETURN);
    EXPECT_FALSE(IsWindow(p));
    EXPECT_EQ(CWnd::FromHandlePermanent(p), nullptr);
    EXPECT_EQ(Popups(), std::vector<HWND>{older});
    EXPECT_TRUE(IsWindowVisible(older));
    EXPECT_EQ(PopupText(older), u"Datas de la Popup2");
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(dlg->m_nModalResult, -1);
    ::Click(older, IDOK);
    EXPECT_EQ(LivePopupWindows(), 0);
    EXPECT_EQ(allocations.Count(), 2);
  }
}

TEST_F(CorvaneMain, EnterInThePopupEditInsertsNoLineBreak) {
  // The edit lacks ES_WANTRETURN: its dialog code gives Enter to the dialog.
  HWND p = Open(IDC_POPUP1);
  HWND edit = GetDlgItem(p, IDC_POPUP_TEXT);
  // The message is built as the dialog manager would pass a pressed Enter: window, message, key
  // and a repeat count of one.
  MSG enter{edit, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
  EXPECT_FALSE(SendMessageW(edit, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
  SetFocus(edit);
  programs::PressKey(VK_RETURN);
  EXPECT_FALSE(IsWindow(p));
}

TEST_F(CorvaneMain, CtrlEnterInThePopupEditBreaksTheLineAndKeepsThePopup) {
  HWND p = Open(IDC_POPUP1);
  HWND edit = GetDlgItem(p, IDC_POPUP_TEXT);
  SetFocus(edit);
  // Selecting all lets the line break replace the initial text, so the edit then holds the line
  // break alone.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  programs::PressKey(VK_RETURN, false, true);
  ASSERT_TRUE(IsWindowVisible(p));
  EXPECT_EQ(PopupText(p), u"\r\n");
  EXPECT_EQ(GetFocus(), edit);
}

// Escape (anywhere) and Ctrl+Break (in the edit) hide the popup for good: a
// later click opens a new one.
TEST_F(CorvaneMain, EscapeHidesThePopupForGood) {
  struct Case {
    bool inEdit;
    UINT vk;
    bool ctrl;
  } cases[] = {{false, VK_ESCAPE, false}, {true, VK_ESCAPE, false}, {true, VK_CANCEL, true}};
  std::vector<HWND> hidden;
  for (const Case& c : cases) {
    HWND p = Open(IDC_POPUP1);
    if (c.inEdit) SetFocus(GetDlgItem(p, IDC_POPUP_TEXT));
    programs::Type(u"x");
    programs::PressKey(c.vk, false, c.ctrl);
    // The popup is hidden, not destroyed: the window remains, still owned by the main window,
    // which becomes active.
    EXPECT_TRUE(IsWindow(p));
    EXPECT_FALSE(IsWindowVisible(p));
    EXPECT_EQ(GetWindow(p, GW_OWNER), Main());
    EXPECT_EQ(GetActiveWindow(), Main());
    hidden.push_back(p);
  }
  HWND fresh = Open(IDC_POPUP1);
  for (HWND h : hidden) {
    EXPECT_NE(fresh, h);
    EXPECT_FALSE(IsWindowVisible(h));
  }
  EXPECT_TRUE(IsWindowVisible(fresh));
  EXPECT_EQ(PopupText(fresh), u"Datas de la Popup1");
  // Three hidden popups plus the fresh one, because OwnedWindows counts hidden windows too.
  EXPECT_EQ(Popups().size(), 4u);
}

TEST_F(CorvaneMain, TabMovesBetweenCloseAndTheEdit) {
  HWND p = Open(IDC_POPUP2);
  HWND close = GetDlgItem(p, IDOK), edit = GetDlgItem(p, IDC_POPUP_TEXT);
  const struct {
    bool shift;
    HWND to;
  } steps[] = {{false, edit}, {false, close}, {true, edit}, {true, close}};
  for (const auto& s : steps) {
    programs::PressKey(VK_TAB, s.shift);
    EXPECT_EQ(GetFocus(), s.to);
  }
  EXPECT_TRUE(IsWindowVisible(p));
}

TEST_F(CorvaneMain, TypedTextStaysInItsPopup) {
  HWND back = Open(IDC_POPUP1);
  HWND front = Open(IDC_POPUP1);
  HWND edit = GetDlgItem(front, IDC_POPUP_TEXT);
  SetFocus(edit);
  // Selecting all makes the typing replace the initial text. The other popup of the same kind, the
  // main text box and a newly opened popup keep their own text.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  programs::Type(u"mine");
  EXPECT_EQ(PopupText(front), u"mine");
  EXPECT_EQ(PopupText(back), u"Datas de la Popup1");
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"");
  EXPECT_EQ(PopupText(Open(IDC_POPUP1)), u"Datas de la Popup1");
}

TEST_F(CorvaneMain, MainWindowStaysUsableWhilePopupsAreOpen) {
  Open(IDC_POPUP1);
  Open(IDC_POPUP2);
  SetFocus(Item(IDC_MAIN_TEXT));
  EXPECT_EQ(GetActiveWindow(), Main());
  programs::Type(u"still here");
  EXPECT_EQ(Text(IDC_MAIN_TEXT), u"still here");
  // From the text box the tab order reaches Start first, then Popup1.
  programs::PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), Item(IDC_START));
  programs::PressKey(VK_TAB);
  programs::PressKey(VK_SPACE);  // "Popup1"
  EXPECT_EQ(Popups().size(), 3u);
  EXPECT_EQ(programs::TextOf(Popups()[0]), u"Popup 1");
  // Activating the main window does not bring it in front of its popups.
  SetActiveWindow(Main());
  EXPECT_EQ(GetWindow(Popups().back(), GW_HWNDNEXT), Main());
}

}  // namespace
