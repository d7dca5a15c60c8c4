// "Edit": a single-line edit on QLineEdit, a multi-line one on QPlainTextEdit.
// The peer draws the text and moves the caret; what the text becomes is the
// procedure's: the limit, line breaks, pasting, the lines a multi-line edit
// without ES_AUTOVSCROLL has room for, and the one level of undo.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "controls/common.h"
#include "controls/controls.h"
#include "controls/edit_menu.h"
#include "controls/edit_text.h"

namespace winapi::controls {
namespace {

using namespace edit;

constexpr int kDefaultLimit = 32767;
constexpr int kNoLimit = 0x7FFFFFFE;

struct Snapshot {
  std::u16string text;
  int start = 0, end = 0;  // the selection
};

// What a change of the user's is: typing and deleting go on as one change (one
// step of undo) while each goes on where the last one ended.
enum class Run { None, Typing, Deleting };

struct EditState : ControlState {
  int limit = kDefaultLimit;
  bool quiet = false;            // the procedure changes the text: no EN_CHANGE from the peer
  std::optional<Snapshot> undo;  // the text before the last change; undoing swaps it with the present
  Run run = Run::None;
  int runEnd = -1;  // where the last change of the run left the caret
  PressCounter presses;
};

Snapshot Take(Window* w) {
  Snapshot s{TextOf(w)};
  GetSel(w, &s.start, &s.end);
  return s;
}

void Restore(Window* w, const Snapshot& s) {
  auto* st = StateOf<EditState>(w);
  st->quiet = true;
  SetPeerText(w, s.text);
  SetSel(w, s.start, s.end);
  st->quiet = false;
}

void SetText(Window* w, const std::u16string& text) {
  auto* st = StateOf<EditState>(w);
  st->quiet = true;
  SetPeerText(w, text);
  st->quiet = false;
  st->undo.reset();
  st->run = Run::None;
  w->text = text;
}

// A multi-line edit without ES_AUTOVSCROLL takes no text below its last visible line.
bool Fits(Window* w) {
  if (!IsMulti(w) || (w->style & ES_AUTOVSCROLL)) return true;
  auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w));
  return !multi || DisplayLineCount(multi) <= VisibleLineCount(multi);
}

// Makes a change to the text: `apply` changes the peer. A change that does not
// fit is taken back whole, with a beep. One that is kept becomes the step that
// undo takes back (or joins the run it goes on), and the parent hears EN_CHANGE.
template <class F>
bool Change(Window* w, Run run, F apply) {
  auto* st = StateOf<EditState>(w);
  HWND h = w->handle;
  Snapshot before = Take(w);
  st->quiet = true;
  apply();
  if (!(w = FromHandle(h))) return false;
  st->quiet = false;
  if (!Fits(w)) {
    Restore(w, before);
    MessageBeep(0);
    return false;
  }
  Snapshot after = Take(w);
  if (after.text == before.text) return true;
  bool goesOn = run != Run::None && run == st->run && before.start == before.end && before.start == st->runEnd;
  if (!goesOn) st->undo = before;
  st->run = run;
  st->runEnd = after.end;
  w->text = after.text;
  if (w->created) NotifyParent(w, EN_CHANGE);
  return true;
}

// Replaces the selection, within the limit on the length of the text.
void ReplaceSel(Window* w, std::u16string text, Run run = Run::None) {
  int room = StateOf<EditState>(w)->limit - (static_cast<int>(TextOf(w).size()) - SelectedLength(w));
  if (room < static_cast<int>(text.size())) {
    text.resize(static_cast<size_t>(std::max(0, room)));
    MessageBeep(0);
  }
  Change(w, run, [&] { InsertAtSel(w, text); });
}

// Undo swaps the text with the one kept, so that a second undo redoes.
bool Undo(Window* w) {
  auto* st = StateOf<EditState>(w);
  if (!st->undo || (w->style & ES_READONLY)) return false;
  Snapshot now = Take(w);
  Restore(w, *st->undo);
  st->undo = now;
  st->run = Run::None;
  w->text = TextOf(w);
  if (w->created) NotifyParent(w, EN_CHANGE);
  return true;
}

void Copy(Window* w) {
  int s, e;
  GetSel(w, &s, &e);
  if (s == e || (w->style & ES_PASSWORD)) return;
  QGuiApplication::clipboard()->setText(ToQt(TextOf(w).substr(static_cast<size_t>(s), static_cast<size_t>(e - s))));
}

