#include "qt/input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

#include "core/queue.h"
#include "core/state.h"
#include "qt/keymap.h"
#include "qt/peer.h"

namespace winapi::qt {
namespace {

int bypass = 0;  // nonzero while the platform delivers events itself

// Where each queued Qt event was going when the filter took it.
std::map<const QEvent*, QPointer<QObject>>& Receivers() {
  static auto* m = new std::map<const QEvent*, QPointer<QObject>>;
  return *m;
}

std::shared_ptr<QEvent> Keep(QEvent* e, QObject* receiver) {
  QEvent* copy = e->clone();
  Receivers()[copy] = receiver;
  return std::shared_ptr<QEvent>(copy, [](QEvent* ev) {
    Receivers().erase(ev);
    delete ev;
  });
}

bool Printable(char16_t c) { return c >= 0x20 && c != 0x7F; }

bool TopLevelEnabled(Window* w) {
  for (Window* t = w; t; t = t->parent)
    if (t->style & WS_DISABLED) return false;
  return true;
}

WPARAM MouseKeys(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
  WPARAM k = 0;
  if (b & Qt::LeftButton) k |= MK_LBUTTON;
  if (b & Qt::RightButton) k |= MK_RBUTTON;
  if (b & Qt::MiddleButton) k |= MK_MBUTTON;
  if (m & Qt::ShiftModifier) k |= MK_SHIFT;
  if (m & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

UINT MouseMessage(QEvent::Type t, Qt::MouseButton b) {
  int base = b == Qt::RightButton ? WM_RBUTTONDOWN : b == Qt::MiddleButton ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
  if (t == QEvent::MouseButtonRelease) return static_cast<UINT>(base + 1);
  if (t == QEvent::MouseButtonDblClick) return static_cast<UINT>(base + 2);
  return static_cast<UINT>(base);
}

QWidget* FocusTarget(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget) return nullptr;
  QWidget* t = widget->focusProxy() ? widget->focusProxy() : widget;
  return t;
}

class Filter : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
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
        return false;
      default:
        return false;
    }
  }

 private:
  static bool Key(QObject* obj, QKeyEvent* e) {
    auto* widget = qobject_cast<QWidget*>(obj);
    Window* w = widget ? WindowOfWidget(widget) : nullptr;
    if (!w) return false;
    // Keys go to the window that has the focus.
    Window* target = FromHandle(GetFocus());
    if (!target || TopLevelOf(target) != TopLevelOf(w)) target = TopLevelOf(w);
    if (!TopLevelEnabled(target)) return true;
    bool alt = e->modifiers() & Qt::AltModifier;
    bool press = e->type() == QEvent::KeyPress;
    int key = e->key();
    bool ctrl = e->modifiers() & Qt::ControlModifier;
    UINT vk = VirtualKeyFromQt(key, e->modifiers() & Qt::KeypadModifier);
    // Ctrl+Break: X reports Break (0xff6b), or Pause with Control held.
    if ((ctrl && (key == Qt::Key_Pause || key == Qt::Key_Cancel)) || e->nativeVirtualKey() == 0xff6b) vk = VK_CANCEL;
    if (!vk && !e->text().isEmpty()) vk = VK_OEM_3;
    if (!vk) return true;
    bool sys = alt || vk == VK_F10;
    UINT msg = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    LPARAM lp = 1 | (static_cast<LPARAM>(e->nativeScanCode() & 0xFF) << 16);
    if (alt) lp |= 1 << 29;
    if (e->isAutoRepeat() || !press) lp |= 1 << 30;
    if (!press) lp |= static_cast<LPARAM>(1u << 31);
    PostInput(target->handle, msg, vk, lp, Keep(e, obj));
    return true;
  }

  static bool Mouse(QObject* obj, QMouseEvent* e) {
    auto* widget = qobject_cast<QWidget*>(obj);
    Window* w = widget ? WindowOfWidget(widget) : nullptr;
    if (!w) return false;
    if (e->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton && !widget->window()->windowType()) return false;
    if (e->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton) return false;
    Window* target = FromHandle(GetCapture()) ? FromHandle(GetCapture()) : w;
    if (!TopLevelEnabled(target)) return true;
    QPoint global = e->globalPosition().toPoint();
    POINT p{global.x(), global.y()};
    ScreenToClient(target->handle, &p);
    UINT msg = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessage(e->type(), e->button());
    PostInput(target->handle, msg, MouseKeys(e->buttons(), e->modifiers()), MAKELPARAM(p.x, p.y), Keep(e, obj));
    return true;
  }

  static void Activated(QObject* obj) {
    auto* widget = qobject_cast<QWidget*>(obj);
    if (!widget || !widget->isWindow()) return;
    Window* w = WindowOfWidget(widget);
    if (!w) return;
    ReflectActivation(TopLevelOf(w));
  }
};

