// Parents, owners, siblings, and finding windows.
#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"

using namespace winapi;

extern "C" {

HWND WINAPI GetParent(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return nullptr;
  // Children report their parent and popups their owner. Overlapped windows report null even when
  // they are owned.
  if (w->style & WS_CHILD) return w->parent ? w->parent->handle : nullptr;
  return (w->style & WS_POPUP) && w->owner ? w->owner->handle : nullptr;
}

HWND WINAPI SetParent(HWND, HWND) {
  SetLastError(ERROR_INVALID_PARAMETER);  // reparenting is not supported
  return nullptr;
}

HWND WINAPI GetAncestor(HWND h, UINT flags) {
  Window* w = FromHandle(h);
  if (!w) return nullptr;
  // A top-level window's parent is the desktop handle.
  if (flags == GA_PARENT) return w->parent ? w->parent->handle : GetDesktopWindow();
  Window* top = TopLevelOf(w);
  // Any flag other than GA_PARENT starts from the top-level window. GA_ROOTOWNER then also follows
  // the owner chain to its end.
  if (flags == GA_ROOTOWNER)
    while (top->owner) top = top->owner;
  return top->handle;
}

HWND WINAPI GetWindow(HWND h, UINT cmd) {
  Window* w = FromHandle(h);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (cmd == GW_OWNER) return w->owner ? w->owner->handle : nullptr;
  // Siblings come from the parent's child list or from the top-level Z order. A window missing
  // from that list, or an unknown cmd, gives null.
  const auto& list = w->parent ? w->parent->children : S().topLevel;
  if (!list.Contains(w)) return nullptr;
  Window* other = nullptr;
  switch (cmd) {
    case GW_HWNDFIRST:
      other = list.front();
      break;
    case GW_HWNDLAST:
      other = list.back();
      break;
    case GW_HWNDNEXT:
      other = list.Next(w);
      break;
    case GW_HWNDPREV:
      other = list.Prev(w);
      break;
    default:
      break;
  }
  return other ? other->handle : nullptr;
}

HWND WINAPI GetTopWindow(HWND h) {
  if (!h) return S().topLevel.empty() ? nullptr : S().topLevel.front()->handle;
  return GetWindow(h, GW_CHILD);
}

HWND WINAPI GetDesktopWindow(void) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x10000)); }

BOOL WINAPI IsChild(HWND parent, HWND h) {
  Window* p = FromHandle(parent);
  Window* w = FromHandle(h);
  return p && w && IsDescendant(p, w);
}

int WINAPI GetDlgCtrlID(HWND h) {
  Window* w = FromHandle(h);
  // Top-level windows report 0, whatever their id field holds.
  return w && w->parent ? static_cast<int>(w->id) : 0;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lp) {
  Window* p = FromHandle(parent);
  if (!p) return FALSE;
  std::vector<HWND> all;
  // This is a depth-first walk in list order: each child is followed by its whole subtree. Pushing
  // in reverse makes the stack pop the first child first.
  std::vector<Window*> stack(p->children.rbegin(), p->children.rend());
  while (!stack.empty()) {
    Window* w = stack.back();
    stack.pop_back();
    all.push_back(w->handle);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(*it);
  }
  for (HWND h : all)
    if (FromHandle(h) && !proc(h, lp)) break;
  return TRUE;
}

// The thread id is ignored. Only top-level windows are listed, and FALSE means a callback stopped
// the walk.
BOOL WINAPI EnumThreadWindows(DWORD, WNDENUMPROC proc, LPARAM lp) {
  std::vector<HWND> all;
  for (Window* w : S().topLevel) all.push_back(w->handle);
  for (HWND h : all)
    if (FromHandle(h) && !proc(h, lp)) return FALSE;
  return TRUE;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lp) { return EnumThreadWindows(0, proc, lp); }

HWND WINAPI FindWindowW(LPCWSTR cls, LPCWSTR title) {
  for (Window* w : S().topLevel) {
    if (cls) {
      // The class is resolved for each window inside the loop. An atom is looked up by atom, and a
      // string by name.
      WindowClass* c = IS_INTRESOURCE(cls) ? FindClassAtom(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(cls)))
                                           : FindClass(cls, nullptr);
      if (w->cls != c) continue;
    }
    // The title must equal the window text exactly. The first match in top-level Z order wins.
    if (title && w->text != title) continue;
    return w->handle;
  }
  return nullptr;
}

HWND WINAPI FindWindowA(LPCSTR cls, LPCSTR title) {
  // An atom passes through unchanged, and a null title stays null.
  std::u16string c = IS_INTRESOURCE(cls) ? std::u16string() : ToWide(cls);
  std::u16string t = ToWide(title);
  return FindWindowW(IS_INTRESOURCE(cls) ? reinterpret_cast<LPCWSTR>(cls) : c.c_str(), title ? t.c_str() : nullptr);
}

DWORD WINAPI GetWindowThreadProcessId(HWND h, LPDWORD pid) {
  // The current process id is reported even for an unknown handle. Only the thread id becomes 0
  // then.
  if (pid) *pid = GetCurrentProcessId();
  return FromHandle(h) ? GetCurrentThreadId() : 0;
}

}  // extern "C"
