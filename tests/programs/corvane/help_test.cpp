// F1: the help context of the dialog that holds the focus, and the
// framework's message when no help can be launched.
#include "corvane_fixture.h"
#include "winapi_testing.h"

namespace {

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
    programs::SeenBox box;
    programs::CloseNextMessageBox(&box);
    programs::PressKey(VK_F1);
    ASSERT_EQ(winapi_testing::HelpRequests().size(), 1u);
    const auto& r = winapi_testing::HelpRequests()[0];
    EXPECT_EQ(r.command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(r.data, c.context);
    EXPECT_EQ(r.window, Main());
    EXPECT_EQ(r.file, std::u16string(exe) + u".HLP");
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, u"Failed to launch help.");
    EXPECT_EQ(box.title, u"corvane_tests");  // the application name is the executable's
    EXPECT_EQ(box.owner, front);
    EXPECT_FALSE(box.ownerEnabled);
    // The window goes on as it was.
    EXPECT_TRUE(IsWindowVisible(front));
    EXPECT_EQ(GetFocus(), GetDlgItem(front, c.focus));
    EXPECT_EQ(dlg->m_nModalResult, -1);
  }
}

}  // namespace
