// The handle table and what every window operation shares.
#include "core/window.h"

#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"

namespace winapi {

State& S() {
  static State* s = new State;  // lives to process exit: static destructors may still ask
  return *s;
}

Window* FromHandle(HWND h) {
  if (!h) return nullptr;
  auto& m = S().windows;
  auto it = m.find(reinterpret_cast<uintptr_t>(h));
  return it == m.end() ? nullptr : it->second;
}

Window* FromHandleOrSetError(HWND h) {
  Window* w = FromHandle(h);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

bool IsDescendant(const Window* ancestor, const Window* w) {
  for (w = w ? w->parent : nullptr; w; w = w->parent)
    if (w == ancestor) return true;
  return false;
}

Window* TopLevelOf(Window* w) {
  while (w && w->parent) w = w->parent;
  return w;
}

bool IsReallyVisible(const Window* w) {
  for (; w; w = w->parent)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

RECT NonClientInsets(DWORD style, DWORD exStyle) {
  RECT r{0, 0, 0, 0};
  int frame = 0;
  if ((style & WS_THICKFRAME)) frame = 4;
  else if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    frame = 3;
  else if (style & WS_BORDER)
    frame = 1;
  if (exStyle & WS_EX_CLIENTEDGE) frame += 2;
  r.left = r.top = r.right = r.bottom = frame;
  if ((style & WS_CAPTION) == WS_CAPTION)
    r.top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  return r;
}

RECT ClientRectInWindow(const Window* w) {
  RECT in = NonClientInsets(w->style, w->exStyle);
  LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  RECT r{in.left, in.top, std::max(in.left, width - in.right), std::max(in.top, height - in.bottom)};
  return r;
}

void NotifyParent(Window* w, WORD code) {
  if (!w || !w->parent) return;
  HWND self = w->handle;
  SendW(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), code), reinterpret_cast<LPARAM>(self));
}

LRESULT CallProc(Window* w, WNDPROC proc, bool unicode, UINT msg, WPARAM wp, LPARAM lp) {
  if (!proc) return 0;
  HWND h = w->handle;
  State& s = S();
  ++s.procDepth;
  struct Leave {
    ~Leave() { --S().procDepth; }
  } leave;
  return unicode ? proc(h, msg, wp, lp) : CallAnsiProc(proc, h, msg, wp, lp);
}

LRESULT SendW(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w) return 0;
  return CallProc(w, w->proc, w->unicodeProc, msg, wp, lp);
}

void CollectGraveyard() {
  State& s = S();
  if (s.procDepth > 0) return;
  TheDriver().DeleteReleasedPeers();
  for (Window* w : s.graveyard) delete w;
  s.graveyard.clear();
  // Many windows destroyed at once (a main window taking thousands of
  // popups with it) leave a long list: its room goes back too.
  constexpr size_t kKeptRoom = 64;
  if (s.graveyard.capacity() > kKeptRoom) std::vector<Window*>().swap(s.graveyard);
}

// Moves the focus out of a window that goes away or hides, the way Windows does:
// to the parent for a child, away from the window for a top-level one.
void DropFocusFrom(Window* w) {
  State& s = S();
  Window* f = FromHandle(s.focus);
  if (!f || !(f == w || IsDescendant(w, f))) return;
  if (w->parent && FromHandle(w->parent->handle)) {
    SetFocus(w->parent->handle);
  } else {
    SetFocus(nullptr);
  }
}


}  // namespace winapi
