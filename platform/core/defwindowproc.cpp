// The default processing of window messages.
#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"

using namespace winapi;

namespace {

HWND TopLevelHandle(Window* w) { return TopLevelOf(w)->handle; }

void SendHelp(Window* w) {
  HELPINFO hi{};
  hi.cbSize = sizeof hi;
  hi.iContextType = HELPINFO_WINDOW;
  hi.iCtrlId = w->parent ? static_cast<int>(w->id) : 0;
  hi.hItemHandle = w->handle;
  hi.dwContextId = 0;
  SendW(w, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
}

void SysCommand(Window* w, WPARAM wp) {
  switch (wp & 0xFFF0) {
    case SC_CLOSE:
      SendMessageW(TopLevelHandle(w), WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(TopLevelHandle(w), SW_MINIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(TopLevelHandle(w), SW_RESTORE);
      break;
    default:
      break;
  }
}

// Alt+F4 asks the top-level window to close.
void SysKeyDown(Window* w, WPARAM vk) {
  if (vk != VK_F4 || !(GetKeyState(VK_MENU) & 0x8000)) return;
  Window* top = TopLevelOf(w);
  if (top->style & WS_SYSMENU) SendMessageW(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

HICON SetIcon(Window* w, WPARAM which, HICON icon) {
  HICON& slot = which == ICON_BIG ? w->iconBig : w->iconSmall;
  HICON old = slot;
  slot = icon;
  TheDriver().SyncIcons(w);
  return old;
}

void Validate(HWND h) {
  PAINTSTRUCT ps;
  BeginPaint(h, &ps);
  EndPaint(h, &ps);
}

// An activated window takes the focus unless one of its own has it.
void FocusOnActivation(Window* w) {
  if (w->style & WS_MINIMIZE) return;
  Window* f = FromHandle(GetFocus());
  if (!f || TopLevelOf(f) != w) SetFocus(w->handle);
}

}  // namespace

extern "C" {

// One case a message, each answered in a line or by a helper above.
LRESULT WINAPI DefWindowProcW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT:
      w->text = lp ? reinterpret_cast<const char16_t*>(lp) : u"";
      TheDriver().SyncTitle(w);
      return TRUE;
    case WM_GETTEXT:
      return CopyOut(w->text, reinterpret_cast<LPWSTR>(lp), static_cast<int>(wp));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(h);
      return 0;
    case WM_SYSCOMMAND:
      SysCommand(w, wp);
      return 0;
    case WM_SYSKEYDOWN:
      SysKeyDown(w, wp);
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_F1) SendHelp(w);
      return 0;
    case WM_HELP: {
      // Help goes up to the parent, or to the owner of a top-level window.
      Window* next = w->parent ? w->parent : w->owner;
      if (next) return SendW(next, WM_HELP, wp, lp);
      return 0;
    }
    case WM_SETICON:
      return reinterpret_cast<LRESULT>(SetIcon(w, wp, reinterpret_cast<HICON>(lp)));
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(wp == ICON_BIG ? w->iconBig : w->iconSmall);
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(w->cls->icon);
    case WM_PAINT:
      Validate(h);
      return 0;
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
      return 1;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) FocusOnActivation(w);
      return 0;
    case WM_NCACTIVATE:
      return TRUE;
    case WM_MOUSEACTIVATE:
      return 1;  // MA_ACTIVATE
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_SETCURSOR:
      return FALSE;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      return 0;
  }
}

LRESULT WINAPI DefWindowProcA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  return CallUnicodeProc(DefWindowProcW, h, msg, wp, lp);
}

LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!proc) return 0;
  if (!w) return proc(h, msg, wp, lp);
  // Procedures that the platform knows as ANSI get converted parameters.
  bool unicode = !(proc == w->proc && !w->unicodeProc);
  return CallProc(w, proc, unicode, msg, wp, lp);
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!proc) return 0;
  if (!w) return proc(h, msg, wp, lp);
  // The platform's own procedures (classes registered as Unicode) take W parameters.
  bool unicodeTarget = w->cls && proc == w->cls->proc && w->cls->unicode;
  if (!unicodeTarget) return CallProc(w, proc, true, msg, wp, lp);  // ANSI caller to ANSI procedure: as is
  return WithWideParams(h, msg, wp, lp, [proc, w](UINT m, WPARAM wpar, LPARAM lpar) {
    return CallProc(w, proc, true, m, wpar, lpar);
  });
}

}  // extern "C"
