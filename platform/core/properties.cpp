// Window longs, class names, texts and invalidation.
#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"

using namespace winapi;

extern "C" {

LONG_PTR WINAPI GetWindowLongPtrW(HWND h, int index) {
  // Negative indexes read named fields. A non-negative index reads pointer-sized bytes from the
  // window's extra bytes, but only when they all lie inside it. For example, with 16 extra bytes
  // and an 8-byte LONG_PTR, index 8 passes (8 + 8 <= 16) and index 9 fails with
  // ERROR_INVALID_PARAMETER and 0. Styles go through LONG first, so a set top bit such as WS_POPUP
  // comes back sign-extended as a negative value.
  Window* w = FromHandleOrSetError(h);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w->exStyle);
    case GWLP_ID:
      return static_cast<LONG_PTR>(w->id);
    case GWLP_USERDATA:
      return w->userData;
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      // Child windows report their parent, unparented windows their owner, and others null.
      return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->handle : w->owner ? w->owner->handle : nullptr);
    default:
      if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
      }
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND h, int index, LONG_PTR value) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return 0;
  // The old value is read before anything changes, so every successful path returns the value that
  // was there before the call.
  LONG_PTR old = GetWindowLongPtrW(h, index);
  switch (index) {
    case GWL_STYLE: {
      STYLESTRUCT ss{w->style, static_cast<DWORD>(value)};
      SendW(w, WM_STYLECHANGING, GWL_STYLE, reinterpret_cast<LPARAM>(&ss));
      // The WM_STYLECHANGING handler may edit ss.styleNew or destroy the window, so the handle is
      // looked up again. If the window is gone, nothing is stored.
      if (!(w = FromHandle(h))) return old;
      DWORD before = w->style;
      w->style = ss.styleNew;
      // Only bits that actually flipped reach the driver. For example, before 0x10000000 and new 0
      // XOR to WS_VISIBLE, so only SyncVisible runs.
      if ((before ^ w->style) & WS_VISIBLE) TheDriver().SyncVisible(w);
      if ((before ^ w->style) & WS_DISABLED) TheDriver().SyncEnabled(w);
      SendW(w, WM_STYLECHANGED, GWL_STYLE, reinterpret_cast<LPARAM>(&ss));
      return old;
    }
    case GWL_EXSTYLE: {
      STYLESTRUCT ss{w->exStyle, static_cast<DWORD>(value)};
      SendW(w, WM_STYLECHANGING, GWL_EXSTYLE, reinterpret_cast<LPARAM>(&ss));
      if (!(w = FromHandle(h))) return old;
      w->exStyle = ss.styleNew;
      SendW(w, WM_STYLECHANGED, GWL_EXSTYLE, reinterpret_cast<LPARAM>(&ss));
      return old;
    }
    case GWLP_ID:
      w->id = static_cast<UINT_PTR>(value);
      return old;
    case GWLP_USERDATA:
      w->userData = value;
      return old;
    case GWLP_WNDPROC:
      w->proc = reinterpret_cast<WNDPROC>(value);
      // This marks the procedure as taking UTF-16 messages. SetWindowLongPtrA clears the flag
      // again after this call.
      w->unicodeProc = true;
      return old;
    default:
      if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
      }
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND h, int index) { return GetWindowLongPtrW(h, index); }

LONG_PTR WINAPI SetWindowLongPtrA(HWND h, int index, LONG_PTR value) {
  LONG_PTR old = SetWindowLongPtrW(h, index, value);
  if (index == GWLP_WNDPROC)
    if (Window* w = FromHandle(h)) w->unicodeProc = false;
  return old;
}

LONG WINAPI GetWindowLongW(HWND h, int index) { return static_cast<LONG>(GetWindowLongPtrW(h, index)); }
LONG WINAPI GetWindowLongA(HWND h, int index) { return static_cast<LONG>(GetWindowLongPtrA(h, index)); }
// The 32-bit setters widen v with its sign and truncate the old value back to 32 bits.
LONG WINAPI SetWindowLongW(HWND h, int index, LONG v) { return static_cast<LONG>(SetWindowLongPtrW(h, index, v)); }
LONG WINAPI SetWindowLongA(HWND h, int index, LONG v) { return static_cast<LONG>(SetWindowLongPtrA(h, index, v)); }

int WINAPI GetClassNameW(HWND h, LPWSTR buf, int cch) {
  Window* w = FromHandleOrSetError(h);
  return w ? CopyOut(w->cls->name, buf, cch) : 0;
}

int WINAPI GetClassNameA(HWND h, LPSTR buf, int cch) {
  Window* w = FromHandleOrSetError(h);
  // The name is converted to ANSI before copying, so cch limits the converted text.
  return w ? CopyOut(ToAnsi(w->cls->name), buf, cch) : 0;
}

int WINAPI GetWindowTextW(HWND h, LPWSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  // The buffer is emptied first, so a bad handle still leaves a terminated empty string.
  buf[0] = 0;
  Window* w = FromHandleOrSetError(h);
  if (!w) return 0;
  // The window procedure's WM_GETTEXT handling decides what is copied and what count comes back.
  return static_cast<int>(SendMessageW(h, WM_GETTEXT, static_cast<WPARAM>(cch), reinterpret_cast<LPARAM>(buf)));
}

int WINAPI GetWindowTextA(HWND h, LPSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  buf[0] = 0;
  if (!FromHandleOrSetError(h)) return 0;
  return static_cast<int>(SendMessageA(h, WM_GETTEXT, static_cast<WPARAM>(cch), reinterpret_cast<LPARAM>(buf)));
}

// These skip the handle check because SendMessage does it and returns 0 for an unknown window.
int WINAPI GetWindowTextLengthW(HWND h) { return static_cast<int>(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0)); }
int WINAPI GetWindowTextLengthA(HWND h) { return static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0)); }

BOOL WINAPI SetWindowTextW(HWND h, LPCWSTR text) {
  if (!FromHandleOrSetError(h)) return FALSE;
  // A null text is sent as an empty string, and any non-zero WM_SETTEXT result counts as success.
  return SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) != 0;
}

BOOL WINAPI SetWindowTextA(HWND h, LPCSTR text) {
  if (!FromHandleOrSetError(h)) return FALSE;
  return SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

BOOL WINAPI InvalidateRect(HWND h, const RECT*, BOOL) {
  Window* w = FromHandle(h);
  // Unlike most calls here, an unknown handle fails without setting the last error. The rectangle
  // and erase flag are ignored, and the whole window is repainted.
  if (!w) return FALSE;
  TheDriver().Repaint(w);
  return TRUE;
}

// These calls only check that the handle names a live window.
BOOL WINAPI UpdateWindow(HWND h) { return FromHandle(h) != nullptr; }

BOOL WINAPI ValidateRect(HWND h, const RECT*) { return FromHandle(h) != nullptr; }

}  // extern "C"
