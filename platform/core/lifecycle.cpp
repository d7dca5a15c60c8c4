// Creating and destroying windows.
#include <algorithm>
#include <cstring>
#include <new>

#include "core/state.h"
#include "core/text.h"
#include "core/driver.h"
#include "core/hashroom.h"
#include "core/hooks.h"
#include "core/queue.h"

namespace winapi {
namespace {

// Takes w out of its sibling list and its owner's list, and leaves each window it owned without an
// owner, so no list keeps a pointer to it.
void Unlink(Window* w) {
  (w->parent ? w->parent->children : S().topLevel).Remove(w);
  if (w->owner) w->owner->owned.Remove(w);
  while (Window* o = w->owned.front()) {
    w->owned.Remove(o);
    o->owner = nullptr;
  }
}

// The handle table gives back the room of a peak that has passed.
void Forget(HWND h) {
  auto& windows = S().windows;
  windows.erase(reinterpret_cast<uintptr_t>(h));
  GiveBackRoom(windows);
}

// WM_DESTROY reaches a parent before its children, depth first. Each child is marked destroying
// first, so a DestroyWindow on it from a handler returns at once. Handles are copied and looked up
// again because any handler may destroy windows.
void SendDestroy(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return;
  SendW(w, WM_DESTROY, 0, 0);
  w = FromHandle(h);
  if (!w) return;
  std::vector<HWND> kids;
  for (Window* c : w->children) kids.push_back(c->handle);
  for (HWND k : kids) {
    Window* c = FromHandle(k);
    if (c && !c->destroying) {
      c->destroying = true;
      SendDestroy(k);
    }
  }
}

// The reverse of SendDestroy: children get WM_NCDESTROY and are freed before their parent. The
// window is then cleared from focus, activation and capture, and loses its timers and peer. It
// leaves its lists and the handle table, and its object goes to the graveyard instead of being
// deleted here.
void SendNcDestroyAndFree(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return;
  std::vector<HWND> kids;
  for (Window* c : w->children) kids.push_back(c->handle);
  for (HWND k : kids) SendNcDestroyAndFree(k);
  w = FromHandle(h);
  if (!w) return;
  SendW(w, WM_NCDESTROY, 0, 0);
  w = FromHandle(h);
  if (!w) return;
  State& s = S();
  if (s.focus == h) s.focus = nullptr;
  if (s.active == h) s.active = nullptr;
  if (s.capture == h) s.capture = nullptr;
  KillTimersOf(h);
  TheDriver().ReleasePeer(w);
  Unlink(w);
  Forget(h);
  s.graveyard.push_back(w);
}

// The class a creation names, by atom or by name.
WindowClass* ClassNamed(LPCWSTR className, HINSTANCE instance) {
  // Values IS_INTRESOURCE accepts are atoms; others are names looked up with the instance.
  if (IS_INTRESOURCE(className)) return FindClassAtom(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(className)));
  return className ? FindClass(className, instance) : nullptr;
}

// A new window in the handle table and its lists, not yet told of itself.
Window* NewWindow(WindowClass* cls, const CREATESTRUCTW& cs, Window* parent) {
  State& s = S();
  auto* w = new Window;
  // Each window takes the counter's current value as its handle; the counter then steps by 4.
  w->handle = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  w->cls = cls;
  w->proc = cls->proc;
  w->unicodeProc = cls->unicode;
  // WS_VISIBLE is held back until AnnounceCreation shows the window after WM_CREATE.
  w->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
  w->exStyle = cs.dwExStyle;
  w->instance = cs.hInstance;
  w->extra.assign(static_cast<size_t>(std::max(0, cls->wndExtra)), 0);
  w->id = reinterpret_cast<UINT_PTR>(cs.hMenu);  // control id of a child, menu of a top-level window
  // A top-level window given a parent handle is owned by that parent's top-level window rather
  // than parented.
  if (cs.style & WS_CHILD)
    w->parent = parent;
  else
    w->owner = TopLevelOf(parent);
  int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
  // CW_USEDEFAULT in x or cx sets both values of its pair to 0, and negative sizes clamp to 0.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (cx == CW_USEDEFAULT) cx = cy = 0;
  w->rect = RECT{x, y, x + std::max(0, cx), y + std::max(0, cy)};
  if (!IS_INTRESOURCE(cs.lpszName) && cs.lpszName) w->text = cs.lpszName;
  s.windows[reinterpret_cast<uintptr_t>(w->handle)] = w;
  if (w->parent)
    w->parent->children.PushBack(w);  // new children go below their siblings: creation order is tab order
  else
    s.topLevel.PushFront(w);
  if (w->owner) w->owner->owned.PushFront(w);
  return w;
}

// The creation hook, the peer, WM_NCCREATE and WM_CREATE, then the first
// show. Any of them may end the window: the handle, or null if it is gone.
HWND AnnounceCreation(HWND h, CREATESTRUCTW* cs) {
  // A refusing hook frees the window at once, before it has a peer; only WM_NCDESTROY goes out.
  if (CallCbtCreateHook(h, cs)) {
    SendNcDestroyAndFree(h);
    return nullptr;
  }
  Window* w = FromHandle(h);
  if (!w) return nullptr;
  TheDriver().CreatePeer(w);
  // WM_NCCREATE returning 0 or WM_CREATE returning -1 destroys the window, and the creation yields
  // null.
  if (!SendW(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs))) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!FromHandle(h)) return nullptr;
  if (SendW(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  w = FromHandle(h);
  if (!w) return nullptr;
  w->created = true;
  if (cs->style & WS_VISIBLE) ShowWindow(h, w->parent ? SW_SHOW : SW_SHOWNORMAL);
  return FromHandle(h) ? h : nullptr;
}

}  // namespace
}  // namespace winapi

