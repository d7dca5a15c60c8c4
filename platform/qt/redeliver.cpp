// The default processing of input messages for controls: the Qt event that
// came with the message goes back to the peer, or one made from the message.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "core/queue.h"
#include "qt/input.h"
#include "qt/keymap.h"
#include "qt/peer.h"

namespace winapi::qt {
namespace {

bool Printable(char16_t c) { return c >= 0x20 && c != 0x7F; }

bool IsKeyDown(UINT msg) { return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN; }
bool IsKeyUp(UINT msg) { return msg == WM_KEYUP || msg == WM_SYSKEYUP; }
bool IsChar(UINT msg) { return msg == WM_CHAR || msg == WM_SYSCHAR; }
bool IsMouseEvent(const QEvent* e) {
  QEvent::Type t = e->type();
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
         t == QEvent::MouseMove;
}

QWidget* FocusTarget(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget) return nullptr;
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

// A key that types a character brings the character with WM_CHAR; its
// WM_KEYDOWN is the bare key (which presses a button, say). True when the
// message is answered so.
bool SplitTypingKey(Window* w, UINT msg, const QKeyEvent* key) {
  QString text = key->text();
  bool printable = !text.isEmpty() && Printable(text.at(0).unicode());
  if (IsChar(msg) && !printable) return true;
  if (!IsKeyDown(msg) || !printable) return false;
  QKeyEvent bare(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                 key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count());
  Deliver(FocusTarget(w), &bare);
  return true;
}

// The widget the event was going to, if it is a part of this window; else the
// window's own (its focus proxy for keys).
QObject* ReceiverOf(Window* w, UINT msg, const QueuedEvent& queued) {
  auto* aimed = qobject_cast<QWidget*>(queued.receiver.data());
  if (aimed && WindowOfWidget(aimed) == w) return aimed;
  bool keyboard = IsKeyDown(msg) || IsKeyUp(msg) || IsChar(msg);
  return keyboard ? FocusTarget(w) : WidgetOf(w);
}

bool Redeliver(Window* w, UINT msg, QueuedEvent& queued) {
  QEvent* ev = queued.event.get();
  if (ev->type() == QEvent::KeyPress && (IsKeyDown(msg) || IsChar(msg)) &&
      SplitTypingKey(w, msg, static_cast<QKeyEvent*>(ev)))
    return true;
  QObject* receiver = ReceiverOf(w, msg, queued);
  if (!receiver) return false;
  if (IsMouseEvent(ev)) {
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

// Messages that a program posted or sent: the events they stand for.

bool SynthesizeKey(Window* w, UINT msg, WPARAM vk) {
  int key = QtKeyFromVirtualKey(static_cast<UINT>(vk));
  if (!key) return false;
  Qt::KeyboardModifiers mods = HeldModifiers();
  if (key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) key = Qt::Key_Backtab;
  QKeyEvent k(IsKeyDown(msg) ? QEvent::KeyPress : QEvent::KeyRelease, key, mods, QString());
  Deliver(FocusTarget(w), &k);
  return true;
}

bool SynthesizeChar(Window* w, WPARAM wp) {
  char16_t c = static_cast<char16_t>(wp);
  if (!Printable(c)) return true;
  QString text = QString(QChar(c));
  QKeyEvent k(QEvent::KeyPress, text.at(0).toUpper().unicode(), HeldModifiers(), text);
  Deliver(FocusTarget(w), &k);
  return true;
}

bool SynthesizeMouse(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  QWidget* widget = WidgetOf(w);
  QPoint pos(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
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
  QMouseEvent m(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, HeldModifiers());
  Deliver(target, &m);
  return true;
}

}  // namespace

bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w || !WidgetOf(w)) return false;
  if (auto* queued = dynamic_cast<QueuedEvent*>(CurrentInputEvent(w->handle, msg))) return Redeliver(w, msg, *queued);
  if (IsKeyDown(msg) || IsKeyUp(msg)) return SynthesizeKey(w, msg, wp);
  if (IsChar(msg)) return SynthesizeChar(w, wp);
  if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) return SynthesizeMouse(w, msg, wp, lp);
  return false;
}

}  // namespace winapi::qt
