// Window creation and destruction, the handle table and window properties.
#include "core/window.h"

#include <algorithm>
#include <cstring>

#include "core/hooks.h"
#include "core/queue.h"
#include "core/state.h"
#include "core/text.h"
#include "qt/peer.h"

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

std::vector<Window*> TopLevelWindows() { return S().topLevel; }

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
  qt::DeleteReleasedWidgets();
  for (Window* w : s.graveyard) {
    if (w->freeControl && w->control) w->freeControl(w->control);
    delete w;
  }
  s.graveyard.clear();
}

namespace {

void Unlink(Window* w) {
  State& s = S();
  if (w->parent) {
    auto& c = w->parent->children;
    c.erase(std::remove(c.begin(), c.end(), w), c.end());
  } else {
    auto& t = s.topLevel;
    t.erase(std::remove(t.begin(), t.end(), w), t.end());
  }
  for (Window* o : s.topLevel)
    if (o->owner == w) o->owner = nullptr;
}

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
  qt::ReleaseWidget(w);
  Unlink(w);
  s.windows.erase(reinterpret_cast<uintptr_t>(h));
  s.graveyard.push_back(w);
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

}  // namespace

}  // namespace winapi

void RegisterBuiltinClasses();

using namespace winapi;

extern "C" {

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                            int cx, int cy, HWND parentHandle, HMENU menu, HINSTANCE instance, LPVOID param) {
  qt::EnsureApplication();
  RegisterBuiltinClasses();
  WindowClass* cls = nullptr;
  if (IS_INTRESOURCE(className))
    cls = FindClassAtom(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(className)));
  else if (className)
    cls = FindClass(className, instance);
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

  State& s = S();
  auto* w = new Window;
  w->handle = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  w->cls = cls;
  w->proc = cls->proc;
  w->unicodeProc = cls->unicode;
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->instance = instance;
  w->extra.assign(static_cast<size_t>(std::max(0, cls->wndExtra)), 0);
  if (style & WS_CHILD) {
    w->parent = parent;
    w->id = reinterpret_cast<UINT_PTR>(menu);
  } else {
    w->owner = TopLevelOf(parent);
    w->id = reinterpret_cast<UINT_PTR>(menu);
  }
  if (x == CW_USEDEFAULT) x = y = 0;
  if (cx == CW_USEDEFAULT) cx = cy = 0;
  w->rect = RECT{x, y, x + std::max(0, cx), y + std::max(0, cy)};
  if (!IS_INTRESOURCE(windowName) && windowName) w->text = windowName;
  s.windows[reinterpret_cast<uintptr_t>(w->handle)] = w;
  if (w->parent)
    w->parent->children.push_back(w);  // new children go below their siblings: creation order is tab order
  else
    s.topLevel.insert(s.topLevel.begin(), w);

  HWND h = w->handle;
  CREATESTRUCTW cs{param,     instance, menu, parentHandle, cy, cx, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  if (CallCbtCreateHook(h, &cs)) {
    SendNcDestroyAndFree(h);
    return nullptr;
  }
  w = FromHandle(h);
  if (!w) return nullptr;

  QWidget* parentWidget = w->parent ? w->parent->widget : nullptr;
  QWidget* widget = cls->widgetFactory ? cls->widgetFactory(w, parentWidget) : nullptr;
  if (!widget) widget = qt::CreateGenericWidget(w, parentWidget);
  qt::AttachWidget(w, widget);
  qt::SyncGeometry(w);
  qt::SyncTitle(w);
  qt::SyncHints(w);

  if (!SendW(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!FromHandle(h)) return nullptr;
  if (SendW(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  w = FromHandle(h);
  if (!w) return nullptr;
  w->created = true;
  if (style & WS_VISIBLE) ShowWindow(h, w->parent ? SW_SHOW : SW_SHOWNORMAL);
  return FromHandle(h) ? h : nullptr;
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx,
                            int cy, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  std::u16string cls = IS_INTRESOURCE(className) ? std::u16string() : ToWide(className);
  std::u16string name = IS_INTRESOURCE(windowName) ? std::u16string() : ToWide(windowName);
  LPCWSTR c = IS_INTRESOURCE(className) ? reinterpret_cast<LPCWSTR>(className) : cls.c_str();
  LPCWSTR n = IS_INTRESOURCE(windowName) ? reinterpret_cast<LPCWSTR>(windowName) : name.c_str();
  return CreateWindowExW(exStyle, c, n, style, x, y, cx, cy, parent, menu, instance, param);
}

BOOL WINAPI DestroyWindow(HWND h) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  if (w->destroying) return TRUE;
  w->destroying = true;
  CallCbtDestroyHook(h);

  // Owned windows go first, hidden ones too.
  std::vector<HWND> owned;
  for (Window* o : S().topLevel)
    if (o->owner == w) owned.push_back(o->handle);
  for (HWND o : owned)
    if (FromHandle(o)) DestroyWindow(o);

  w = FromHandle(h);
  if (!w) return TRUE;
  bool wasActive = S().active == h;
  if (w->style & WS_VISIBLE) {
    w->style &= ~WS_VISIBLE;
    qt::SyncVisible(w);
  }
  DropFocusFrom(w);
  SendDestroy(h);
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

BOOL WINAPI IsWindow(HWND h) { return FromHandle(h) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND h) {
  Window* w = FromHandle(h);
  return w && IsReallyVisible(w);
}

BOOL WINAPI IsWindowEnabled(HWND h) {
  Window* w = FromHandle(h);
  return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI IsWindowUnicode(HWND h) {
  Window* w = FromHandle(h);
  return w && w->unicodeProc;
}

BOOL WINAPI EnableWindow(HWND h, BOOL enable) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    qt::SyncEnabled(w);
    SendW(w, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    w->style |= WS_DISABLED;
    qt::SyncEnabled(w);
    DropFocusFrom(w);
    if ((w = FromHandle(h))) SendW(w, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}

BOOL WINAPI ShowWindow(HWND h, int cmd) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = cmd != SW_HIDE;
  bool activate = !w->parent && (cmd == SW_SHOW || cmd == SW_SHOWNORMAL || cmd == SW_RESTORE ||
                                 cmd == SW_SHOWDEFAULT || cmd == SW_SHOWMAXIMIZED || cmd == SW_SHOWMINIMIZED);
  if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE) {
    w->style |= WS_MINIMIZE;
  } else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL) {
    w->style &= ~WS_MINIMIZE;
  }
  if (show != static_cast<bool>(wasVisible)) {
    SendW(w, WM_SHOWWINDOW, show, 0);
    if (!(w = FromHandle(h))) return wasVisible;
    if (show)
      w->style |= WS_VISIBLE;
    else
      w->style &= ~WS_VISIBLE;
    qt::SyncVisible(w);
    if (!show) {
      DropFocusFrom(w);
      if (!w->parent && S().active == h) {
        // Windows activates the owner when an active window hides.
        Window* o = w->owner;
        S().active = nullptr;
        SendW(w, WM_NCACTIVATE, FALSE, 0);
        if ((w = FromHandle(h))) SendW(w, WM_ACTIVATE, WA_INACTIVE, 0);
        if (o && (o->style & WS_VISIBLE)) SetActiveWindow(o->handle);
      }
    }
  }
  if (show && activate && (w = FromHandle(h))) {
    if (S().active != h)
      SetActiveWindow(h);
    else
      qt::RequestActivation(w);
  }
  return wasVisible;
}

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
    auto& list = w->parent ? w->parent->children : S().topLevel;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
    Window* a = FromHandle(after);
    if (after == HWND_BOTTOM)
      list.push_back(w);
    else if (a && std::find(list.begin(), list.end(), a) != list.end())
      list.insert(std::find(list.begin(), list.end(), a) + 1, w);
    else
      list.insert(list.begin(), w);
    qt::SyncZOrder(w);
  }
  if (moved || sized) qt::SyncGeometry(w);
  if (flags & SWP_FRAMECHANGED) qt::SyncHints(w);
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

BOOL WINAPI MoveWindow(HWND h, int x, int y, int cx, int cy, BOOL) {
  return SetWindowPos(h, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL WINAPI GetWindowRect(HWND h, LPRECT r) {
  Window* w = FromHandleOrSetError(h);
  if (!w || !r) return FALSE;
  *r = w->rect;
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

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT n) {
  POINT a{0, 0}, b{0, 0};
  if (from) ClientToScreen(from, &a);
  if (to) ClientToScreen(to, &b);
  LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < n; ++i) pts[i].x += dx, pts[i].y += dy;
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

HWND WINAPI GetParent(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return nullptr;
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
  if (flags == GA_PARENT) return w->parent ? w->parent->handle : GetDesktopWindow();
  Window* top = TopLevelOf(w);
  if (flags == GA_ROOTOWNER)
    while (top->owner) top = top->owner;
  return top->handle;
}

HWND WINAPI GetWindow(HWND h, UINT cmd) {
  Window* w = FromHandle(h);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (cmd == GW_OWNER) return w->owner ? w->owner->handle : nullptr;
  const auto& list = w->parent ? w->parent->children : S().topLevel;
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return nullptr;
  switch (cmd) {
    case GW_HWNDFIRST:
      return list.front()->handle;
    case GW_HWNDLAST:
      return list.back()->handle;
    case GW_HWNDNEXT:
      return (it + 1) == list.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
      return it == list.begin() ? nullptr : (*(it - 1))->handle;
    default:
      return nullptr;
  }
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

BOOL WINAPI IsIconic(HWND h) {
  Window* w = FromHandle(h);
  return w && (w->style & WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND h) {
  Window* w = FromHandle(h);
  return w && (w->style & WS_MAXIMIZE);
}

int WINAPI GetDlgCtrlID(HWND h) {
  Window* w = FromHandle(h);
  return w && w->parent ? static_cast<int>(w->id) : 0;
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND h, int index) {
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
  LONG_PTR old = GetWindowLongPtrW(h, index);
  switch (index) {
    case GWL_STYLE: {
      STYLESTRUCT ss{w->style, static_cast<DWORD>(value)};
      SendW(w, WM_STYLECHANGING, GWL_STYLE, reinterpret_cast<LPARAM>(&ss));
      if (!(w = FromHandle(h))) return old;
      DWORD before = w->style;
      w->style = ss.styleNew;
      if ((before ^ w->style) & WS_VISIBLE) qt::SyncVisible(w);
      if ((before ^ w->style) & WS_DISABLED) qt::SyncEnabled(w);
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
LONG WINAPI SetWindowLongW(HWND h, int index, LONG v) { return static_cast<LONG>(SetWindowLongPtrW(h, index, v)); }
LONG WINAPI SetWindowLongA(HWND h, int index, LONG v) { return static_cast<LONG>(SetWindowLongPtrA(h, index, v)); }

int WINAPI GetClassNameW(HWND h, LPWSTR buf, int cch) {
  Window* w = FromHandleOrSetError(h);
  return w ? CopyOut(w->cls->name, buf, cch) : 0;
}

int WINAPI GetClassNameA(HWND h, LPSTR buf, int cch) {
  Window* w = FromHandleOrSetError(h);
  return w ? CopyOut(ToAnsi(w->cls->name), buf, cch) : 0;
}

int WINAPI GetWindowTextW(HWND h, LPWSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  buf[0] = 0;
  Window* w = FromHandleOrSetError(h);
  if (!w) return 0;
  return static_cast<int>(SendMessageW(h, WM_GETTEXT, static_cast<WPARAM>(cch), reinterpret_cast<LPARAM>(buf)));
}

int WINAPI GetWindowTextA(HWND h, LPSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  buf[0] = 0;
  if (!FromHandleOrSetError(h)) return 0;
  return static_cast<int>(SendMessageA(h, WM_GETTEXT, static_cast<WPARAM>(cch), reinterpret_cast<LPARAM>(buf)));
}

int WINAPI GetWindowTextLengthW(HWND h) { return static_cast<int>(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0)); }
int WINAPI GetWindowTextLengthA(HWND h) { return static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0)); }

BOOL WINAPI SetWindowTextW(HWND h, LPCWSTR text) {
  if (!FromHandleOrSetError(h)) return FALSE;
  return SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) != 0;
}

BOOL WINAPI SetWindowTextA(HWND h, LPCSTR text) {
  if (!FromHandleOrSetError(h)) return FALSE;
  return SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lp) {
  Window* p = FromHandle(parent);
  if (!p) return FALSE;
  std::vector<HWND> all;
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
      WindowClass* c = IS_INTRESOURCE(cls) ? FindClassAtom(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(cls)))
                                           : FindClass(cls, nullptr);
      if (w->cls != c) continue;
    }
    if (title && w->text != title) continue;
    return w->handle;
  }
  return nullptr;
}

HWND WINAPI FindWindowA(LPCSTR cls, LPCSTR title) {
  std::u16string c = IS_INTRESOURCE(cls) ? std::u16string() : ToWide(cls);
  std::u16string t = ToWide(title);
  return FindWindowW(IS_INTRESOURCE(cls) ? reinterpret_cast<LPCWSTR>(cls) : c.c_str(), title ? t.c_str() : nullptr);
}

DWORD WINAPI GetWindowThreadProcessId(HWND h, LPDWORD pid) {
  if (pid) *pid = GetCurrentProcessId();
  return FromHandle(h) ? GetCurrentThreadId() : 0;
}

BOOL WINAPI InvalidateRect(HWND h, const RECT*, BOOL) {
  Window* w = FromHandle(h);
  if (!w) return FALSE;
  qt::Repaint(w);
  return TRUE;
}

BOOL WINAPI UpdateWindow(HWND h) { return FromHandle(h) != nullptr; }

BOOL WINAPI ValidateRect(HWND h, const RECT*) { return FromHandle(h) != nullptr; }

}  // extern "C"
