// The dialog manager's keys on the test driver: a dialog from a template in
// memory, with controls of a class of the test's own.
#include <gtest/gtest.h>

#include <vector>

#include "core/queue.h"
#include "test_driver.h"

namespace {

// What a control says it is: its id picks a push button kind, or none.
LRESULT CALLBACK KeyControl(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_GETDLGCODE) {
    switch (GetDlgCtrlID(h)) {
      case IDOK: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      case 3: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      default: return 0;
    }
  }
  return DefWindowProcW(h, msg, wp, lp);
}

std::vector<int> commands;
INT_PTR CALLBACK DlgProc(HWND, UINT msg, WPARAM wp, LPARAM) {
  if (msg == WM_COMMAND) commands.push_back(LOWORD(wp));
  return msg == WM_INITDIALOG;
}

class Template {
 public:
  explicit Template(std::vector<WORD> ids) {
    Dword(DS_MODALFRAME | WS_POPUP | WS_CAPTION), Dword(0);
    Word(static_cast<WORD>(ids.size())), Word(0), Word(0), Word(100), Word(60);
    Word(0), Word(0), Word(0);  // no menu, the dialog class, no title
    for (WORD id : ids) {
      while (words_.size() % 2) Word(0);
      Dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP), Dword(0);
      Word(4), Word(4), Word(40), Word(12), Word(id);
      for (char16_t c : std::u16string(u"CoreKeyControl")) Word(c);
      Word(0), Word(0), Word(0);  // the class's terminator, no text, no creation data
    }
  }
  const void* Data() const { return words_.data(); }

 private:
  void Word(WORD w) { words_.push_back(w); }
  void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
  std::vector<WORD> words_;
};

void Key(HWND dlg, UINT vk, bool shift = false) {
  coretest::TypeKey(GetFocus(), vk, u"", shift);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessageW(dlg, &m)) DispatchMessageW(&m);
  winapi::PostInput(GetFocus(), WM_KEYUP, VK_SHIFT, 0, nullptr);  // Shift goes up again
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) IsDialogMessageW(dlg, &m);
}

TEST(DialogKeys, TabEnterAndEscapeActTheDialogManagersWay) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = KeyControl;
  wc.lpszClassName = u"CoreKeyControl";
  ASSERT_TRUE(RegisterClassW(&wc));
  Template t({IDOK, 3, 4});
  HWND dlg = CreateDialogIndirectParamW(nullptr, static_cast<LPCDLGTEMPLATEW>(t.Data()), nullptr, DlgProc, 0);
  ASSERT_TRUE(dlg);
  HWND ok = GetDlgItem(dlg, IDOK), push = GetDlgItem(dlg, 3), plain = GetDlgItem(dlg, 4);
  EXPECT_EQ(GetFocus(), ok);  // the first tab stop
  Key(dlg, VK_TAB);
  EXPECT_EQ(GetFocus(), push);
  Key(dlg, VK_TAB);
  EXPECT_EQ(GetFocus(), plain);
  Key(dlg, VK_TAB);
  EXPECT_EQ(GetFocus(), ok);  // round again
  Key(dlg, VK_TAB, true);
  EXPECT_EQ(GetFocus(), plain);  // Shift+Tab goes back
  Key(dlg, VK_RETURN);           // no button has the focus: the default one
  Key(dlg, VK_TAB, true);
  Key(dlg, VK_RETURN);  // the focused push button
  Key(dlg, VK_ESCAPE);
  EXPECT_EQ(commands, (std::vector<int>{IDOK, 3, IDCANCEL}));
  EXPECT_EQ(coretest::Driver().CallsOf("Focus").back(), push);  // the driver shows where the focus is
  DestroyWindow(dlg);
}

}  // namespace
