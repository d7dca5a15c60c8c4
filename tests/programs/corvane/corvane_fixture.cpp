/*
 * Creates Corvane's main dialog around each test as the application's main window, and counts
 * popup windows and popup-sized framework allocations. CountPopup is installed as the framework's
 * allocation hook by PopupAllocations, and the two share the file's counter and refusal flag.
 * SetUp requires that no popup window is left from an earlier test. TearDown destroys and deletes
 * the dialog, pumps, and then checks again.
 */
#include "corvane_fixture.h"

#include "Popup1.h"
#include "Popup2.h"

namespace {

int allocations = 0;
bool refusing = false;

// Returning TRUE lets the allocation go ahead. One size test stands for both popup classes, so any
// other framework object of that size is counted too. A refused allocation is not counted.
BOOL CountPopup(size_t size, BOOL object, LONG) {
  static_assert(sizeof(Popup1) == sizeof(Popup2), "one size stands for both popups");
  if (!object || size != sizeof(Popup1)) return TRUE;
  if (refusing) return FALSE;
  ++allocations;
  return TRUE;
}

BOOL CALLBACK CountPopupWindow(HWND h, LPARAM count) {
  std::u16string title = programs::TextOf(h);
  if (programs::ClassOf(h) == u"#32770" && (title == u"Popup 1" || title == u"Popup 2"))
    ++*reinterpret_cast<int*>(count);
  return TRUE;
}

}  // namespace

void InitFrameworkOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  static TCHAR cmd[] = "";
  AfxWinInit(GetModuleHandleW(nullptr), nullptr, cmd, SW_SHOWDEFAULT);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
}

std::vector<HWND> OwnedWindows(HWND owner) {
  std::vector<HWND> owned;
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
    if (GetWindow(h, GW_OWNER) == owner) owned.push_back(h);
  return owned;
}

int LivePopupWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountPopupWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

void Click(HWND dialog, int id) {
  ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
  programs::Pump();
}

std::u16string PopupText(HWND popup) { return programs::TextOf(GetDlgItem(popup, IDC_POPUP_TEXT)); }

// The constructor zeroes the shared count, so a second instance in scope resets the first one's
// count.
PopupAllocations::PopupAllocations(bool refuse) : previous_(AfxSetAllocHook(CountPopup)) {
  allocations = 0;
  refusing = refuse;
}

PopupAllocations::~PopupAllocations() {
  AfxSetAllocHook(previous_);
  refusing = false;
}

int PopupAllocations::Count() const { return allocations; }

void CorvaneMain::SetUp() {
  ASSERT_EQ(LivePopupWindows(), 0) << "a popup outlived an earlier test";
  dlg = new TestMain;
  AfxGetApp()->m_pMainWnd = dlg;
  ASSERT_TRUE(dlg->Create(IDD_CORVANE_DIALOG));
  programs::Pump();
}

void CorvaneMain::TearDown() {
  if (dlg->m_hWnd) dlg->DestroyWindow();
  AfxGetApp()->m_pMainWnd = nullptr;
  delete dlg;
  programs::Pump();
  EXPECT_EQ(LivePopupWindows(), 0);
}

HWND CorvaneMain::Open(int button) const {
  Click(button);
  std::vector<HWND> popups = Popups();
  return popups.empty() ? nullptr : popups.front();
}
