// The main window of Corvane, created as the program creates it and made the
// application's main window, and what the tests read of its popups.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "CorvaneApp.h"
#include "CorvaneDlg.h"
#include "program_fixture.h"
#include "resource.h"

class TestMain : public CCorvaneDlg {
 public:
  HICON Icon() const { return m_hIcon; }
};

// The framework's start-up, once per process.
void InitFrameworkOnce();

// Top-level windows owned by owner, front first.
std::vector<HWND> OwnedWindows(HWND owner);
// Windows of either popup template that exist, whoever owns them.
int LivePopupWindows();
// Sends the click a mouse would make on a control of a dialog, then pumps.
void Click(HWND dialog, int id);
// The text in a popup's edit box.
std::u16string PopupText(HWND popup);

// Counts the framework-object allocations of a popup's size while it is in
// scope; refuses them when asked.
class PopupAllocations {
 public:
  explicit PopupAllocations(bool refuse = false);
  ~PopupAllocations();
  int Count() const;

  PopupAllocations(const PopupAllocations&) = delete;
  PopupAllocations& operator=(const PopupAllocations&) = delete;

 private:
  AFX_ALLOC_HOOK previous_;
};

class CorvaneMain : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitFrameworkOnce(); }
  void SetUp() override;
  void TearDown() override;

  HWND Main() const { return dlg->m_hWnd; }
  HWND Item(int id) const { return ::GetDlgItem(dlg->m_hWnd, id); }
  std::u16string Text(int id) const { return programs::TextOf(Item(id)); }
  void Click(int id) const { ::Click(Main(), id); }
  std::vector<HWND> Popups() const { return OwnedWindows(Main()); }
  // Clicks "Popup1" or "Popup2"; the popup in front afterwards.
  HWND Open(int button) const;

  TestMain* dlg = nullptr;
};