void Deliver(QObject* receiver, QEvent* e) {
  ++bypass;
  QCoreApplication::sendEvent(receiver, e);
  --bypass;
}

}  // namespace

void InstallInputFilter() {
  static Filter* f = new Filter;
  QCoreApplication::instance()->installEventFilter(f);
}

void WithoutFilter(void (*deliver)(void*), void* ctx) {
  ++bypass;
  deliver(ctx);
  --bypass;
}

bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w || !WidgetOf(w)) return false;
  HWND h = w->handle;
  QEvent* ev = CurrentInputEvent(h, msg);
  bool keyDown = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
  bool keyUp = msg == WM_KEYUP || msg == WM_SYSKEYUP;
  bool charMsg = msg == WM_CHAR || msg == WM_SYSCHAR;
  if (ev && ev->type() == QEvent::KeyPress && (keyDown || charMsg)) {
    auto* key = static_cast<QKeyEvent*>(ev);
    QString text = key->text();
    bool printable = !text.isEmpty() && Printable(text.at(0).unicode());
    // A key that makes a character brings the character with WM_CHAR; its
    // WM_KEYDOWN is the bare key (which presses a button, say).
    if (charMsg && !printable) return true;
    if (keyDown && printable) {
      QKeyEvent bare(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                     key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count());
      if (QWidget* t = FocusTarget(w)) Deliver(t, &bare);
      return true;
    }
  }
  if (ev) {
    QObject* receiver = nullptr;
    auto it = Receivers().find(ev);
    if (it != Receivers().end() && it->second) {
      auto* rw = qobject_cast<QWidget*>(it->second.data());
      if (rw && WindowOfWidget(rw) == w) receiver = rw;
    }
    if (!receiver) receiver = (keyDown || keyUp || charMsg) ? FocusTarget(w) : WidgetOf(w);
    if (!receiver) return false;
    if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease ||
        ev->type() == QEvent::MouseButtonDblClick || ev->type() == QEvent::MouseMove) {
      // The event was aimed at the widget under the pointer, which may be a part of the control.
      auto* me = static_cast<QMouseEvent*>(ev);
      auto* rw = qobject_cast<QWidget*>(receiver);
      QPointF local = rw ? QPointF(rw->mapFromGlobal(me->globalPosition().toPoint())) : me->position();
      QMouseEvent copy(me->type(), local, me->scenePosition(), me->globalPosition(), me->button(), me->buttons(),
                       me->modifiers());
      Deliver(receiver, &copy);
      return true;
    }
    ev->setAccepted(false);
    Deliver(receiver, ev);
    return true;
  }
  // A message that a program posted or sent: make the event it stands for.
  Qt::KeyboardModifiers mods;
  if (GetKeyState(VK_SHIFT) & 0x8000) mods |= Qt::ShiftModifier;
  if (GetKeyState(VK_CONTROL) & 0x8000) mods |= Qt::ControlModifier;
  if (GetKeyState(VK_MENU) & 0x8000) mods |= Qt::AltModifier;
  if (keyDown || keyUp) {
    int key = QtKeyFromVirtualKey(static_cast<UINT>(wp));
    if (!key) return false;
    if (key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    QKeyEvent k(keyDown ? QEvent::KeyPress : QEvent::KeyRelease, key, mods, QString());
    if (QWidget* t = FocusTarget(w)) Deliver(t, &k);
    return true;
  }
  if (charMsg) {
    char16_t c = static_cast<char16_t>(wp);
    if (!Printable(c)) return true;
    QString text = QString(QChar(c));
    int key = text.at(0).toUpper().unicode();
    QKeyEvent k(QEvent::KeyPress, key, mods, text);
    if (QWidget* t = FocusTarget(w)) Deliver(t, &k);
    return true;
  }
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
    QPoint pos(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
    QWidget* widget = WidgetOf(w);
    QWidget* target = widget->childAt(pos) ? widget->childAt(pos) : widget;
    QPoint local = target->mapFrom(widget, pos);
    QPoint global = widget->mapToGlobal(pos);
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (msg) {
      case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::LeftButton; break;
      case WM_LBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::LeftButton; break;
      case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick, button = Qt::LeftButton; break;
      case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::RightButton; break;
      case WM_RBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::RightButton; break;
      default: break;
    }
    Qt::MouseButtons buttons;
    if (wp & MK_LBUTTON) buttons |= Qt::LeftButton;
    if (wp & MK_RBUTTON) buttons |= Qt::RightButton;
    QMouseEvent m(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, mods);
    Deliver(target, &m);
    return true;
  }
  return false;
}

}  // namespace winapi::qt
