// The application-wide event filter: the peers' keys, mouse buttons and
// activation become Windows messages and platform state.
#include "qt/input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "core/queue.h"
#include "core/state.h"
#include "qt/keymap.h"
#include "qt/peer.h"

namespace winapi::qt {
namespace {

// A counter, not a flag, so FilterAside objects can nest.
int bypass = 0;  // nonzero while the platform delivers events itself

// Walks the whole parent chain: the window is disabled for input if it or any ancestor has
// WS_DISABLED.
bool TopLevelEnabled(Window* w) {
  for (Window* t = w; t; t = t->parent)
    if (t->style & WS_DISABLED) return false;
  return true;
}

// Alt has no MK_ flag and is dropped.
WPARAM MouseKeys(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
  WPARAM k = 0;
  if (b & Qt::LeftButton) k |= MK_LBUTTON;
  if (b & Qt::RightButton) k |= MK_RBUTTON;
  if (b & Qt::MiddleButton) k |= MK_MBUTTON;
  if (m & Qt::ShiftModifier) k |= MK_SHIFT;
  if (m & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

// The up and double-click messages follow each button's down message by 1 and 2, as WM_LBUTTONUP
// and WM_LBUTTONDBLCLK do: releasing the right button gives WM_RBUTTONUP. Any button other than
// right or middle counts as left.
UINT MouseMessage(QEvent::Type t, Qt::MouseButton b) {
  int base = b == Qt::RightButton ? WM_RBUTTONDOWN : b == Qt::MiddleButton ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
  if (t == QEvent::MouseButtonRelease) return static_cast<UINT>(base + 1);
  if (t == QEvent::MouseButtonDblClick) return static_cast<UINT>(base + 2);
  return static_cast<UINT>(base);
}

Window* WindowOfObject(QObject* obj) {
  auto* widget = qobject_cast<QWidget*>(obj);
  return widget ? WindowOfWidget(widget) : nullptr;
}

// The virtual key of a Qt key event; 0 for a key that has none.
UINT VirtualKeyOf(const QKeyEvent* e) {
  int key = e->key();
  bool ctrl = e->modifiers() & Qt::ControlModifier;
  UINT vk = VirtualKeyFromQt(key, e->modifiers() & Qt::KeypadModifier);
  // Ctrl+Break: X reports Break (0xff6b), or Pause with Control held.
  if ((ctrl && (key == Qt::Key_Pause || key == Qt::Key_Cancel)) || e->nativeVirtualKey() == 0xff6b) vk = VK_CANCEL;
  // A key with no mapping that still types text gets VK_OEM_3, so that its character reaches the
  // program.
  if (!vk && !e->text().isEmpty()) vk = VK_OEM_3;
  return vk;
}

// Keys go to the window that has the focus, in the window the key was typed in.
bool Key(QObject* obj, QKeyEvent* e) {
  Window* w = WindowOfObject(obj);
  if (!w) return false;
  Window* target = FromHandle(GetFocus());
  // When no window has the focus, or the focus is in another top-level window, the key goes to the
  // top-level window it was typed in.
  if (!target || TopLevelOf(target) != TopLevelOf(w)) target = TopLevelOf(w);
  // Returning true here swallows the event, so the widget does not see it either.
  if (!TopLevelEnabled(target)) return true;
  UINT vk = VirtualKeyOf(e);
  if (!vk) return true;
  bool alt = e->modifiers() & Qt::AltModifier;
  bool press = e->type() == QEvent::KeyPress;
  // Alt combinations and F10 become WM_SYSKEY* messages.
  bool sys = alt || vk == VK_F10;
  UINT msg = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  // The repeat count is 1 and bits 16-23 hold the low byte of the scan code; bit 29 marks Alt, bit
  // 30 a previous down state, bit 31 a release. A release with scan code 0x26 and no Alt gives
  // 0xC0260001.
  LPARAM lp = 1 | (static_cast<LPARAM>(e->nativeScanCode() & 0xFF) << 16);
  if (alt) lp |= 1 << 29;
  if (e->isAutoRepeat() || !press) lp |= 1 << 30;
  if (!press) lp |= static_cast<LPARAM>(1u << 31);
  // The queued message carries a copy of the event, and returning true keeps Qt from delivering
  // the original now.
  PostInput(target->handle, msg, vk, lp, std::make_shared<QueuedEvent>(e, obj));
  return true;
}

// Buttons go to the window under the pointer, or to the one that captured the
// mouse; moves only while a button is down.
bool Mouse(QObject* obj, QMouseEvent* e) {
  Window* w = WindowOfObject(obj);
  if (!w) return false;
  // A move with no button held passes to Qt untouched and makes no message.
  if (e->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton) return false;
  Window* target = FromHandle(GetCapture()) ? FromHandle(GetCapture()) : w;
  if (!TopLevelEnabled(target)) return true;
  QPoint global = e->globalPosition().toPoint();
  POINT p{global.x(), global.y()};
  // Coordinates are made relative to the target's client area, which may be a capturing window
  // other than the one under the pointer.
  ScreenToClient(target->handle, &p);
  UINT msg = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessage(e->type(), e->button());
  PostInput(target->handle, msg, MouseKeys(e->buttons(), e->modifiers()), MAKELPARAM(p.x, p.y),
            std::make_shared<QueuedEvent>(e, obj));
  return true;
}

void Activated(QObject* obj) {
  auto* widget = qobject_cast<QWidget*>(obj);
  if (!widget || !widget->isWindow()) return;
  // Only top-level widgets count, and the activation is reflected on the window's top-level
  // ancestor.
  if (Window* w = WindowOfWidget(widget)) ReflectActivation(TopLevelOf(w));
}

class Filter : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    // While a FilterAside lives, every event passes straight through.
    if (bypass) return false;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return Key(obj, static_cast<QKeyEvent*>(e));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return Mouse(obj, static_cast<QMouseEvent*>(e));
      case QEvent::WindowActivate:
        Activated(obj);
        // Activation is only observed; Qt still handles it.
        return false;
      default:
        return false;
    }
  }
};

}  // namespace