using namespace winapi;

extern "C" {

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                            int cx, int cy, HWND parentHandle, HMENU menu, HINSTANCE instance, LPVOID param) {
  TheDriver();  // the platform's classes are there from its start
  WindowClass* cls = ClassNamed(className, instance);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  Window* parent = FromHandle(parentHandle);
  if (parentHandle && parentHandle != HWND_DESKTOP && !parent) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if ((style & WS_CHILD) && !parent) {
    SetLastError(ERROR_INVALID_PARAMETER);  // a child window needs a parent
    return nullptr;
  }
  // The fields follow CREATESTRUCTW's order, with cy before cx and y before x.
  CREATESTRUCTW cs{param,     instance, menu, parentHandle, cy, cx, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  return AnnounceCreation(NewWindow(cls, cs, parent)->handle, &cs);
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx,
                            int cy, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  // Atoms pass through as they are; names are widened into locals that outlive the call.
  std::u16string cls = IS_INTRESOURCE(className) ? std::u16string() : ToWide(className);
  std::u16string name = IS_INTRESOURCE(windowName) ? std::u16string() : ToWide(windowName);
  LPCWSTR c = IS_INTRESOURCE(className) ? reinterpret_cast<LPCWSTR>(className) : cls.c_str();
  LPCWSTR n = IS_INTRESOURCE(windowName) ? reinterpret_cast<LPCWSTR>(windowName) : name.c_str();
  return CreateWindowExW(exStyle, c, n, style, x, y, cx, cy, parent, menu, instance, param);
}

// Order: the destroy hook, owned windows, hiding, dropping the focus, WM_DESTROY down the tree,
// then WM_NCDESTROY and freeing from the children up. The destroying flag makes any second call
// meanwhile return TRUE at once.
BOOL WINAPI DestroyWindow(HWND h) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  if (w->destroying) return TRUE;
  w->destroying = true;
  CallCbtDestroyHook(h);

  // Owned windows go first, hidden ones too.
  std::vector<HWND> owned;
  for (Window* o : w->owned) owned.push_back(o->handle);
  for (HWND o : owned)
    if (FromHandle(o)) DestroyWindow(o);

  w = FromHandle(h);
  if (!w) return TRUE;
  bool wasActive = S().active == h;
  if (w->style & WS_VISIBLE) {
    w->style &= ~WS_VISIBLE;
    TheDriver().SyncVisible(w);
  }
  DropFocusFrom(w);
  SendDestroy(h);
  // The owner is read before the window is freed, so that if the destroyed window was active,
  // activation passes back to a visible owner.
  Window* after = FromHandle(h);
  Window* owner = after ? after->owner : nullptr;
  HWND ownerHandle = owner ? owner->handle : nullptr;
  SendNcDestroyAndFree(h);
  if (wasActive) {
    S().active = nullptr;
    Window* next = FromHandle(ownerHandle);
    if (next && (next->style & WS_VISIBLE)) SetActiveWindow(ownerHandle);
  }
  return TRUE;
}

}  // extern "C"
