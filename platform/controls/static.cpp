// "Static": labels (SS_LEFT, SS_CENTER, SS_RIGHT and the unwrapped kinds) and
// icons (SS_ICON). A static lets clicks through to what lies beneath it.
#include <QLabel>

#include "controls/common.h"
#include "controls/controls.h"
#include "qt/accessibility.h"
#include "qt/icons.h"
#include "qt/peer.h"

namespace winapi::controls {
namespace {

#ifndef SS_NOTIFY
// The bit is defined here only where the headers lack it. CreateStatic and the WM_NCHITTEST case
// then test the same value either way.
constexpr DWORD kNotify = 0x0100;  // SS_NOTIFY: the static reports clicks
#else
constexpr DWORD kNotify = SS_NOTIFY;
#endif
constexpr DWORD kSimple = 0x0B;           // SS_SIMPLE
constexpr DWORD kLeftNoWordWrap = 0x0C;  // SS_LEFTNOWORDWRAP

// Per-window state attached at creation. The icon handle is kept for every kind of static, so
// STM_SETICON followed by STM_GETICON returns the same handle even on a text static.
struct StaticState : ControlState {
  HICON icon = nullptr;
};

// SS_NOPREFIX and SS_NOTIFY lie outside SS_TYPEMASK, so a test such as TypeOf(style) == SS_ICON
// still holds when those bits are set.
DWORD TypeOf(DWORD style) { return style & SS_TYPEMASK; }

void ShowText(Window* w, QLabel* label) {
  // An icon static's text only names its icon, so it is never put on the label.
  if (!label || TypeOf(w->style) == SS_ICON) return;
  // Without SS_NOPREFIX, WithoutPrefix takes the ampersand markers out before Qt sees the text.
  // With SS_NOPREFIX the stored text is shown unchanged.
  label->setText((w->style & SS_NOPREFIX) ? ToQt(w->text) : WithoutPrefix(w->text));
}

void ShowIcon(Window* w) {
  auto* label = dynamic_cast<QLabel*>(qt::WidgetOf(w));
  HICON icon = StateOf<StaticState>(w)->icon;
  if (!label) return;
  // A null icon empties the label but leaves the rectangle as it was.
  if (!icon) {
    label->clear();
    return;
  }
  // The control takes the icon's size, as on Windows.
  int size = GetSystemMetrics(SM_CXICON);
  label->setPixmap(qt::IconPixmap(icon, size));
  // The rectangle is reset to a square of the metric's size, whatever size the static was created
  // with. For example, with SM_CXICON at 32, a static at left 10 and top 5 ends up spanning 10..42
  // and 5..37. SyncGeometry then brings the Qt widget to that rectangle.
  w->rect.right = w->rect.left + size;
  w->rect.bottom = w->rect.top + size;
  qt::SyncGeometry(w);
}

QWidget* CreateStatic(Window* w, QWidget* parentWidget) {
  // The state is attached before anything else, because the WM_CREATE handling and STM_ messages
  // reach it through StateOf.
  AttachState<StaticState>(w);
  auto* label = new QLabel(parentWidget);
  label->setTextFormat(Qt::PlainText);
  label->setMargin(0);
  label->setIndent(0);
  // Only SS_LEFT, SS_CENTER and SS_RIGHT wrap words. kSimple, kLeftNoWordWrap and SS_ICON keep a
  // single unwrapped line.
  switch (TypeOf(w->style)) {
    case SS_CENTER:
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      label->setWordWrap(true);
      break;
    case SS_RIGHT:
      label->setAlignment(Qt::AlignRight | Qt::AlignTop);
      label->setWordWrap(true);
      break;
    case SS_ICON:
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      break;
    case kSimple:
    case kLeftNoWordWrap:
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      break;
    default:  // SS_LEFT: words wrap
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      break;
  }
  // Without SS_NOTIFY, Qt hands mouse events to the widget below. This matches the HTTRANSPARENT
  // answer to WM_NCHITTEST.
  if (!(w->style & kNotify)) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  PreparePeer(w, label);
  ShowText(w, label);
  return label;
}

// An icon static names its icon in its text: a resource ordinal or a name.
void LoadNamedIcon(Window* w, const CREATESTRUCTW* cs) {
  if (!cs || !cs->lpszName) return;
  LPCWSTR name = cs->lpszName;
  // A name whose first unit is 0xFFFF carries a resource ordinal in its second unit, which is
  // turned into an integer resource name.
  if (!IS_INTRESOURCE(name) && name[0] == 0xFFFF) name = MAKEINTRESOURCEW(name[1]);
  // An empty name loads nothing, so the icon stays null and ShowIcon clears the label.
  if (!IS_INTRESOURCE(name) && !name[0]) return;
  StateOf<StaticState>(w)->icon = LoadIconW(w->instance, name);
}

LRESULT CALLBACK StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!w) return 0;
  switch (msg) {
    case WM_CREATE:
      if (TypeOf(w->style) == SS_ICON) {
        LoadNamedIcon(w, reinterpret_cast<const CREATESTRUCTW*>(lp));
        ShowIcon(w);
      }
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      return (w->style & kNotify) ? HTCLIENT : HTTRANSPARENT;
    case WM_SETTEXT:
      // A null lParam stores an empty text rather than failing.
      w->text = lp ? reinterpret_cast<const char16_t*>(lp) : u"";
      ShowText(w, dynamic_cast<QLabel*>(qt::WidgetOf(w)));
      qt::LabelChanged(w);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(w->text, wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
      return SetFont(w, wp, lp);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    case STM_SETICON: {
      auto* st = StateOf<StaticState>(w);
      // The previous handle is returned to the caller and is not destroyed here.
      HICON old = st->icon;
      st->icon = reinterpret_cast<HICON>(wp);
      // The new icon is stored for any kind of static but is shown only on SS_ICON.
      if (TypeOf(w->style) == SS_ICON) ShowIcon(w);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(StateOf<StaticState>(w)->icon);
    default:
      break;
  }
  // Key and mouse messages not handled above go through DefaultInput. Everything else goes to
  // DefWindowProcW.
  if (IsKeyMessage(msg) || IsMouseMessage(msg)) return DefaultInput(h, msg, wp, lp);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterStaticClass() { RegisterControlClass<StaticState, StaticProc>(u"Static", CreateStatic); }

}  // namespace winapi::controls
