// No sequence of clicks and keys breaks the program: popups stay owned by the
// main window, each object is made once and goes with its window, and ending
// the main window leaves nothing behind.
#include <functional>

#include "corvane_fixture.h"

namespace {

struct Action {
  const char* name;
  std::function<void(HWND main)> run;
};

// The window in front that takes input: the active one.
HWND Front() { return GetActiveWindow(); }

const Action kActions[] = {
    {"click Popup1", [](HWND main) { Click(main, IDC_POPUP1); }},
    {"click Popup2", [](HWND main) { Click(main, IDC_POPUP2); }},
    {"click Start", [](HWND main) { Click(main, IDC_START); }},
    {"click Close", [](HWND) { if (GetDlgItem(Front(), IDC_POPUP_TEXT)) Click(Front(), IDOK); }},
    {"Enter", [](HWND) { programs::PressKey(VK_RETURN); }},
    {"Escape", [](HWND) { programs::PressKey(VK_ESCAPE); }},
    {"Ctrl+Break", [](HWND) { programs::PressKey(VK_CANCEL, false, true); }},
    {"Space", [](HWND) { programs::PressKey(VK_SPACE); }},
    {"Tab", [](HWND) { programs::PressKey(VK_TAB); }},
    {"Shift+Tab", [](HWND) { programs::PressKey(VK_TAB, true); }},
    {"type", [](HWND) { programs::Type(u"z\u00e9"); }},
    {"focus an edit", [](HWND main) {
       HWND edit = GetDlgItem(Front(), IDC_POPUP_TEXT);
       SetFocus(edit ? edit : GetDlgItem(main, IDC_MAIN_TEXT));
     }},
    {"back to the main window", [](HWND main) { SetFocus(GetDlgItem(main, IDC_POPUP1)); }},
    {"close an older popup", [](HWND main) {
       std::vector<HWND> popups = OwnedWindows(main);
       if (popups.size() > 1) Click(popups.back(), IDOK);
     }},
};

// Checks what must hold after every action.
void ExpectSound(HWND main, const PopupAllocations& allocations, const std::string& trace) {
  ASSERT_TRUE(IsWindow(main)) << trace;
  std::vector<HWND> popups = OwnedWindows(main);
  ASSERT_EQ(static_cast<int>(popups.size()), LivePopupWindows()) << trace;
  ASSERT_LE(static_cast<int>(popups.size()), allocations.Count()) << trace;
  for (HWND p : popups) ASSERT_NE(CWnd::FromHandlePermanent(p), nullptr) << trace;
}

// Each seed picks 150 actions. When they end the main window, the program's
// end is checked and it starts again.
TEST_F(CorvaneMain, NoSequenceOfClicksAndKeysBreaksTheProgram) {
  const unsigned seeds[] = {1, 7, 42, 1234, 99991, 31337, 271828, 314159};
  for (unsigned seed : seeds) {
    std::string trace = "seed " + std::to_string(seed) + ": ";
    PopupAllocations allocations;
    unsigned state = seed;
    for (int step = 0; step < 150; ++step) {
      state = state * 1103515245u + 12345u;
      const Action& a = kActions[(state >> 16) % std::size(kActions)];
      trace += std::string(a.name) + "; ";
      a.run(Main());
      ExpectSound(Main(), allocations, trace);
      if (HasFatalFailure()) return;
      if (IsWindowVisible(Main())) continue;
      std::vector<HWND> popups = Popups();
      dlg->DestroyWindow();
      EXPECT_EQ(LivePopupWindows(), 0) << trace;
      for (HWND p : popups) EXPECT_EQ(CWnd::FromHandlePermanent(p), nullptr) << trace;
      TearDown();
      SetUp();
      trace += "(ended) ";
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
