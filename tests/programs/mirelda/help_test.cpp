// F1: the help request and the framework's message when it fails.
#include "form_fixture.h"
#include "winapi_testing.h"

namespace {

TEST_F(MireldaForm, F1AsksForTheFormsHelpContextAndReportsTheFailure) {
  winapi_testing::ClearHelpRequests();
  programs::SeenBox box;
  programs::CloseNextMessageBox(&box);
  SetFocus(Item(1004));
  programs::PressKey(VK_F1);
  ASSERT_EQ(winapi_testing::HelpRequests().size(), 1u);
  const auto& r = winapi_testing::HelpRequests()[0];
  EXPECT_EQ(r.command, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(r.data, 0x20066u);
  EXPECT_EQ(r.window, dlg->m_hWnd);
  char16_t exe[1024];
  GetModuleFileNameW(nullptr, exe, 1024);
  EXPECT_EQ(r.file, std::u16string(exe) + u".HLP");
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.text, u"Failed to launch help.");
  EXPECT_EQ(box.title, u"mirelda_tests");  // the application name is the executable's
  EXPECT_EQ(box.owner, dlg->m_hWnd);  // the form owns the box
  EXPECT_FALSE(box.ownerEnabled);     // and takes no input while it is up
  EXPECT_TRUE(IsWindowEnabled(dlg->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(dlg->m_hWnd));
}

TEST_F(MireldaForm, F1WithCtrlHeldAsksNothing) {
  winapi_testing::ClearHelpRequests();
  programs::PressKey(VK_F1, false, true);
  programs::PressKey(VK_F1, true, false);
  EXPECT_TRUE(winapi_testing::HelpRequests().empty());
}

}  // namespace
