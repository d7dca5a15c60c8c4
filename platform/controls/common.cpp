#include "controls/common.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>

#include "core/text.h"
#include "dialog/dialog.h"
#include "qt/input.h"
#include "qt/keymap.h"
#include "qt/peer.h"

namespace winapi::controls {

QString WithoutPrefix(const std::u16string& s) {
  QString r;
  r.reserve(static_cast<qsizetype>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'&') {
      if (i + 1 >= s.size()) break;
      ++i;  // "&x" draws x, "&&" draws "&"
    }
    r.append(QChar(s[i]));
  }
  return r;
}

int CompareItemTexts(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

void PreparePeer(Window* w, QWidget* widget) {
  widget->setFocusPolicy(Qt::NoFocus);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
  widget->setContextMenuPolicy(Qt::NoContextMenu);
  widget->setAcceptDrops(false);
}

LRESULT SetFont(Window* w, WPARAM wp, LPARAM lp) {
  w->font = reinterpret_cast<HFONT>(wp);
  if (QWidget* widget = qt::WidgetOf(w)) {
    widget->setFont(qt::FontOf(w->font));
    if (lp) widget->update();
  }
  return 0;
}

LRESULT CopyText(const std::u16string& s, WPARAM wp, LPARAM lp) {
  return CopyOut(s, reinterpret_cast<LPWSTR>(lp), static_cast<int>(wp));
}

bool IsPress(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
}

bool FocusForClick(HWND h) {
  if (GetFocus() == h) return true;
  Window* w = FromHandle(h);
  if (!w) return false;
  HWND parent = w->parent ? w->parent->handle : nullptr;
  // A control in a dialog gets the focus the dialog manager's way, so that the
  // default push button's emphasis moves with it. The click itself then puts
  // the caret of an edit where it was made.
  if (parent && DialogOf(parent))
    DialogSetFocus(parent, h);
  else
    SetFocus(h);
  return FromHandle(h) != nullptr;
}

PressCounter::Kind PressCounter::Press(UINT msg, LPARAM lp) {
  LONG now = GetMessageTime();
  POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  bool soon = presses_ > 0 && now - time_ <= QApplication::doubleClickInterval() &&
              std::abs(at.x - at_.x) + std::abs(at.y - at_.y) <= QApplication::startDragDistance();
  bool sameDouble = msg == WM_LBUTTONDBLCLK && soon && presses_ == 2;
  bool second = !sameDouble && (msg == WM_LBUTTONDBLCLK || (soon && presses_ == 1));
  presses_ = sameDouble ? 0 : second ? 2 : 1;
  time_ = now;
  at_ = at;
  return sameDouble ? kSameDouble : second ? kDouble : kFirst;
}

bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }
bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }

LRESULT DefaultInput(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!w) return 0;
  qt::DefaultInput(w, msg, wp, lp);
  return SystemKeys(h, msg, wp, lp);
}

LRESULT SystemKeys(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  bool system = msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP || msg == WM_SYSCHAR || msg == WM_SYSDEADCHAR;
  bool help = (msg == WM_KEYDOWN || msg == WM_KEYUP) && wp == VK_F1;
  if ((system || help) && FromHandle(h)) return DefWindowProcW(h, msg, wp, lp);
  return 0;
}

bool IsKeyDownOf(const MSG* m, UINT vk) {
  return m && (m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN) && m->wParam == vk;
}

void SendKey(QWidget* target, UINT msg, WPARAM vk) {
  if (!target) return;
  int key = qt::QtKeyFromVirtualKey(static_cast<UINT>(vk));
  if (!key) return;
  bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
  QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, key, qt::HeldModifiers());
  qt::Deliver(target, &e);
}

}  // namespace winapi::controls
