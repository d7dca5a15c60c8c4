// Window positions, sizes and coordinates.
#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"

using namespace winapi;

extern "C" {

// The rectangle is in the parent's client coordinates. A move keeps the old size, and a resize
// keeps the new left-top and clamps negative sizes to 0. So rect {10,10,110,60} with x=5, y=5,
// cx=-3, cy=20 becomes {5,5,5,25}.
BOOL WINAPI SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  RECT r = w->rect;
  if (!(flags & SWP_NOMOVE)) {
    LONG width = r.right - r.left, height = r.bottom - r.top;
    r = RECT{x, y, x + width, y + height};
  }
  if (!(flags & SWP_NOSIZE)) r.right = r.left + std::max(0, cx), r.bottom = r.top + std::max(0, cy);
  bool moved = r.left != w->rect.left || r.top != w->rect.top;
  bool sized = (r.right - r.left) != (w->rect.right - w->rect.left) || (r.bottom - r.top) != (w->rect.bottom - w->rect.top);
  w->rect = r;
  if (!(flags & SWP_NOZORDER)) {
    // HWND_BOTTOM puts w last, a sibling handle puts it right after that sibling, and any other
    // value puts it first.
    auto& list = w->parent ? w->parent->children : S().topLevel;
    list.Remove(w);
    Window* a = FromHandle(after);
    if (after == HWND_BOTTOM)
      list.PushBack(w);
    else if (list.Contains(a))
      list.InsertAfter(a, w);
    else
      list.PushFront(w);
    TheDriver().SyncZOrder(w);
  }
  if (moved || sized) TheDriver().SyncGeometry(w);
  if (flags & SWP_FRAMECHANGED) TheDriver().SyncHints(w);
  // The messages go out only on a real change, and WM_SIZE, carrying the client size, only once
  // the window has survived WM_WINDOWPOSCHANGED.
  if (moved || sized) {
    WINDOWPOS wp{h, after, r.left, r.top, r.right - r.left, r.bottom - r.top, flags};
    SendW(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if ((w = FromHandle(h))) {
      RECT c = ClientRectInWindow(w);
      if (sized) SendW(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    }
  }
  if ((flags & SWP_SHOWWINDOW) && FromHandle(h)) ShowWindow(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if ((flags & SWP_HIDEWINDOW) && FromHandle(h)) ShowWindow(h, SW_HIDE);
  return TRUE;
}

// The repaint flag is ignored and the Z order kept.
BOOL WINAPI MoveWindow(HWND h, int x, int y, int cx, int cy, BOOL) {
  return SetWindowPos(h, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL WINAPI GetWindowRect(HWND h, LPRECT r) {
  Window* w = FromHandleOrSetError(h);
  if (!w || !r) return FALSE;
  *r = w->rect;
  // Only a child needs shifting; a top-level rectangle is already in screen coordinates.
  if (w->parent) {
    POINT p{0, 0};
    ClientToScreen(w->parent->handle, &p);
    r->left += p.x, r->right += p.x, r->top += p.y, r->bottom += p.y;
  }
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND h, LPRECT r) {
  Window* w = FromHandleOrSetError(h);
  if (!w || !r) return FALSE;
  RECT c = ClientRectInWindow(w);
  *r = RECT{0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND h, LPPOINT p) {
  Window* w = FromHandleOrSetError(h);
  if (!w || !p) return FALSE;
  // Each level adds the window's offset in its parent's client area plus its own client origin. A
  // child at (20,30) whose client origin is (0,0), inside a top-level window at (100,100) with
  // client origin (4,24), maps (0,0) to (124,154).
  for (; w; w = w->parent) {
    RECT c = ClientRectInWindow(w);
    p->x += w->rect.left + c.left;
    p->y += w->rect.top + c.top;
  }
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND h, LPPOINT p) {
  if (!p) return FALSE;
  POINT o{0, 0};
  if (!ClientToScreen(h, &o)) return FALSE;
  p->x -= o.x;
  p->y -= o.y;
  return TRUE;
}

// A null handle stands for the screen; the result packs the x offset in the low word and the y
// offset in the high word.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT n) {
  POINT a{0, 0}, b{0, 0};
  if (from) ClientToScreen(from, &a);
  if (to) ClientToScreen(to, &b);
  LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < n; ++i) pts[i].x += dx, pts[i].y += dy;
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

}  // extern "C"
