// F1: the help context of the dialog that holds the focus, and the
// framework's message when no help can be launched.
#include "corvane_fixture.h"
#include "winapi_testing.h"

namespace {

std::u16string boxText, boxTitle;
HWND boxOwner = nullptr;
int boxes = 0;

// Closes the message box that the help command shows, reading it first.
void CALLBACK CloseBox(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = GetActiveWindow();
  if (!box || !GetDlgItem(box, 0xFFFF)) return;
  KillTimer(nullptr, id);
  ++boxes;
  boxText = programs::TextOf(GetDlgItem(box, 0xFFFF));
  boxTitle = programs::TextOf(box);
  boxOwner = GetWindow(box, GW_OWNER);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(CorvaneMain, F1AsksForTheHelpContextOfTheFocusedDialog) {
  struct Case {
    int opened;  // 0: none, else the main window's button
    int focus;   // a control of the window in front
    DWORD context;
  } cases[] = {
      {0, IDC_POPUP1, 0x20066},
      {0, IDC_MAIN_TEXT, 0x20066},
      {IDC_POPUP1, IDOK, 0x20081},
      {IDC_POPUP2, IDC_POPUP_TEXT, 0x20082},
  };
  char16_t exe[1024];
  GetModuleFileNameW(nullptr, exe, 1024);
  for (const Case& c : cases) {
    SCOPED_TRACE("context " + std::to_string(c.context));
    HWND front = c.opened ? Open(c.opened) : Main();
    SetFocus(GetDlgItem(front, c.focus));
    winapi_testing::ClearHelpRequests();
    boxes = 0;
    SetTimer(nullptr, 0, 20, CloseBox);
    programs::PressKey(VK_F1);
    ASSERT_EQ(winapi_testing::HelpRequests().size(), 1u);
    const auto& r = winapi_testing::HelpRequests()[0];
    EXPECT_EQ(r.command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(r.data, c.context);
    EXPECT_EQ(r.window, Main());
    EXPECT_EQ(r.file, std::u16string(exe) + u".HLP");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxText, u"Failed to launch help.");
    EXPECT_EQ(boxTitle, u"corvane_tests");  // the application name is the executable's
    EXPECT_EQ(boxOwner, front);
    // The window goes on as it was.
    EXPECT_TRUE(IsWindowVisible(front));
    EXPECT_EQ(GetFocus(), GetDlgItem(front, c.focus));
    EXPECT_EQ(dlg->m_nModalResult, -1);
  }
}

}  // namespace