// The receiver is held by QPointer, so it becomes null if the widget is deleted, and Deliver then
// does nothing. Modifiers are recorded for input events only, and text for key presses only.
QueuedEvent::QueuedEvent(const QEvent* e, QObject* to) : event(e->clone()), receiver(to) {
  if (const auto* input = dynamic_cast<const QInputEvent*>(e)) {
    knowsModifiers = true;
    shift = input->modifiers() & Qt::ShiftModifier;
    control = input->modifiers() & Qt::ControlModifier;
    alt = input->modifiers() & Qt::AltModifier;
  }
  if (e->type() == QEvent::KeyPress) {
    keyPress = true;
    text = static_cast<const QKeyEvent*>(e)->text().toStdU16String();
  }
}

void InstallInputFilter() {
  static Filter* f = new Filter;
  // The filter object is created once and shared by every call.
  QCoreApplication::instance()->installEventFilter(f);
}

FilterAside::FilterAside() { ++bypass; }
FilterAside::~FilterAside() { --bypass; }

// Sends synchronously with the filter standing aside, so the event is not turned into a message a
// second time.
void Deliver(QObject* receiver, QEvent* e) {
  if (!receiver) return;
  FilterAside aside;
  QCoreApplication::sendEvent(receiver, e);
}

// The high bit (0x8000) of GetKeyState means the key is down.
Qt::KeyboardModifiers HeldModifiers() {
  Qt::KeyboardModifiers mods;
  if (GetKeyState(VK_SHIFT) & 0x8000) mods |= Qt::ShiftModifier;
  if (GetKeyState(VK_CONTROL) & 0x8000) mods |= Qt::ControlModifier;
  if (GetKeyState(VK_MENU) & 0x8000) mods |= Qt::AltModifier;
  return mods;
}

}  // namespace winapi::qt
