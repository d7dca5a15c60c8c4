#include <gtest/gtest.h>

#include <vector>

#include "dialog_units.h"
#include "fixtures.h"
#include "winapi_testing.h"

namespace {

// Writes a DIALOGEX template of TestRecorder items, each a tab stop unless told
// otherwise; the dialog's class is the default one, or the one of an ordinal.
std::vector<unsigned char> Template(DWORD style, const std::vector<std::pair<int, DWORD>>& items,
                                    WORD classOrdinal = 0, WORD pointSize = 8) {
  std::vector<unsigned char> b;
  auto w = [&](WORD v) { b.push_back(v & 0xFF), b.push_back(v >> 8); };
  auto d = [&](DWORD v) { w(LOWORD(v)), w(HIWORD(v)); };
  auto s = [&](const char16_t* t) {
    for (; *t; ++t) w(*t);
    w(0);
  };
  w(1), w(0xFFFF), d(0), d(0), d(style | DS_SETFONT);
  w(static_cast<WORD>(items.size())), w(0), w(0), w(100), w(60), w(0);
  if (classOrdinal) w(0xFFFF), w(classOrdinal);
  else w(0);
  s(u"Test");
  w(pointSize), w(0), w(0x0100), s(u"MS Shell Dlg");
  int y = 2;
  for (auto [id, st] : items) {
    while (b.size() % 4) b.push_back(0);
    d(0), d(0), d(WS_CHILD | WS_VISIBLE | st), w(2), w(static_cast<WORD>(y)), w(40), w(10), d(static_cast<DWORD>(id));
    s(u"TestRecorder"), s(u""), w(0);
    y += 12;
  }
  return b;
}

struct InitSeen {
  bool visibleDuringInit = true;
  BOOL reply = TRUE;
};
InitSeen seen;

INT_PTR CALLBACK Proc(HWND h, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    seen.visibleDuringInit = IsWindowVisible(h);
    return seen.reply;
  }
  return FALSE;
}

TEST(Dialog, CreatedHiddenThenShownWithFocusOnFirstTabStop) {
  test::Recorder::Create();  // registers the item class
  auto t = Template(WS_POPUP | WS_CAPTION | WS_VISIBLE, {{10, 0}, {11, WS_TABSTOP}, {12, WS_TABSTOP}});
  seen = {};
  HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0);
  ASSERT_TRUE(dlg);
  EXPECT_FALSE(seen.visibleDuringInit);
  EXPECT_TRUE(IsWindowVisible(dlg));
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 11));
  // Dialog units become pixels through the font's base units.
  RECT r = dialog_units::ToPixels(RECT{2, 14, 42, 24}, dialog_units::MeasuredBaseUnits(dlg));
  RECT c;
  GetWindowRect(GetDlgItem(dlg, 11), &c);
  POINT o{0, 0};
  ClientToScreen(dlg, &o);
  EXPECT_EQ(c.left - o.x, r.left);
  EXPECT_EQ(c.top - o.y, r.top);
  EXPECT_EQ(c.right - c.left, r.right - r.left);
  DestroyWindow(dlg);
}

// The base units of a dialog, which every dialog-unit rectangle rests on,
// are those measured on its font; MapDialogRect gives them, and so does
// GetDialogBaseUnits for the system's dialog font, 8-point "MS Shell Dlg", the
// font of this template.
TEST(Dialog, BaseUnitsAreThoseMeasuredOnTheDialogsFont) {
  test::Recorder::Create();
  auto t = Template(WS_POPUP | WS_CAPTION, {{10, WS_TABSTOP}});
  HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0);
  ASSERT_TRUE(dlg);
  SIZE measured = dialog_units::MeasuredBaseUnits(dlg);
  EXPECT_GT(measured.cx, 0);
  EXPECT_GE(measured.cy, MulDiv(8, 96, 72));  // at least the 8-point face's pixel size
  RECT r{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(dlg, &r));
  EXPECT_EQ(r.right, measured.cx);
  EXPECT_EQ(r.bottom, measured.cy);
  r = RECT{3, 5, 403, 208};
  MapDialogRect(dlg, &r);
  RECT want = dialog_units::ToPixels(RECT{3, 5, 403, 208}, measured);
  EXPECT_EQ(r.left, want.left);
  EXPECT_EQ(r.top, want.top);
  EXPECT_EQ(r.right, want.right);
  EXPECT_EQ(r.bottom, want.bottom);
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(measured.cx, measured.cy));
  DestroyWindow(dlg);
}

TEST(Dialog, TabAndShiftTabWrapAroundTheTabStops) {
  test::Recorder::Create();
  auto t = Template(WS_POPUP | WS_VISIBLE, {{10, WS_TABSTOP}, {11, 0}, {12, WS_TABSTOP}, {13, WS_TABSTOP}});
  seen = {};
  HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0);
  ASSERT_TRUE(dlg);
  auto press = [&](bool shift) {
    if (shift) PostMessageW(GetFocus(), WM_KEYDOWN, VK_SHIFT, 0);
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    if (shift) PostMessageW(GetFocus(), WM_KEYUP, VK_SHIFT, 0);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessageW(dlg, &m)) DispatchMessageW(&m);
    return GetDlgCtrlID(GetFocus());
  };
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), 10);
  EXPECT_EQ(press(false), 12);
  EXPECT_EQ(press(false), 13);
  EXPECT_EQ(press(false), 10);
  EXPECT_EQ(press(true), 13);
  EXPECT_EQ(press(true), 12);
  DestroyWindow(dlg);
}

