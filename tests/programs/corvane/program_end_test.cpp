// The end of the program: the main window run as the application runs it
// (InitInstance, DoModal), driven from a timer while its modal loop runs, and
// ended the ways a user ends it. Every popup goes with it, freed once.
#include <algorithm>
#include <functional>

#include "corvane_fixture.h"

namespace {

using Step = std::function<void(HWND main)>;

std::vector<Step> script;
size_t nextStep = 0;
int idleTicks = 0;
std::vector<HWND> seenPopups;
int liveBeforeEnd = 0;

void PostKey(UINT vk, bool ctrl = false) {
  HWND f = GetFocus();
  if (ctrl) PostMessageW(f, WM_KEYDOWN, VK_CONTROL, 0);
  PostMessageW(f, WM_KEYDOWN, vk, 1);
  PostMessageW(f, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
  if (ctrl) PostMessageW(f, WM_KEYUP, VK_CONTROL, static_cast<LPARAM>(0xC0000001u));
}

// One step a tick, so that what a step posts is read by the modal loop
// before the next. Should the dialog outlive its script, it is cancelled.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  CWnd* main = AfxGetMainWnd();
  if (!main || !main->m_hWnd) return;
  for (HWND p : OwnedWindows(main->m_hWnd))
    if (std::find(seenPopups.begin(), seenPopups.end(), p) == seenPopups.end()) seenPopups.push_back(p);
  if (nextStep < script.size()) {
    script[nextStep++](main->m_hWnd);
  } else if (++idleTicks == 20) {
    ADD_FAILURE() << "the main window did not end";
    main->PostMessage(WM_COMMAND, IDCANCEL);
  }
}

Step ClickButton(int id) {
  return [id](HWND main) { SendMessageW(GetDlgItem(main, id), BM_CLICK, 0, 0); };
}

// Three popups left at the end: two shown, one hidden; one more closed before.
std::vector<Step> OpenSomePopups() {
  return {
      ClickButton(IDC_POPUP1),
      ClickButton(IDC_POPUP2),
      ClickButton(IDC_POPUP1),
      [](HWND) { PostKey(VK_ESCAPE); },  // hides the newest
      ClickButton(IDC_POPUP2),
      [](HWND) { PostKey(VK_RETURN); },  // closes the newest
      [](HWND) { liveBeforeEnd = LivePopupWindows(); },
  };
}

TEST(CorvaneProgram, EndingTheMainWindowTakesEveryPopupWithIt) {
  InitFrameworkOnce();
  struct Case {
    const char* name;
    Step end;
    WPARAM lastWParam;  // of the message the loop read last: the exit code
  } cases[] = {
      {"Escape on a button",
       [](HWND main) {
         SetFocus(GetDlgItem(main, IDC_POPUP2));
         PostKey(VK_ESCAPE);
       },
       VK_ESCAPE},
      {"Enter in the text box",
       [](HWND main) {
         SetFocus(GetDlgItem(main, IDC_MAIN_TEXT));
         PostKey(VK_RETURN);
       },
       VK_RETURN},
      {"Ctrl+Break in the text box",
       [](HWND main) {
         SetFocus(GetDlgItem(main, IDC_MAIN_TEXT));
         PostKey(VK_CANCEL, true);
       },
       VK_CANCEL},
      {"the close box", [](HWND main) { PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LivePopupWindows(), 0);
    script = OpenSomePopups();
    script.push_back(c.end);
    nextStep = 0;
    idleTicks = 0;
    seenPopups.clear();
    liveBeforeEnd = 0;
    PopupAllocations allocations;
    UINT_PTR timer = SetTimer(nullptr, 0, 10, Tick);

    EXPECT_FALSE(theApp.InitInstance());

    KillTimer(nullptr, timer);
    EXPECT_EQ(nextStep, script.size());
    EXPECT_EQ(liveBeforeEnd, 3);
    EXPECT_EQ(allocations.Count(), 4);
    EXPECT_EQ(seenPopups.size(), 4u);
    EXPECT_EQ(LivePopupWindows(), 0);
    for (HWND p : seenPopups) {
      EXPECT_FALSE(IsWindow(p));
      EXPECT_EQ(CWnd::FromHandlePermanent(p), nullptr);  // its object is gone with it
    }
    EXPECT_EQ(FindWindowW(nullptr, u"Application Corvane"), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(theApp.m_msgCur.wParam, c.lastWParam);
    programs::Pump();
  }
}

// The same with the main window made modeless: destroying it destroys the
// shown and the hidden popups first.
TEST_F(CorvaneMain, DestroyingTheMainWindowDestroysShownAndHiddenPopups) {
  PopupAllocations allocations;
  std::vector<HWND> popups{Open(IDC_POPUP1), Open(IDC_POPUP2), Open(IDC_POPUP1)};
  programs::PressKey(VK_ESCAPE);
  ASSERT_FALSE(IsWindowVisible(popups[2]));
  dlg->DestroyWindow();
  for (HWND p : popups) {
    EXPECT_FALSE(IsWindow(p));
    EXPECT_EQ(CWnd::FromHandlePermanent(p), nullptr);
  }
  EXPECT_EQ(LivePopupWindows(), 0);
  EXPECT_EQ(allocations.Count(), 3);
}

TEST_F(CorvaneMain, AThousandPopupsLeaveNothingBehind) {
  std::vector<HWND> before;
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) before.push_back(h);
  PopupAllocations allocations;
  for (int i = 0; i < 1000; ++i) {
    HWND p = Open(i % 2 ? IDC_POPUP2 : IDC_POPUP1);
    ASSERT_NE(p, nullptr);
    programs::PressKey(VK_RETURN);
    ASSERT_FALSE(IsWindow(p)) << i;
  }
  EXPECT_EQ(allocations.Count(), 1000);
  EXPECT_EQ(LivePopupWindows(), 0);
  std::vector<HWND> after;
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) after.push_back(h);
  EXPECT_EQ(after, before);

  // A thousand open at once go with the main window.
  for (int i = 0; i < 1000; ++i) Click(i % 2 ? IDC_POPUP2 : IDC_POPUP1);
  EXPECT_EQ(Popups().size(), 1000u);
  EXPECT_EQ(allocations.Count(), 2000);
  dlg->DestroyWindow();
  EXPECT_EQ(LivePopupWindows(), 0);
}

}  // namespace
