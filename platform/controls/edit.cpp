// "Edit": a single-line edit on QLineEdit, a multi-line one on QPlainTextEdit.
// The text a program reads and writes is UTF-16 as it was given; lines of a
// multi-line edit are separated by "\r\n", and its positions count both.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

#include "controls/common.h"
#include "controls/controls.h"

namespace winapi::controls {
namespace {

constexpr int kDefaultLimit = 32767;
constexpr int kNoLimit = 0x7FFFFFFE;

struct EditState : ControlState {
  int limit = kDefaultLimit;
  bool quiet = false;  // the procedure changes the text: no EN_CHANGE from the peer
};

bool IsMulti(const Window* w) { return (w->style & ES_MULTILINE) != 0; }

// ---- text and positions, the Windows way ----

std::u16string TextOf(Window* w) {
  if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) return FromQt(line->text());
  auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w));
  if (!multi) return w->text;
  std::u16string s;
  for (QTextBlock b = multi->document()->begin(); b.isValid(); b = b.next()) {
    if (b != multi->document()->begin()) s += u"\r\n";
    s += FromQt(b.text());
  }
  return s;
}

// The lines a multi-line edit shows: a paragraph that wraps counts each of its lines.
int DisplayLineCount(QPlainTextEdit* e) {
  QAbstractTextDocumentLayout* layout = e->document()->documentLayout();
  int lines = 0;
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
    layout->blockBoundingRect(b);  // lays the paragraph out if it is not yet
    lines += std::max(1, b.layout()->lineCount());
  }
  return lines;
}

// A multi-line edit's text as the document takes it: one paragraph a line.
QString ToDocument(const std::u16string& s) {
  QString r;
  r.reserve(static_cast<qsizetype>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
      r.append(QChar(u'\n'));
      ++i;
    } else {
      r.append(QChar(s[i]));
    }
  }
  return r;
}

// Windows counts two units for each line break, the document one.
int ToWindowsPos(QPlainTextEdit* e, int pos) {
  QTextBlock b = e->document()->findBlock(pos);
  return pos + (b.isValid() ? b.blockNumber() : 0);
}

int ToDocumentPos(QPlainTextEdit* e, int pos) {
  int start = 0;  // Windows position of the block's first character
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
    int len = b.length() - 1;
    if (pos <= start + len + 1 || !b.next().isValid()) return b.position() + std::min(std::max(0, pos - start), len);
    start += len + 2;
  }
  return 0;
}

void GetSel(Window* w, int* start, int* end) {
  *start = *end = 0;
  if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) {
    if (line->hasSelectedText()) {
      *start = line->selectionStart();
      *end = line->selectionEnd();
    } else {
      *start = *end = line->cursorPosition();
    }
  } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) {
    QTextCursor c = multi->textCursor();
    *start = ToWindowsPos(multi, c.selectionStart());
    *end = ToWindowsPos(multi, c.selectionEnd());
  }
}

// The selection runs from `anchor` to `caret`; -1 as anchor drops the selection.
void SetSel(Window* w, int anchor, int caret) {
  int len = static_cast<int>(TextOf(w).size());
  if (anchor == -1) {
    if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) {
      line->deselect();
    } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) {
      QTextCursor c = multi->textCursor();
      c.clearSelection();
      multi->setTextCursor(c);
    }
    return;
  }
  if (caret < 0 || caret > len) caret = len;
  anchor = std::clamp(anchor, 0, len);
  if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) {
    if (anchor == caret)
      line->setCursorPosition(caret);
    else
      line->setSelection(anchor, caret - anchor);
  } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) {
    QTextCursor c = multi->textCursor();
    c.setPosition(ToDocumentPos(multi, anchor));
    c.setPosition(ToDocumentPos(multi, caret), QTextCursor::KeepAnchor);
    multi->setTextCursor(c);
  }
}

void SetText(Window* w, const std::u16string& text) {
  auto* st = StateOf<EditState>(w);
  st->quiet = true;
  if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) {
    line->setText(ToQt(text));
    line->setCursorPosition(0);  // a new text starts with the caret in front of it
  } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w)))
    multi->setPlainText(ToDocument(text));
  st->quiet = false;
  w->text = text;
}

int SelectedLength(Window* w) {
  int s, e;
  GetSel(w, &s, &e);
  return e - s;
}

// Replaces the selection, within the limit on the length of the text.
void ReplaceSel(Window* w, std::u16string text) {
  int room = StateOf<EditState>(w)->limit - (static_cast<int>(TextOf(w).size()) - SelectedLength(w));
  if (room < static_cast<int>(text.size())) {
    text.resize(static_cast<size_t>(std::max(0, room)));
    MessageBeep(0);
  }
  if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) {
    line->insert(ToQt(text));
  } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) {
    QTextCursor c = multi->textCursor();
    c.insertText(ToDocument(text));
    multi->setTextCursor(c);
  }
}

// ---- the peer ----

void Changed(HWND h) {
  Window* w = FromHandle(h);
  auto* st = StateOf<EditState>(w);
  if (!st || st->quiet) return;
  w->text = TextOf(w);
  if (w->created) NotifyParent(w, EN_CHANGE);
}

