// "Button": push buttons, default push buttons, check boxes, radio buttons
// and group boxes. The procedure owns the check state; Qt only draws it.
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <qdrawutil.h>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/common.h"
#include "controls/controls.h"
#include "dialog/dialog.h"
#include "controls/look.h"

namespace winapi::controls {
namespace {

enum class Kind { Push, Check, Radio, Group };

DWORD TypeOf(DWORD style) { return style & BS_TYPEMASK; }

Kind KindOf(DWORD style) {
  switch (TypeOf(style)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return Kind::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return Kind::Radio;
    case BS_GROUPBOX:
      return Kind::Group;
    default:
      return Kind::Push;
  }
}

bool IsThreeState(DWORD style) { return TypeOf(style) == BS_3STATE || TypeOf(style) == BS_AUTO3STATE; }

struct ButtonState : ControlState {
  UINT check = BST_UNCHECKED;
};

// The focus rectangle of a push button lies this far inside its edges.
constexpr int kPushFocusInset = 3;

// Push buttons, check boxes and radio buttons, drawn by the style but for
// what Windows draws its own way: the dotted focus rectangle (inside a push
// button, around the text of a box), only once the window shows keyboard
// cues, and in the classic look the black frame of the default push button.
// Qt must not change a check state by itself: a click only reports, and the
// procedure decides what the click does.
template <class Base, QStyle::ControlElement kElement, QStyle::SubElement kFocusRect>
class ButtonPeer : public Base {
 public:
  ButtonPeer(HWND h, const QString& text, QWidget* parent) : Base(text, parent), hwnd_(h) {}

 protected:
  void nextCheckState() override {}

  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    opt.state &= ~QStyle::State_HasFocus;  // the style's own focus marks are not Windows'
    bool framed = kElement == QStyle::CE_PushButton && (opt.features & QStyleOptionButton::DefaultButton) &&
                  IsClassicStyle(this->style());
    if (framed) {
      opt.rect.adjust(1, 1, -1, -1);
      opt.features &= ~QStyleOptionButton::DefaultButton;
    }
    p.drawControl(kElement, opt);
    if (framed) {
      p.setPen(Qt::black);
      p.drawRect(this->rect().adjusted(0, 0, -1, -1));
    }
    if (GetFocus() != hwnd_ || !FocusCuesShown(this)) return;
    QRect focus = kElement == QStyle::CE_PushButton
                      ? opt.rect.adjusted(kPushFocusInset, kPushFocusInset, -kPushFocusInset, -kPushFocusInset)
                      : this->style()->subElementRect(kFocusRect, &opt, this);
    DrawFocusRect(p, focus);
  }

