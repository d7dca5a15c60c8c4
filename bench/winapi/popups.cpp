// Corvane's popups at growing counts: the cost of opening and closing one,
// the heap each takes and gives back, a message to the newest, and the end
// of the program with every popup still open.
#include <afxwin.h>

#include <string>
#include <vector>

#include "CorvaneDlg.h"
#include "bench.h"
#include "resource.h"

namespace bench {
namespace {

CCorvaneDlg* CreateMainWindow() {
  auto* dlg = new CCorvaneDlg;
  AfxGetApp()->m_pMainWnd = dlg;
  dlg->Create(IDD_CORVANE_DIALOG);
  Pump();
  return dlg;
}

void EndMainWindow(CCorvaneDlg* dlg) {
  dlg->DestroyWindow();
  AfxGetApp()->m_pMainWnd = nullptr;
  delete dlg;
  Pump();
}

// A click on "Popup1", as the user makes it; the new popup is the active window.
HWND OpenPopup(HWND main) {
  SendMessageW(GetDlgItem(main, IDC_POPUP1), BM_CLICK, 0, 0);
  Pump();
  return GetActiveWindow();
}

void ClosePopup(HWND popup) {
  SendMessageW(GetDlgItem(popup, IDOK), BM_CLICK, 0, 0);
  Pump();
}

double NanosecondsPerGetText(HWND h, int count) {
  char16_t text[64];
  double start = Seconds();
  for (int i = 0; i < count; ++i) SendMessageW(h, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return (Seconds() - start) / count * 1e9;
}

void ReportSends(HWND newest, const Sizes& sizes, const std::string& at) {
  Report(("send_popup_ns_" + at).c_str(), NanosecondsPerGetText(newest, sizes.sends));
  Report(("send_edit_ns_" + at).c_str(), NanosecondsPerGetText(GetDlgItem(newest, IDC_POPUP_TEXT), sizes.sends));
}

void OpenUpTo(HWND main, std::vector<HWND>& open, size_t count) {
  while (open.size() < count) open.push_back(OpenPopup(main));
}

// Under callgrind: the instructions of opening and closing one popup while
// `level - 1` others are open, one dump per level.
void CountInstructions(const Sizes& sizes) {
  CCorvaneDlg* dlg = CreateMainWindow();
  std::vector<HWND> open;
  ClosePopup(OpenPopup(dlg->m_hWnd));
  const int repeats = 10;
  for (int level : sizes.popupLevels) {
    OpenUpTo(dlg->m_hWnd, open, static_cast<size_t>(level - 1));
    // A client request reads its name after the statement that passes it: the name lives here.
    const std::string name = "popup-" + std::to_string(level) + "-x" + std::to_string(repeats);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < repeats; ++i) ClosePopup(OpenPopup(dlg->m_hWnd));
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  EndMainWindow(dlg);
}

}  // namespace

void RunPopups(const Sizes& sizes, bool instructionsOnly) {
  if (instructionsOnly) {
    CountInstructions(sizes);
    return;
  }
  CCorvaneDlg* dlg = CreateMainWindow();
  HWND main = dlg->m_hWnd;
  // The first popup makes what every later one shares (fonts, styles, icons).
  HWND first = OpenPopup(main);
  RECT client;
  GetClientRect(first, &client);
  Report("popup_surface_bytes", 4.0 * (client.right - client.left) * (client.bottom - client.top));
  ReportSends(first, sizes, "1");
  ClosePopup(first);
  Pump();
  const int last = sizes.popupLevels[2];
  std::vector<HWND> open;
  long long heapBefore = MeasurePopups(
      sizes, open, [&](size_t n) { OpenUpTo(main, open, n); }, ClosePopup,
      [&] { ReportSends(open.back(), sizes, std::to_string(last)); }, Pump);

  // The end of the program: the main window takes every popup with it,
  // hidden ones (Escape) included.
  OpenUpTo(main, open, static_cast<size_t>(last));
  for (HWND popup : open) SendMessageW(popup, WM_COMMAND, IDCANCEL, 0);
  Pump();
  Report("popup_heap_per_hidden_popup", static_cast<double>(HeapInUse() - heapBefore) / last);
  double start = Seconds();
  EndMainWindow(dlg);
  Report("popup_end_ms_per_popup", (Seconds() - start) / last * 1e3);
}

}  // namespace bench
