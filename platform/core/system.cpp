// System facts: metrics, monitors and work area, help, the last error, the
// command line, and the common controls' initialisation.
#include <commctrl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <thread>

#include "core/driver.h"
#include "core/state.h"
#include "core/text.h"
#include "winapi_testing.h"

namespace winapi {
namespace {

// Each thread has its own last error.
thread_local DWORD lastError = 0;
std::vector<winapi_testing::HelpRequest>& Help() {
  // This is never freed, and it records WinHelp requests for the testing interface.
  static auto* v = new std::vector<winapi_testing::HelpRequest>;
  return *v;
}

// A monitor's handle is its place in the driver's list of screens, from 1.
using Screens = std::vector<ScreenInfo>;

int PrimaryIndex(const Screens& screens) {
  for (size_t i = 0; i < screens.size(); ++i)
    if (screens[i].primary) return static_cast<int>(i);
  return -1;
}

// With no primary screen, index -1 maps to handle 1, the first screen.
HMONITOR MonitorOf(int index) { return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(index < 0 ? 1 : index + 1)); }

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// -1: none.
int ScreenAt(const Screens& screens, POINT p, DWORD flags) {
  for (size_t i = 0; i < screens.size(); ++i)
    if (Contains(screens[i].geometry, p)) return static_cast<int>(i);
  // Screen rectangles include their left and top edges but not their right and bottom edges. A
  // point on no screen goes to the primary unless MONITOR_DEFAULTTONULL is given.
  return flags == MONITOR_DEFAULTTONULL ? -1 : PrimaryIndex(screens);
}

const ScreenInfo* Primary(const Screens& screens) {
  int i = PrimaryIndex(screens);
  return i < 0 ? nullptr : &screens[static_cast<size_t>(i)];
}

}  // namespace
}  // namespace winapi

using namespace winapi;

namespace winapi_testing {
const std::vector<HelpRequest>& HelpRequests() { return Help(); }
void ClearHelpRequests() { Help().clear(); }
}  // namespace winapi_testing

extern "C" {

DWORD WINAPI GetLastError(void) { return lastError; }
void WINAPI SetLastError(DWORD e) { lastError = e; }
DWORD WINAPI GetCurrentThreadId(void) { return static_cast<DWORD>(syscall(SYS_gettid)); }
DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }
void WINAPI Sleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
void WINAPI OutputDebugStringW(LPCWSTR) {}
void WINAPI OutputDebugStringA(LPCSTR) {}

int WINAPI MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // The 64-bit product cannot overflow for int inputs.
  long long p = static_cast<long long>(a) * b;
  long long half = (c < 0 ? -static_cast<long long>(c) : c) / 2;
  // Rounds half away from zero. MulDiv(3, 1, 2) gives (3 + 1) / 2 = 2, and MulDiv(-3, 1, 2) gives
  // (-3 - 1) / 2 = -2. A zero divisor or a result outside int gives -1.
  long long r = ((p < 0) != (c < 0)) ? (p - ((p < 0) ? half : -half)) / c : (p + ((p < 0) ? -half : half)) / c;
  if (r > INT_MAX || r < INT_MIN) return -1;
  return static_cast<int>(r);
}

int WINAPI GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
      // Screen size comes from the primary screen, and 0 if there is none. The other metrics are
      // fixed, and unknown indexes give 0.
      Screens screens = TheDriver().Screens();
      const ScreenInfo* s = Primary(screens);
      if (!s) return 0;
      const RECT& g = s->geometry;
      return index == SM_CXSCREEN ? g.right - g.left : g.bottom - g.top;
    }
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CYCAPTION:
      return 23;
    case SM_CYSMCAPTION:
      return 17;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return 17;
    case SM_CMONITORS:
      return static_cast<int>(TheDriver().Screens().size());
    default:
      return 0;
  }
}

BOOL WINAPI SystemParametersInfoW(UINT action, UINT, PVOID param, UINT) {
  if (action != SPI_GETWORKAREA || !param) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Screens screens = TheDriver().Screens();
  const ScreenInfo* s = Primary(screens);
  *static_cast<RECT*>(param) = s ? s->workArea : RECT{0, 0, 0, 0};
  return TRUE;
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT ui, PVOID param, UINT wini) {
  return SystemParametersInfoW(action, ui, param, wini);
}

HMONITOR WINAPI MonitorFromPoint(POINT p, DWORD flags) {
  int i = ScreenAt(TheDriver().Screens(), p, flags);
  return i < 0 ? nullptr : MonitorOf(i);
}

// The screen that the rectangle overlaps most, else the one its centre is on.
HMONITOR WINAPI MonitorFromRect(LPCRECT r, DWORD flags) {
  if (!r) return nullptr;
  Screens screens = TheDriver().Screens();
  int best = -1;
  long long area = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    const RECT& g = screens[i].geometry;
    long long w = std::min(g.right, r->right) - std::max(g.left, r->left);
    long long h = std::min(g.bottom, r->bottom) - std::max(g.top, r->top);
    // The strictly-greater test keeps the earlier screen when two overlaps are equal.
    if (w > 0 && h > 0 && w * h > area) area = w * h, best = static_cast<int>(i);
  }
  if (best < 0) {
    // The centre pixel, rounded towards the top left.
    POINT centre{(r->left + r->right - 1) / 2, (r->top + r->bottom - 1) / 2};
    best = ScreenAt(screens, centre, flags);
  }
  return best < 0 ? nullptr : MonitorOf(best);
}

HMONITOR WINAPI MonitorFromWindow(HWND h, DWORD flags) {
  RECT r;
  if (!GetWindowRect(h, &r))
    return flags == MONITOR_DEFAULTTONULL ? nullptr : MonitorOf(PrimaryIndex(TheDriver().Screens()));
  return MonitorFromRect(&r, flags);
}

BOOL WINAPI GetMonitorInfoW(HMONITOR m, LPMONITORINFO info) {
  Screens screens = TheDriver().Screens();
  // The handle turns back into an index, so handle 0 or one past the screen count fails.
  auto i = static_cast<long long>(reinterpret_cast<uintptr_t>(m)) - 1;
  if (!info || i < 0 || i >= static_cast<long long>(screens.size())) return FALSE;
  const ScreenInfo& s = screens[static_cast<size_t>(i)];
  info->rcMonitor = s.geometry;
  info->rcWork = s.workArea;
  info->dwFlags = s.primary ? MONITORINFOF_PRIMARY : 0;
  return TRUE;
}

BOOL WINAPI GetMonitorInfoA(HMONITOR m, LPMONITORINFO info) { return GetMonitorInfoW(m, info); }

// There is no help engine here: every request is recorded and fails.
BOOL WINAPI WinHelpW(HWND h, LPCWSTR file, UINT cmd, ULONG_PTR data) {
  Help().push_back({h, file ? std::u16string(file) : std::u16string(), cmd, data});
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}

BOOL WINAPI WinHelpA(HWND h, LPCSTR file, UINT cmd, ULONG_PTR data) {
  std::u16string f = ToWide(file);
  return WinHelpW(h, file ? f.c_str() : nullptr, cmd, data);
}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc) {
  // dwSize must match exactly.
  if (!icc || icc->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  TheDriver();  // its start-up registers the controls
  return TRUE;
}

void WINAPI InitCommonControls(void) { TheDriver(); }

}  // extern "C"