QWidget* CreateEdit(Window* w, QWidget* parentWidget) {
  AttachState<EditState>(w);
  HWND h = w->handle;
  bool framed = (w->style & WS_BORDER) || (w->exStyle & WS_EX_CLIENTEDGE);
  bool readOnly = (w->style & ES_READONLY) != 0;
  QWidget* peer;
  if (IsMulti(w)) {
    auto* e = new QPlainTextEdit(parentWidget);
    bool wraps = !(w->style & (ES_AUTOHSCROLL | WS_HSCROLL));
    e->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy((w->style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy((w->style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setTabChangesFocus(false);
    e->setReadOnly(readOnly);
    if (readOnly) e->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    if (!framed) e->setFrameShape(QFrame::NoFrame);
    e->document()->setDocumentMargin(1);
    e->setPlainText(ToDocument(w->text));
    e->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(e, &QPlainTextEdit::textChanged, [h] { Changed(h); });
    peer = e;
  } else {
    auto* e = new QLineEdit(parentWidget);
    e->setMaxLength(kNoLimit);  // the procedure keeps the limit: WM_SETTEXT may pass it
    e->setFrame(framed);
    e->setReadOnly(readOnly);
    if (w->style & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
    if (w->style & ES_CENTER) e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (w->style & ES_RIGHT) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(ToQt(w->text));
    QObject::connect(e, &QLineEdit::textChanged, [h] { Changed(h); });
    peer = e;
  }
  PreparePeer(w, peer);
  return peer;
}

// A typed character, within the limit and ES_NUMBER.
bool AcceptsChar(Window* w, char16_t c) {
  if (c < 0x20 && c != u'\r' && c != u'\t') return true;  // editing keys, not text
  if (w->style & ES_READONLY) return true;
  if ((w->style & ES_NUMBER) && (c < u'0' || c > u'9')) return false;
  int added = c == u'\r' ? 2 : 1;
  return static_cast<int>(TextOf(w).size()) - SelectedLength(w) + added <= StateOf<EditState>(w)->limit;
}

bool IsPasteKey(WPARAM vk) {
  bool ctrl = GetKeyState(VK_CONTROL) & 0x8000, shift = GetKeyState(VK_SHIFT) & 0x8000;
  return (vk == 'V' && ctrl && !shift) || (vk == VK_INSERT && shift && !ctrl);
}

// Pasting is the procedure's, so that the limit holds and a single-line edit
// takes the first line only.
void Paste(Window* w) {
  std::u16string text = FromQt(QGuiApplication::clipboard()->text());
  if (!IsMulti(w)) text = text.substr(0, text.find_first_of(u"\r\n"));
  ReplaceSel(w, text);
}

LRESULT DlgCode(Window* w, LPARAM lp) {
  LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (!IsMulti(w)) return code;
  code |= DLGC_WANTALLKEYS;
  // Tab moves on, and Enter reaches the default button unless ES_WANTRETURN.
  const MSG* m = DlgCodeMessage(lp);
  if (m && (m->message == WM_KEYDOWN || m->message == WM_CHAR)) {
    if (m->wParam == VK_TAB) code &= ~DLGC_WANTALLKEYS;
    if (m->wParam == VK_RETURN && !(w->style & ES_WANTRETURN)) code &= ~DLGC_WANTALLKEYS;
  }
  return code;
}

LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!w) return 0;
  auto* st = StateOf<EditState>(w);
  switch (msg) {
    case WM_GETDLGCODE:
      return DlgCode(w, lp);
    case WM_SETTEXT:
      SetText(w, lp ? reinterpret_cast<const char16_t*>(lp) : u"");
      // Windows sends no EN_CHANGE for WM_SETTEXT to a multi-line edit.
      if (!IsMulti(w) && w->created) NotifyParent(w, EN_CHANGE);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(TextOf(w), wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(TextOf(w).size());
    case WM_SETFONT:
      return SetFont(w, wp, lp);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    case EM_GETSEL: {
      int s, e;
      GetSel(w, &s, &e);
      if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(s);
      if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(e);
      return (s > 0xFFFF || e > 0xFFFF) ? -1 : MAKELRESULT(s, e);
    }
    case EM_SETSEL:
      SetSel(w, static_cast<int>(wp), static_cast<int>(lp));
      return 0;
    case EM_REPLACESEL:
      ReplaceSel(w, lp ? reinterpret_cast<const char16_t*>(lp) : u"");
      return 0;
    case EM_LIMITTEXT:
      st->limit = wp ? static_cast<int>(std::min<WPARAM>(wp, kNoLimit)) : kNoLimit;
      return 0;
    case EM_GETLIMITTEXT:
      return st->limit;
    case EM_SETREADONLY:
      if (wp)
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      if (auto* line = dynamic_cast<QLineEdit*>(qt::WidgetOf(w))) line->setReadOnly(wp != 0);
      if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) multi->setReadOnly(wp != 0);
      return TRUE;
    case EM_GETLINECOUNT:
      if (auto* multi = dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w))) return DisplayLineCount(multi);
      return 1;
    case WM_SETFOCUS:
      NotifyParent(w, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(w, EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
      if (IsPasteKey(wp)) {
        if (!(w->style & ES_READONLY)) Paste(w);
        return 0;
      }
      return DefaultInput(h, msg, wp, lp);
    case WM_CHAR:
      if (!AcceptsChar(w, static_cast<char16_t>(wp))) {
        MessageBeep(0);
        return 0;
      }
      return DefaultInput(h, msg, wp, lp);
    default:
      break;
  }
  if (IsMouseMessage(msg) && IsPress(msg) && !FocusForClick(h)) return 0;
  if (IsKeyMessage(msg) || IsMouseMessage(msg)) return DefaultInput(h, msg, wp, lp);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterEditClass() {
  RegisterControlClass<EditState, EditProc>(u"Edit", CreateEdit, ClassTextMessages{{EM_REPLACESEL}});
}

}  // namespace winapi::controls
