// What the control classes share: their state in the window, text between
// UTF-16 and Qt, fonts, focus on a click and the default handling of input.
#pragma once

#include <QString>

#include <memory>
#include <string>

#include "core/window.h"
#include "qt/peer.h"

class QWidget;

namespace winapi::controls {

// The control's own state, kept in Window::control and freed with the window.
// Null when the window holds no state of this control's: another class's
// window is never read as this one's.
template <class T>
T* StateOf(Window* w) {
  return w ? dynamic_cast<T*>(w->control.get()) : nullptr;
}
template <class T>
T* StateOf(HWND h) {
  return StateOf<T>(FromHandle(h));
}
template <class T>
T* AttachState(Window* w) {
  w->control = std::make_unique<T>();
  return static_cast<T*>(w->control.get());
}

// A control's procedure as its class holds it: it acts only on windows that
// hold the control's state (made by its peer factory, also for a class that
// was registered with this procedure); any other window it hands to the
// default window procedure.
template <class State, WNDPROC Proc>
LRESULT CALLBACK OnOwnState(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (!StateOf<State>(h)) return FromHandle(h) ? DefWindowProcW(h, msg, wp, lp) : 0;
  return Proc(h, msg, wp, lp);
}

// Registers a control class whose windows hold `State`, with the messages of
// its own that carry text.
template <class State, WNDPROC Proc>
void RegisterControlClass(const char16_t* name, WidgetFactory factory, const ClassTextMessages& textMessages = {}) {
  RegisterSystemClass(name, &OnOwnState<State, Proc>, 0, factory, textMessages);
}

// Widgets of the type a control made, or null once the window is gone.
template <class T>
T* PeerOf(HWND h) {
  Window* w = FromHandle(h);
  return dynamic_cast<T*>(qt::WidgetOf(w));
}

inline QString ToQt(const std::u16string& s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}
inline QString ToQt(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }
inline std::u16string FromQt(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

// How sorted lists order their items (CBS_SORT, TVI_SORT) and how a combo box
// matches a whole text: by their text, ignoring case.
int CompareItemTexts(const QString& a, const QString& b);

// The text a button or a label shows: "&" marks the access key and is not
// drawn, "&&" draws one "&". The access key itself is the dialog manager's.
QString WithoutPrefix(const std::u16string& s);

// Readies a new peer: found by its control id (its object name), and no focus
// that Qt would move by itself; the platform gives the focus.
void PreparePeer(Window* w, QWidget* widget);

// WM_SETFONT and WM_GETFONT.
LRESULT SetFont(Window* w, WPARAM wp, LPARAM lp);

// WM_GETTEXT out of a text: at most wp - 1 units and the terminator.
LRESULT CopyText(const std::u16string& s, WPARAM wp, LPARAM lp);

// Mouse presses that move the focus to a control that takes it on Windows.
bool IsPress(UINT msg);
// Gives a control the focus for a click, as the dialog manager would (the
// default button's emphasis follows). False when the control is gone after it.
bool FocusForClick(HWND h);

// Left-button presses told apart as Windows does for a class with CS_DBLCLKS:
// a second press soon after the first, near it, is a double click. Qt does
// not deliver one for every double click of the desktop, so a control counts
// the presses itself; a WM_LBUTTONDBLCLK for the press already counted as the
// second is the same double click again.
class PressCounter {
 public:
  enum Kind { kFirst, kDouble, kSameDouble };
  Kind Press(UINT msg, LPARAM lp);

 private:
  int presses_ = 0;  // 1 after a single press, 2 after the press that made a double click
  LONG time_ = 0;
  POINT at_{};
};

bool IsKeyMessage(UINT msg);
bool IsMouseMessage(UINT msg);

// Input that the control does not handle itself: its peer gets the Qt event
// back, and keys that no control uses also reach the default window procedure.
LRESULT DefaultInput(HWND h, UINT msg, WPARAM wp, LPARAM lp);
// Hands F1 and the system keys (Alt with a key, F10) to the default window
// procedure, which makes help requests and closing of them.
LRESULT SystemKeys(HWND h, UINT msg, WPARAM wp, LPARAM lp);

// The message that IsDialogMessage asks about in WM_GETDLGCODE (null when it
// asks in general).
inline const MSG* DlgCodeMessage(LPARAM lp) { return reinterpret_cast<const MSG*>(lp); }
bool IsKeyDownOf(const MSG* m, UINT vk);

// Delivers a key to a widget of a control's own (a drop-down part), for keys
// that came without a Qt event of their own.
void SendKey(QWidget* target, UINT msg, WPARAM vk);

}  // namespace winapi::controls
