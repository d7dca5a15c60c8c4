// Focus and activation. The platform decides where the focus is; the Qt peers follow.
#include "core/state.h"
#include "core/driver.h"

using namespace winapi;

extern "C" {

// A stored handle counts only while it still names a live window, so a destroyed focus window
// reads as null.
HWND WINAPI GetFocus(void) { return FromHandle(S().focus) ? S().focus : nullptr; }
HWND WINAPI GetActiveWindow(void) { return FromHandle(S().active) ? S().active : nullptr; }
HWND WINAPI GetForegroundWindow(void) { return GetActiveWindow(); }

// Activation always lands on h's top-level window. The old one gets WM_NCACTIVATE FALSE and
// WM_ACTIVATE WA_INACTIVE, and loses the focus if it held it. Then the new one gets WM_NCACTIVATE
// TRUE and WM_ACTIVATE. Both handles are looked up again after each send, since handlers may
// destroy windows.
HWND WINAPI SetActiveWindow(HWND h) {
  State& s = S();
  HWND old = GetActiveWindow();
  Window* w = FromHandle(h);
  if (h && !w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (w) {
    w = TopLevelOf(w);
    h = w->handle;
  }
  // Reactivating the active window only asks the driver again; no messages go out.
  if (old == h) {
    if (w) TheDriver().RequestActivation(w);
    return old;
  }
  if (Window* o = FromHandle(old)) {
    s.active = nullptr;
    SendW(o, WM_NCACTIVATE, FALSE, 0);
    if ((o = FromHandle(old))) SendW(o, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(h));
    Window* f = FromHandle(s.focus);
    if (f && (o = FromHandle(old)) && TopLevelOf(f) == o) {
      s.focus = nullptr;
      SendW(f, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    }
  }
  if (!(w = FromHandle(h))) return old;
  s.active = h;
  SendW(w, WM_NCACTIVATE, TRUE, 0);
  if ((w = FromHandle(h))) SendW(w, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  if ((w = FromHandle(h))) TheDriver().RequestActivation(w);
  return old;
}

// SetActiveWindow returns the previous window, or null when none was active, so the second test
// covers a first activation.
BOOL WINAPI SetForegroundWindow(HWND h) { return SetActiveWindow(h) != nullptr || GetActiveWindow() == h; }

HWND WINAPI SetFocus(HWND h) {
  State& s = S();
  HWND old = GetFocus();
  if (!h) {
    if (Window* o = FromHandle(old)) {
      s.focus = nullptr;
      SendW(o, WM_KILLFOCUS, 0, 0);
    }
    return old;
  }
  Window* w = FromHandleOrSetError(h);
  if (!w) return nullptr;
  if (old == h) {
    TheDriver().Focus(w);
    return old;
  }
  // Focusing a window of another top-level window activates that one first.
  Window* top = TopLevelOf(w);
  if (GetActiveWindow() != top->handle) {
    SetActiveWindow(top->handle);
    if (!(w = FromHandle(h))) return nullptr;
    // Activation may already have focused h, for example through DefWindowProc's WM_ACTIVATE;
    // otherwise the focus it left behind is the one to take away.
    if (GetFocus() == h) return old;
    old = GetFocus();
  }
  if (Window* o = FromHandle(old)) {
    s.focus = nullptr;
    SendW(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
  }
  if (!(w = FromHandle(h))) return old;
  s.focus = h;
  TheDriver().Focus(w);
  // wParam names the previous window only if it still exists.
  SendW(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(FromHandle(old) ? old : nullptr), 0);
  return old;
}

HWND WINAPI GetCapture(void) { return FromHandle(S().capture) ? S().capture : nullptr; }

HWND WINAPI SetCapture(HWND h) {
  HWND old = GetCapture();
  S().capture = FromHandle(h) ? h : nullptr;
  return old;
}

BOOL WINAPI ReleaseCapture(void) {
  HWND old = GetCapture();
  S().capture = nullptr;
  if (Window* o = FromHandle(old)) SendW(o, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

BOOL WINAPI MessageBeep(UINT) { return TRUE; }

}  // extern "C"
