// Showing, hiding, enabling and minimising windows.
#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"

using namespace winapi;

extern "C" {

BOOL WINAPI IsWindow(HWND h) { return FromHandle(h) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND h) {
  Window* w = FromHandle(h);
  // IsReallyVisible also requires every ancestor to be visible, so a visible child of a hidden
  // parent reports FALSE.
  return w && IsReallyVisible(w);
}

BOOL WINAPI IsWindowEnabled(HWND h) {
  Window* w = FromHandle(h);
  return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI IsWindowUnicode(HWND h) {
  Window* w = FromHandle(h);
  // This reports the character set of the window's current procedure.
  return w && w->unicodeProc;
}

BOOL WINAPI EnableWindow(HWND h, BOOL enable) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    TheDriver().SyncEnabled(w);
    // The style and the driver are updated before WM_ENABLE, so the procedure already sees the new
    // state.
    SendW(w, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    w->style |= WS_DISABLED;
    TheDriver().SyncEnabled(w);
    DropFocusFrom(w);
    // Moving the focus sends messages that can destroy the window, so the handle is looked up
    // again first.
    if ((w = FromHandle(h))) SendW(w, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}

BOOL WINAPI ShowWindow(HWND h, int cmd) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = cmd != SW_HIDE;
  // Only top-level windows are activated, and only for the listed commands.
  bool activate = !w->parent && (cmd == SW_SHOW || cmd == SW_SHOWNORMAL || cmd == SW_RESTORE ||
                                 cmd == SW_SHOWDEFAULT || cmd == SW_SHOWMAXIMIZED || cmd == SW_SHOWMINIMIZED);
  // SW_MINIMIZE also counts as showing, because every command except SW_HIDE sets show.
  if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE) {
    w->style |= WS_MINIMIZE;
  } else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL) {
    w->style &= ~WS_MINIMIZE;
  }
  if (show != static_cast<bool>(wasVisible)) {
    // WM_SHOWWINDOW goes out before the style changes, and only when visibility actually changes.
    // The procedure may destroy the window, which ends the call.
    SendW(w, WM_SHOWWINDOW, show, 0);
    if (!(w = FromHandle(h))) return wasVisible;
    if (show)
      w->style |= WS_VISIBLE;
    else
      w->style &= ~WS_VISIBLE;
    TheDriver().SyncVisible(w);
    if (!show) {
      DropFocusFrom(w);
      if (!w->parent && S().active == h) {
        // Windows activates the owner when an active window hides.
        Window* o = w->owner;
        // active is cleared before the deactivation messages, so anything queried during them no
        // longer sees this window as active.
        S().active = nullptr;
        SendW(w, WM_NCACTIVATE, FALSE, 0);
        if ((w = FromHandle(h))) SendW(w, WM_ACTIVATE, WA_INACTIVE, 0);
        if (o && (o->style & WS_VISIBLE)) SetActiveWindow(o->handle);
      }
    }
  }
  // A window that was already active and already visible is only raised again through the driver,
  // so it is not activated a second time.
  if (show && activate && (w = FromHandle(h))) {
    // Activated once: showing the active window has asked for it already.
    if (S().active != h)
      SetActiveWindow(h);
    else if (wasVisible)
      TheDriver().RequestActivation(w);
  }
  return wasVisible;
}

BOOL WINAPI IsIconic(HWND h) {
  Window* w = FromHandle(h);
  return w && (w->style & WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND h) {
  Window* w = FromHandle(h);
  return w && (w->style & WS_MAXIMIZE);
}

}  // extern "C"
