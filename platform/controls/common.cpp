#include "controls/common.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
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

// The same order as QString::compare ignoring case, which folds every
// character through Qt's Unicode tables. Item texts are mostly ASCII, where
// folding only lowers A-Z: those characters are compared here, and from the
// first other one on Qt's comparison takes the rest (before it there is no
// surrogate whose pair Qt would fold together).
int CompareItemTexts(const QString& a, const QString& b) {
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
  const QChar* p = a.constData();
  const QChar* q = b.constData();
  qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t x = p[i].unicode(), y = q[i].unicode();
    if ((x | y) >= 0x80) return QStringView(a).sliced(i).compare(QStringView(b).sliced(i), Qt::CaseInsensitive);
    if (x != y && fold(x) != fold(y)) return fold(x) - fold(y);
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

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