// Pasting is the procedure's, so that the limit holds and a single-line edit
// takes the first line only.
void Paste(Window* w) {
  if (w->style & ES_READONLY) return;
  std::u16string text = FromQt(QGuiApplication::clipboard()->text());
  if (!IsMulti(w)) text = text.substr(0, text.find_first_of(u"\r\n"));
  ReplaceSel(w, text);
}

void Clear(Window* w) {
  if (!(w->style & ES_READONLY) && SelectedLength(w) > 0) ReplaceSel(w, u"");
}

// ---- the peer ----

void Changed(HWND h) {
  Window* w = FromHandle(h);
  auto* st = StateOf<EditState>(w);
  if (!st || st->quiet) return;
  w->text = TextOf(w);
  if (w->created) NotifyParent(w, EN_CHANGE);
}

QWidget* CreateMultiLine(Window* w, QWidget* parentWidget) {
  HWND h = w->handle;
  auto* e = new QPlainTextEdit(parentWidget);
  bool wraps = !(w->style & (ES_AUTOHSCROLL | WS_HSCROLL));
  e->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  e->setVerticalScrollBarPolicy((w->style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setHorizontalScrollBarPolicy((w->style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setTabChangesFocus(false);
  e->setUndoRedoEnabled(false);  // the procedure keeps the undo
  e->setReadOnly(w->style & ES_READONLY);
  if (w->style & ES_READONLY) e->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  e->document()->setDocumentMargin(1);
  e->setPlainText(ToDocument(w->text));
  e->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  // Qt's scroll areas take touch panning as a gesture, which costs every edit
  // gesture objects in Qt's tables that never shrink; the procedure scrolls.
  e->viewport()->ungrabGesture(Qt::PanGesture);
  QObject::connect(e, &QPlainTextEdit::textChanged, [h] { Changed(h); });
  return e;
}

QWidget* CreateSingleLine(Window* w, QWidget* parentWidget) {
  HWND h = w->handle;
  auto* e = new QLineEdit(parentWidget);
  e->setMaxLength(kNoLimit);  // the procedure keeps the limit: WM_SETTEXT may pass it
  e->setReadOnly(w->style & ES_READONLY);
  if (w->style & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
  if (w->style & ES_CENTER) e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  if (w->style & ES_RIGHT) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  e->setText(ToQt(w->text));
  QObject::connect(e, &QLineEdit::textChanged, [h] { Changed(h); });
  return e;
}

void ShowSelection(Window* w, QWidget* peer, bool shown);

QWidget* CreateEdit(Window* w, QWidget* parentWidget) {
  AttachState<EditState>(w);
  bool framed = (w->style & WS_BORDER) || (w->exStyle & WS_EX_CLIENTEDGE);
  QWidget* peer = IsMulti(w) ? CreateMultiLine(w, parentWidget) : CreateSingleLine(w, parentWidget);
  if (auto* line = dynamic_cast<QLineEdit*>(peer)) line->setFrame(framed);
  if (auto* multi = dynamic_cast<QPlainTextEdit*>(peer); multi && !framed) multi->setFrameShape(QFrame::NoFrame);
  PreparePeer(w, peer);
  ShowSelection(w, peer, false);
  return peer;
}

// The palette of an edit that shows or hides its selection, made once for
// each palette of its class and shared by every edit: a palette of each
// edit's own would cost it its own brushes.
const QPalette& SelectionPalette(const QPalette& normal, bool shown) {
  static auto* made = new std::map<std::pair<qint64, bool>, QPalette>;
  auto [at, added] = made->try_emplace({normal.cacheKey(), shown}, normal);
  if (added) {
    QPalette& p = at->second;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      p.setColor(group, QPalette::Highlight, normal.color(group, shown ? QPalette::Highlight : QPalette::Base));
      p.setColor(group, QPalette::HighlightedText,
                 normal.color(group, shown ? QPalette::HighlightedText : QPalette::Text));
    }
  }
  return at->second;
}

// Without ES_NOHIDESEL the selection is drawn only while the edit has the focus.
void ShowSelection(Window* w, QWidget* peer, bool shown) {
  if (!peer || (w->style & ES_NOHIDESEL)) return;
  peer->setPalette(SelectionPalette(QApplication::palette(peer), shown));
}

// ---- keys and the mouse ----

bool Held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// A typed character, within the limit and ES_NUMBER; a line break (Enter, or
// Ctrl+Enter that the dialog leaves to the edit) in a multi-line edit.
LRESULT Char(HWND h, Window* w, WPARAM wp, LPARAM lp) {
  auto c = static_cast<char16_t>(wp);
  bool lineBreak = c == u'\r' || c == u'\n';
  if ((c < 0x20 && !lineBreak && c != u'\t') || (lineBreak && !IsMulti(w))) return 0;  // editing keys, not text
  if (w->style & ES_READONLY) return 0;
  bool refused = (w->style & ES_NUMBER) && (c < u'0' || c > u'9');
  int added = lineBreak ? 2 : 1;
  if (refused || static_cast<int>(TextOf(w).size()) - SelectedLength(w) + added > StateOf<EditState>(w)->limit) {
    MessageBeep(0);
    return 0;
  }
  if (lineBreak) ReplaceSel(w, u"\r\n", Run::Typing);
  else Change(w, Run::Typing, [&] { DefaultInput(h, WM_CHAR, wp, lp); });
  return 0;
}

bool IsUndoKey(UINT msg, WPARAM vk) {
  if (msg == WM_SYSKEYDOWN) return vk == VK_BACK && Held(VK_MENU);
  return Held(VK_CONTROL) && (vk == 'Z' || vk == 'Y');  // Ctrl+Y and Ctrl+Shift+Z: no redo of Qt's
}

LRESULT KeyDown(HWND h, Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT);
  if (IsUndoKey(msg, wp)) {
    if (wp != 'Y' && !(wp == 'Z' && shift)) Undo(w);
    return 0;
  }
  if ((wp == 'V' && ctrl && !shift) || (wp == VK_INSERT && shift && !ctrl)) {
    Paste(w);
    return 0;
  }
  if ((wp == VK_F10 && shift && !ctrl) || wp == VK_APPS) {
    // The keyboard's way to the menu, which the default window procedure gives on Windows.
    SendMessageW(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), -1);
    return 0;
  }
  if (wp == VK_RETURN && IsMulti(w)) return 0;  // the line break comes with its character
  if (msg == WM_SYSKEYDOWN || wp == VK_F1) return DefaultInput(h, msg, wp, lp);  // no editing keys
  Run run = (wp == VK_BACK || wp == VK_DELETE) ? Run::Deleting : Run::None;
  LRESULT r = 0;
  Change(w, run, [&] { r = DefaultInput(h, msg, wp, lp); });
  return r;
}

// Double-click: the word under the pointer, Windows' way of telling words apart.
void SelectWordAt(Window* w, POINT p) {
  std::u16string text = TextOf(w);
  auto isSpace = [&](size_t i) { return text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'; };
  auto at = static_cast<size_t>(std::clamp(PositionAt(w, p), 0, static_cast<int>(text.size())));
  size_t start = at, end = at;
  if (at < text.size() && !isSpace(at)) {
    while (start > 0 && !isSpace(start - 1)) --start;
    while (end < text.size() && !isSpace(end)) ++end;
  }
  SetSel(w, static_cast<int>(start), static_cast<int>(end));
}

LRESULT MouseMessage(HWND h, Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  if (IsPress(msg)) {
    PressCounter::Kind kind = StateOf<EditState>(w)->presses.Press(msg, lp);
    if (!FocusForClick(h) || !(w = FromHandle(h)) || kind == PressCounter::kSameDouble) return 0;
    if (kind == PressCounter::kDouble) {
      SelectWordAt(w, p);
      return 0;
    }
  }
  if (msg == WM_RBUTTONDOWN) {
    FocusForClick(h);
    return 0;
  }
  if (msg == WM_RBUTTONUP) {
    ClientToScreen(h, &p);
    SendMessageW(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(p.x, p.y));
    return 0;
  }
  return DefaultInput(h, msg, wp, lp);
}

void ContextMenu(HWND h, Window* w, LPARAM lp) {
  if (GetFocus() != h) FocusForClick(h);
  if (!(w = FromHandle(h))) return;
  int s, e;
  GetSel(w, &s, &e);
  bool readOnly = w->style & ES_READONLY, password = w->style & ES_PASSWORD, selected = s != e;
  EditMenuState state;
  state.undo = StateOf<EditState>(w)->undo && !readOnly;
  state.cut = selected && !readOnly && !password;
  state.copy = selected && !password;
  state.paste = !readOnly && !QGuiApplication::clipboard()->text().isEmpty();
  state.clear = selected && !readOnly;
  state.selectAll = !(s == 0 && e == static_cast<int>(TextOf(w).size()));
  POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};  // -1, -1 from the keyboard: at the caret
  UINT command = ShowEditMenu(w, state, at);
  if (command && FromHandle(h)) SendMessageW(h, command, 0, command == EM_SETSEL ? -1 : 0);
}

// ---- the procedure ----

LRESULT DlgCode(Window* w, LPARAM lp) {
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (!IsMulti(w)) return code;
  code |= DLGC_WANTALLKEYS;
  // Tab moves on, and plain Enter reaches the default button unless ES_WANTRETURN;
  // Ctrl+Enter breaks the line.
  const MSG* m = DlgCodeMessage(lp);
  if (m && (m->message == WM_KEYDOWN || m->message == WM_CHAR)) {
    if (m->wParam == VK_TAB) code &= ~DLGC_WANTALLKEYS;
    if (m->wParam == VK_RETURN && !(w->style & ES_WANTRETURN) && !Held(VK_CONTROL)) code &= ~DLGC_WANTALLKEYS;
  }
  return code;
}

LRESULT GetSelResult(Window* w, WPARAM wp, LPARAM lp) {
  int s, e;
  GetSel(w, &s, &e);
  if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(s);
  if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(e);
  return (s > 0xFFFF || e > 0xFFFF) ? -1 : MAKELRESULT(s, e);
}

void SetReadOnly(Window* w, bool on) {
  w->style = on ? (w->style | ES_READONLY) : (w->style & ~ES_READONLY);
  if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) line->setReadOnly(on);
  if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) multi->setReadOnly(on);
}