 private:
  HWND hwnd_;
};

using PushPeer = ButtonPeer<QPushButton, QStyle::CE_PushButton, QStyle::SE_PushButtonFocusRect>;
using CheckPeer = ButtonPeer<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxFocusRect>;
using RadioPeer = ButtonPeer<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonFocusRect>;

void ShowCheck(Window* w, UINT check) {
  if (auto* c = dynamic_cast<QCheckBox*>(qt::WidgetOf(w)))
    c->setCheckState(check == BST_CHECKED ? Qt::Checked : check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
  else if (auto* r = dynamic_cast<QRadioButton*>(qt::WidgetOf(w)))
    r->setChecked(check == BST_CHECKED);
}

LRESULT SetCheck(Window* w, WPARAM wp) {
  Kind kind = KindOf(w->style);
  if (kind != Kind::Check && kind != Kind::Radio) return 0;
  UINT check = static_cast<UINT>(wp) & (BST_CHECKED | BST_INDETERMINATE);
  if (check == BST_INDETERMINATE && !IsThreeState(w->style)) check = BST_CHECKED;
  if (check == (BST_CHECKED | BST_INDETERMINATE)) check = BST_INDETERMINATE;
  StateOf<ButtonState>(w)->check = check;
  // The checked radio button of a group is the group's tab stop.
  if (kind == Kind::Radio) {
    if (check == BST_CHECKED)
      w->style |= WS_TABSTOP;
    else
      w->style &= ~WS_TABSTOP;
  }
  ShowCheck(w, check);
  return 0;
}

// The group of a radio button among its siblings, as the dialog manager sees groups.
std::vector<HWND> GroupOf(Window* w) {
  std::vector<HWND> group;
  if (!w->parent) return group;
  const std::vector<Window*> kids(w->parent->children.begin(), w->parent->children.end());
  size_t at = 0;
  while (at < kids.size() && kids[at] != w) ++at;
  if (at == kids.size()) return group;
  auto [first, last] = GroupAround(kids, at);
  for (size_t i = first; i < last; ++i) group.push_back(kids[i]->handle);
  return group;
}

void CheckInGroup(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return;
  std::vector<HWND> group = GroupOf(w);
  SendMessageW(h, BM_SETCHECK, BST_CHECKED, 0);
  for (HWND other : group)
    if (other != h && IsWindow(other) && (SendMessageW(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
      SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
}

// What a click does: the automatic kinds change their state, then the parent hears of it.
void Clicked(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return;
  UINT check = StateOf<ButtonState>(w)->check;
  switch (TypeOf(w->style)) {
    case BS_AUTOCHECKBOX:
      SendMessageW(h, BM_SETCHECK, check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case BS_AUTO3STATE:
      SendMessageW(h, BM_SETCHECK, check == BST_UNCHECKED ? BST_CHECKED : check == BST_CHECKED ? BST_INDETERMINATE : BST_UNCHECKED, 0);
      break;
    case BS_AUTORADIOBUTTON:
      CheckInGroup(h);
      break;
    default:
      break;
  }
  if ((w = FromHandle(h))) NotifyParent(w, BN_CLICKED);
}

// A group box drawn as Windows draws one: the frame runs through the middle
// of the title's line, and the title stands in a gap of the frame's top edge.
class GroupPeer : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFontMetrics fm(font());
    // An etched line; the styles' own group frames keep room for a title above them.
    qDrawShadeRect(&p, rect().adjusted(0, fm.height() / 2, 0, 0), palette(), true, 1, 0);
    if (title().isEmpty()) return;
    QRect gap(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
    p.fillRect(gap, palette().brush(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(gap.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
  }
};

void ShowDefault(Window* w, QWidget* widget) {
  if (auto* b = dynamic_cast<QPushButton*>(widget)) b->setDefault(TypeOf(w->style) == BS_DEFPUSHBUTTON);
}

QWidget* CreateButton(Window* w, QWidget* parentWidget) {
  AttachState<ButtonState>(w);
  QString text = WithoutPrefix(w->text);
  HWND h = w->handle;
  QAbstractButton* button = nullptr;
  switch (KindOf(w->style)) {
    case Kind::Group: {
      auto* g = new GroupPeer(text, parentWidget);
      g->setAttribute(Qt::WA_TransparentForMouseEvents);  // a group box lets clicks through
      PreparePeer(w, g);
      return g;
    }
    case Kind::Check: {
      auto* c = new CheckPeer(h, text, parentWidget);
      c->setTristate(IsThreeState(w->style));
      button = c;
      break;
    }
    case Kind::Radio: {
      auto* r = new RadioPeer(h, text, parentWidget);
      r->setAutoExclusive(false);  // groups are the procedure's
      button = r;
      break;
    }
    case Kind::Push: {
      auto* p = new PushPeer(h, text, parentWidget);
      p->setAutoDefault(false);
      button = p;
      break;
    }
  }
  QObject::connect(button, &QAbstractButton::clicked, [h] { Clicked(h); });
  PreparePeer(w, button);
  ShowDefault(w, button);
  return button;
}

LRESULT DlgCode(DWORD style) {
  switch (TypeOf(style)) {
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return DLGC_BUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  }
}

LRESULT SetText(Window* w, LPARAM lp) {
  w->text = lp ? reinterpret_cast<const char16_t*>(lp) : u"";
  if (auto* b = dynamic_cast<QAbstractButton*>(qt::WidgetOf(w))) b->setText(WithoutPrefix(w->text));
  if (auto* g = dynamic_cast<QGroupBox*>(qt::WidgetOf(w))) g->setTitle(WithoutPrefix(w->text));
  return TRUE;
}

LRESULT StateBits(Window* w) {
  LRESULT s = StateOf<ButtonState>(w)->check;
  auto* b = dynamic_cast<QAbstractButton*>(qt::WidgetOf(w));
  if (b && b->isDown()) s |= BST_PUSHED;
  if (GetFocus() == w->handle) s |= BST_FOCUS;
  return s;
}

// The dialog manager moves the default emphasis with BM_SETSTYLE.
LRESULT SetButtonStyle(Window* w, WPARAM wp, LPARAM lp) {
  w->style = (w->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wp) & BS_TYPEMASK);
  ShowDefault(w, qt::WidgetOf(w));
  if (lp && qt::WidgetOf(w)) qt::WidgetOf(w)->update();
  return 0;
}

// The focus rectangle comes and goes with the focus; a button that loses the
// focus while pressed comes up again.
void FocusChanged(QAbstractButton* button, bool gained) {
  if (!button) return;
  if (gained)
    NoteFocusFromKeyboard(button);
  else if (button->isDown())
    button->setDown(false);
  button->update();
}

LRESULT CALLBACK ButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!w) return 0;
  Kind kind = KindOf(w->style);
  auto* button = dynamic_cast<QAbstractButton*>(qt::WidgetOf(w));
  switch (msg) {
    case WM_GETDLGCODE:
      return DlgCode(w->style);
    case WM_SETTEXT:
      return SetText(w, lp);
    case WM_GETTEXT:
      return CopyText(w->text, wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
    case WM_GETFONT:
      return msg == WM_GETFONT ? reinterpret_cast<LRESULT>(w->font) : SetFont(w, wp, lp);
    case BM_GETCHECK:
      return StateOf<ButtonState>(w)->check;
    case BM_SETCHECK:
      return SetCheck(w, wp);
    case BM_GETSTATE:
      return StateBits(w);
    case BM_SETSTATE:
      if (button) button->setDown(wp != 0);
      return 0;
    case BM_SETSTYLE:
      return SetButtonStyle(w, wp, lp);
    case WM_STYLECHANGED:
      if (wp == static_cast<WPARAM>(GWL_STYLE)) ShowDefault(w, qt::WidgetOf(w));
      return 0;
    case BM_CLICK:
      // As a click of the mouse: the button takes the focus, then acts.
      if (kind == Kind::Group || !IsWindowEnabled(h)) return 0;
      if (!FocusForClick(h)) return 0;
      Clicked(h);
      return 0;
    case WM_NCHITTEST:
      return kind == Kind::Group ? HTTRANSPARENT : HTCLIENT;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      FocusChanged(button, msg == WM_SETFOCUS);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      // Space presses and releases a button; the dialog manager has the other keys.
      if (wp == VK_SPACE && kind != Kind::Group) return DefaultInput(h, msg, wp, lp);
      return DefWindowProcW(h, msg, wp, lp);
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return DefWindowProcW(h, msg, wp, lp);
    default:
      break;
  }
  if (IsMouseMessage(msg)) {
    if (kind == Kind::Group) return 0;
    if (IsPress(msg) && !FocusForClick(h)) return 0;
    return DefaultInput(h, msg, wp, lp);
  }
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterButtonClass() { RegisterControlClass<ButtonState, ButtonProc>(u"Button", CreateButton); }

}  // namespace winapi::controls
