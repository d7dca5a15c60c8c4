// Window objects, their classes and the handle table.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/windowlist.h"

namespace winapi {

struct Peer;  // the window's stand-in on the window system (core/driver.h)

// Messages of a class's own whose parameters carry text: the A/W thunks
// convert them as they convert WM_SETTEXT and WM_GETTEXT.
struct ClassTextMessages {
  std::vector<UINT> textIn;  // lParam: a string for the window
  UINT itemText = 0;         // lParam: a buffer the window fills with item wParam's text,
  UINT itemTextLength = 0;   // whose length this message answers
};

struct WindowClass {
  std::u16string name;  // as registered; lookups ignore case
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  bool unicode = true;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  ClassTextMessages textMessages;
  bool system = false;  // registered by the platform, not removable
};

// The state a control class keeps in each of its windows. Each class derives
// its own, so that a procedure can tell its state from another class's.
struct ControlState {
  virtual ~ControlState() = default;
};

struct Window {
  HWND handle = nullptr;
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  bool unicodeProc = true;
  DWORD style = 0;
  DWORD exStyle = 0;
  Window* parent = nullptr;  // child windows only
  Window* owner = nullptr;   // top-level windows only
  WindowList<SiblingOrder> children;  // Z order: the first is on top
  WindowList<OwnedOrder> owned;       // the top-level windows this one owns
  ListLinks siblingLinks;             // in the parent's children, or among the top-level windows
  ListLinks ownedLinks;               // in the owner's owned
  UINT_PTR id = 0;                // control id (child) or menu (top-level)
  HINSTANCE instance = nullptr;
  std::u16string text;
  RECT rect{};  // window rectangle: parent's client coordinates, or screen for top-level
  std::vector<unsigned char> extra;  // cbWndExtra bytes
  LONG_PTR userData = 0;
  HICON iconBig = nullptr;
  HICON iconSmall = nullptr;
  HFONT font = nullptr;
  bool created = false;     // WM_CREATE answered
  bool destroying = false;  // inside DestroyWindow
  bool dialogEnded = false; // EndDialog called
  INT_PTR dialogResult = 0;
  HWND savedFocus = nullptr;  // a dialog's control that had the focus when it was deactivated
  Peer* peer = nullptr;       // made and used by the driver
  std::unique_ptr<ControlState> control;  // the control class's own state
};

template <>
inline ListLinks& LinksOf<SiblingOrder>(Window* w) { return w->siblingLinks; }
template <>
inline ListLinks& LinksOf<OwnedOrder>(Window* w) { return w->ownedLinks; }

// Handles are never reused: a destroyed window's handle stays invalid.
Window* FromHandle(HWND h);
Window* FromHandleOrSetError(HWND h);

WindowClass* FindClass(const std::u16string& name, HINSTANCE instance);
WindowClass* FindClassAtom(ATOM atom);
// Registers a class of the platform's own (the controls, the dialog class).
WindowClass* RegisterPlatformClass(const char16_t* name, WNDPROC proc, int wndExtra,
                                   const ClassTextMessages& textMessages = {});

// Non-client metrics from the styles, as AdjustWindowRectEx computes them.
RECT NonClientInsets(DWORD style, DWORD exStyle);
RECT ClientRectInWindow(const Window* w);  // client area relative to the window rectangle

bool IsDescendant(const Window* ancestor, const Window* w);
Window* TopLevelOf(Window* w);
bool IsReallyVisible(const Window* w);  // visible with every ancestor

// Calls a window's procedure with the text conversion its character set needs.
LRESULT CallProc(Window* w, WNDPROC proc, bool unicode, UINT msg, WPARAM wp, LPARAM lp);
LRESULT SendW(Window* w, UINT msg, WPARAM wp, LPARAM lp);

void NotifyParent(Window* w, WORD code);  // WM_COMMAND from a control to its parent

// Moves the focus out of a window that goes away, hides or is disabled.
void DropFocusFrom(Window* w);

}  // namespace winapi