// The text and the selection, as programs (and the menu) ask for them.
std::optional<LRESULT> TextMessage(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  auto* st = StateOf<EditState>(w);
  switch (msg) {
    case WM_SETTEXT:
      SetText(w, lp ? reinterpret_cast<const char16_t*>(lp) : u"");
      // Windows sends no EN_CHANGE for WM_SETTEXT to a multi-line edit.
      if (!IsMulti(w) && w->created) NotifyParent(w, EN_CHANGE);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(TextOf(w), wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(TextOf(w).size());
    case EM_GETSEL:
      return GetSelResult(w, wp, lp);
    case EM_SETSEL:
      SetSel(w, static_cast<int>(wp), static_cast<int>(lp));
      return 0;
    case EM_REPLACESEL:
      ReplaceSel(w, lp ? reinterpret_cast<const char16_t*>(lp) : u"");
      if (!wp) st->undo.reset();  // a replacement that cannot be undone
      return 0;
    case EM_LIMITTEXT:
      st->limit = wp ? static_cast<int>(std::min<WPARAM>(wp, kNoLimit)) : kNoLimit;
      return 0;
    case EM_GETLIMITTEXT:
      return st->limit;
    case EM_SETREADONLY:
      SetReadOnly(w, wp != 0);
      return TRUE;
    case EM_GETLINECOUNT:
      if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) return DisplayLineCount(multi);
      return 1;
    default:
      return std::nullopt;
  }
}

