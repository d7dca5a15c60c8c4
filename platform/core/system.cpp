// System facts: metrics, monitors and work area, help, the last error, the
// command line, and the common controls' initialisation.
#include <QGuiApplication>
#include <QScreen>

#include <commctrl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <thread>

#include "core/state.h"
#include "core/text.h"
#include "qt/peer.h"
#include "winapi_testing.h"

void RegisterBuiltinClasses();

namespace winapi {
namespace {

thread_local DWORD lastError = 0;
std::vector<winapi_testing::HelpRequest>& Help() {
  static auto* v = new std::vector<winapi_testing::HelpRequest>;
  return *v;
}

QList<QScreen*> Screens() {
  qt::EnsureApplication();
  return QGuiApplication::screens();
}

RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

HMONITOR MonitorOf(QScreen* s) {
  int i = static_cast<int>(Screens().indexOf(s));
  return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(i < 0 ? 1 : i + 1));
}

QScreen* ScreenAt(const QPoint& p, DWORD flags) {
  for (QScreen* s : Screens())
    if (s->geometry().contains(p)) return s;
  if (flags == MONITOR_DEFAULTTONULL) return nullptr;
  return QGuiApplication::primaryScreen();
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
  long long p = static_cast<long long>(a) * b;
  long long half = (c < 0 ? -static_cast<long long>(c) : c) / 2;
  long long r = ((p < 0) != (c < 0)) ? (p - ((p < 0) ? half : -half)) / c : (p + ((p < 0) ? -half : half)) / c;
  if (r > INT_MAX || r < INT_MIN) return -1;
  return static_cast<int>(r);
}

int WINAPI GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
      QScreen* s = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen() : nullptr;
      if (!s) {
        Screens();
        s = QGuiApplication::primaryScreen();
      }
      if (!s) return 0;
      return index == SM_CXSCREEN ? s->geometry().width() : s->geometry().height();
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
      return static_cast<int>(Screens().size());
    default:
      return 0;
  }
}

BOOL WINAPI SystemParametersInfoW(UINT action, UINT, PVOID param, UINT) {
  if (action != SPI_GETWORKAREA || !param) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Screens();
  QScreen* s = QGuiApplication::primaryScreen();
  *static_cast<RECT*>(param) = s ? ToRect(s->availableGeometry()) : RECT{0, 0, 0, 0};
  return TRUE;
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT ui, PVOID param, UINT wini) {
  return SystemParametersInfoW(action, ui, param, wini);
}

HMONITOR WINAPI MonitorFromPoint(POINT p, DWORD flags) {
  QScreen* s = ScreenAt(QPoint(p.x, p.y), flags);
  return s ? MonitorOf(s) : nullptr;
}

HMONITOR WINAPI MonitorFromRect(LPCRECT r, DWORD flags) {
  if (!r) return nullptr;
  QRect q(r->left, r->top, r->right - r->left, r->bottom - r->top);
  QScreen* best = nullptr;
  long long area = 0;
  for (QScreen* s : Screens()) {
    QRect i = s->geometry().intersected(q);
    long long a = static_cast<long long>(i.width()) * i.height();
    if (i.isValid() && a > area) area = a, best = s;
  }
  if (!best) best = ScreenAt(q.center(), flags);
  return best ? MonitorOf(best) : nullptr;
}

HMONITOR WINAPI MonitorFromWindow(HWND h, DWORD flags) {
  RECT r;
  if (!GetWindowRect(h, &r)) return flags == MONITOR_DEFAULTTONULL ? nullptr : MonitorOf(QGuiApplication::primaryScreen());
  return MonitorFromRect(&r, flags);
}

BOOL WINAPI GetMonitorInfoW(HMONITOR m, LPMONITORINFO info) {
  auto screens = Screens();
  auto i = static_cast<qsizetype>(reinterpret_cast<uintptr_t>(m)) - 1;
  if (!info || i < 0 || i >= screens.size()) return FALSE;
  QScreen* s = screens[i];
  info->rcMonitor = ToRect(s->geometry());
  info->rcWork = ToRect(s->availableGeometry());
  info->dwFlags = s == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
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
  if (!icc || icc->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  RegisterBuiltinClasses();
  return TRUE;
}

void WINAPI InitCommonControls(void) { RegisterBuiltinClasses(); }

}  // extern "C"