TEST(Dialog, CloseRequestPostsTheCancelCommand) {
  test::Recorder::Create();
  auto t = Template(WS_POPUP | WS_CAPTION | WS_SYSMENU, {{10, WS_TABSTOP}});
  HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0);
  ASSERT_TRUE(dlg);
  SendMessageW(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, dlg);
  EXPECT_EQ(m.message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(m.wParam, static_cast<WPARAM>(IDCANCEL));
  EXPECT_TRUE(IsWindow(dlg));
  DestroyWindow(dlg);
}

// What a modal dialog saw when it was first shown.
struct ShownSeen {
  int shown = 0;
  BOOL ownerEnabled = TRUE;
  HWND owner = nullptr;
};
ShownSeen shownSeen;

INT_PTR CALLBACK ModalProc(HWND h, UINT msg, WPARAM wp, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      PostMessageW(h, WM_COMMAND, IDCANCEL, 0);  // ends the loop at its first message
      return TRUE;
    case WM_SHOWWINDOW:
      if (wp && !shownSeen.shown++) {
        shownSeen.owner = GetWindow(h, GW_OWNER);
        shownSeen.ownerEnabled = IsWindowEnabled(shownSeen.owner);
      }
      return FALSE;
    case WM_COMMAND:
      EndDialog(h, LOWORD(wp));
      return TRUE;
    default:
      return FALSE;
  }
}

TEST(Dialog, ModalDialogIsShownOwnedOnceItsOwnerIsDisabled) {
  test::Recorder::Create();
  HWND owner = test::Recorder::Create(nullptr, 0, WS_POPUP | WS_VISIBLE);
  for (DWORD visible : {DWORD{WS_VISIBLE}, DWORD{0}}) {
    SCOPED_TRACE(visible ? "WS_VISIBLE" : "hidden template");
    auto t = Template(WS_POPUP | WS_CAPTION | visible, {{10, WS_TABSTOP}});
    shownSeen = {};
    INT_PTR r = DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), owner, ModalProc, 0);
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(shownSeen.shown, 1);  // whatever the template says
    EXPECT_EQ(shownSeen.owner, owner);
    EXPECT_FALSE(shownSeen.ownerEnabled);  // so the window manager sees a modal dialog
    EXPECT_TRUE(IsWindowEnabled(owner));
  }
  DestroyWindow(owner);
}

TEST(Dialog, TruncatedTemplateResourceFailsAtEveryLength) {
  test::Recorder::Create();
  auto t = Template(WS_POPUP, {{10, WS_TABSTOP}, {11, WS_TABSTOP}});
  // The last item ends with its creation-data count: one byte short is already malformed.
  for (size_t n = 0; n < t.size(); ++n) {
    std::vector<unsigned char> cut(t.begin(), t.begin() + static_cast<long>(n));
    if (cut.empty()) cut.push_back(0);
    winapi_testing::SetResource(5, 900, 1033, cut);
    HWND dlg = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(900), nullptr, Proc, 0);
    EXPECT_EQ(dlg, nullptr) << "length " << n;
    if (dlg) DestroyWindow(dlg);
  }
  winapi_testing::SetResource(5, 900, 1033, t);
  HWND dlg = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(900), nullptr, Proc, 0);
  EXPECT_TRUE(dlg);
  DestroyWindow(dlg);
  winapi_testing::RestoreResources();
}

TEST(Dialog, ClassOrdinalsAreClassAtoms) {
  test::Recorder::Create();
  // The dialog class by its atom, 0x8002.
  auto t = Template(WS_POPUP, {{10, WS_TABSTOP}}, 0x8002);
  HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0);
  ASSERT_TRUE(dlg);
  char16_t name[16] = {};
  GetClassNameW(dlg, name, 16);
  EXPECT_EQ(std::u16string(name), u"#32770");
  EXPECT_TRUE(GetDlgItem(dlg, 10));
  DestroyWindow(dlg);
  // An atom no class has: the dialog fails.
  t = Template(WS_POPUP, {}, 0x8009);
  SetLastError(0);
  EXPECT_FALSE(CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0));
  EXPECT_NE(GetLastError(), 0u);
}

TEST(Dialog, WindowFarLargerThanAnyScreenIsDrawnWithinTheDesktop) {
  test::Recorder::Create();
  // At 7,432 points, 100 x 60 dialog units are over 100,000 px each way: a
  // surface of tens of gigabytes if drawn whole.
  auto t = Template(WS_POPUP | WS_VISIBLE, {{10, WS_TABSTOP}}, 0, 7432);
  HWND dlg = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), nullptr, Proc, 0);
  ASSERT_TRUE(dlg);
  test::Pump();
  RECT r{};
  GetWindowRect(dlg, &r);
  EXPECT_GT(r.right - r.left, 100000);  // the window keeps the size it asked for
  EXPECT_GT(r.bottom - r.top, 50000);
  winapi_testing::Picture p = winapi_testing::PictureOf(dlg);
  // The test screen is smaller than 4096 px, the least a window is drawn to.
  ASSERT_LT(GetSystemMetrics(SM_CXSCREEN), 4096);
  EXPECT_EQ(p.width, 4096);
  EXPECT_EQ(p.height, 4096);
  DestroyWindow(dlg);
  test::Pump();
}

}  // namespace