// Undo and the clipboard.
std::optional<LRESULT> EditingMessage(Window* w, UINT msg) {
  switch (msg) {
    case EM_CANUNDO:
      return StateOf<EditState>(w)->undo.has_value();
    case EM_UNDO:
    case WM_UNDO:
      return Undo(w);
    case WM_COPY:
      Copy(w);
      return 0;
    case WM_CUT:
      Copy(w);
      if (!(w->style & ES_PASSWORD)) Clear(w);
      return 0;
    case WM_PASTE:
      Paste(w);
      return 0;
    case WM_CLEAR:
      Clear(w);
      return 0;
    default:
      return std::nullopt;
  }
}

LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (auto r = TextMessage(w, msg, wp, lp)) return *r;
  if (auto r = EditingMessage(w, msg)) return *r;
  switch (msg) {
    case WM_GETDLGCODE:
      return DlgCode(w, lp);
    case WM_SETFONT:
      return SetFont(w, wp, lp);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    case WM_SETFOCUS:
      ShowSelection(w, qt::WidgetOf(w), true);
      NotifyParent(w, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      ShowSelection(w, qt::WidgetOf(w), false);
      NotifyParent(w, EN_KILLFOCUS);
      return 0;
    case WM_CONTEXTMENU:
      ContextMenu(h, w, lp);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return KeyDown(h, w, msg, wp, lp);
    case WM_CHAR:
      return Char(h, w, wp, lp);
    default:
      break;
  }
  if (IsMouseMessage(msg)) return MouseMessage(h, w, msg, wp, lp);
  if (IsKeyMessage(msg)) return DefaultInput(h, msg, wp, lp);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterEditClass() {
  RegisterControlClass<EditState, EditProc>(u"Edit", CreateEdit, ClassTextMessages{{EM_REPLACESEL}});
}

}  // namespace winapi::controls
