/*
 * Gives an edit's peer the Windows view of its text. A QLineEdit is read and set directly. A
 * QPlainTextEdit's paragraphs are joined with "\r\n", and its positions are converted both ways,
 * since the document counts one unit for a paragraph break and Windows counts two. Selection,
 * insertion and hit-testing all go through these conversions, and with neither kind of peer TextOf
 * falls back to the window's stored text.
 */
#include "controls/edit_text.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

#include "controls/common.h"

namespace winapi::controls::edit {
namespace {

QLineEdit* Line(Window* w) { return dynamic_cast<QLineEdit*>(qt::WidgetOf(w)); }
QPlainTextEdit* Multi(Window* w) { return dynamic_cast<QPlainTextEdit*>(qt::WidgetOf(w)); }

// Windows counts two units for each line break, the document one.
int ToWindowsPos(QPlainTextEdit* e, int pos) {
  QTextBlock b = e->document()->findBlock(pos);
  // Each block before the one holding pos adds one unit, which is its blockNumber: with lines
  // "abc", "de" and "x", document position 7 lies in block 2 and becomes 9.
  return pos + (b.isValid() ? b.blockNumber() : 0);
}

int ToDocumentPos(QPlainTextEdit* e, int pos) {
  int start = 0;  // Windows position of the block's first character
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
    int len = b.length() - 1;
    // A Windows position up to one past the block's end stays in this block, clamped to its
    // length, so a position between "\r" and "\n" lands at the line's end. The last block takes
    // any position beyond. With lines "abc" and "de", Windows position 6 skips the first block
    // (start becomes 5) and maps to 4 + 1 = 5.
    if (pos <= start + len + 1 || !b.next().isValid()) return b.position() + std::min(std::max(0, pos - start), len);
    start += len + 2;
  }
  return 0;
}

}  // namespace

bool IsMulti(const Window* w) { return (w->style & ES_MULTILINE) != 0; }

std::u16string TextOf(Window* w) {
  if (auto* line = Line(w)) return FromQt(line->text());
  auto* multi = Multi(w);
  if (!multi) return w->text;
  std::u16string s;
  for (QTextBlock b = multi->document()->begin(); b.isValid(); b = b.next()) {
    if (b != multi->document()->begin()) s += u"\r\n";
    s += FromQt(b.text());
  }
  return s;
}

int DisplayLineCount(QPlainTextEdit* e) {
  QAbstractTextDocumentLayout* layout = e->document()->documentLayout();
  int lines = 0;
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
    layout->blockBoundingRect(b);  // lays the paragraph out if it is not yet
    // Each paragraph counts as at least one line, so an empty one still takes a line.
    lines += std::max(1, b.layout()->lineCount());
  }
  return lines;
}

QString ToDocument(const std::u16string& s) {
  QString r;
  r.reserve(static_cast<qsizetype>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) {
    // Only a "\r\n" pair becomes a single "\n"; a lone "\r" or "\n" is appended as it is.
    if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
      r.append(QChar(u'\n'));
      ++i;
    } else {
      r.append(QChar(s[i]));
    }
  }
  return r;
}

void GetSel(Window* w, int* start, int* end) {
  *start = *end = 0;
  if (auto* line = Line(w)) {
    // With nothing selected, the caret position gives both ends.
    if (line->hasSelectedText()) {
      *start = line->selectionStart();
      *end = line->selectionEnd();
    } else {
      *start = *end = line->cursorPosition();
    }
  } else if (auto* multi = Multi(w)) {
    QTextCursor c = multi->textCursor();
    *start = ToWindowsPos(multi, c.selectionStart());
    *end = ToWindowsPos(multi, c.selectionEnd());
  }
}

void SetSel(Window* w, int anchor, int caret) {
  int len = static_cast<int>(TextOf(w).size());
  // An anchor of -1 only drops the selection and leaves the caret where it is.
  if (anchor == -1) {
    if (auto* line = Line(w)) {
      line->deselect();
    } else if (auto* multi = Multi(w)) {
      QTextCursor c = multi->textCursor();
      c.clearSelection();
      multi->setTextCursor(c);
    }
    return;
  }
  // A caret out of range, -1 included, means the end of the text, while the anchor is clamped:
  // SetSel(w, 2, -1) on a 5-unit text selects 2 to 5.
  if (caret < 0 || caret > len) caret = len;
  anchor = std::clamp(anchor, 0, len);
  if (auto* line = Line(w)) {
    if (anchor == caret)
      line->setCursorPosition(caret);
    else
      line->setSelection(anchor, caret - anchor);
  } else if (auto* multi = Multi(w)) {
    QTextCursor c = multi->textCursor();
    // The anchor is set first and the caret moved with KeepAnchor, so the selection keeps its
    // direction and the caret ends at `caret`.
    c.setPosition(ToDocumentPos(multi, anchor));
    c.setPosition(ToDocumentPos(multi, caret), QTextCursor::KeepAnchor);
    multi->setTextCursor(c);
  }
}

void SetPeerText(Window* w, const std::u16string& text) {
  if (auto* line = Line(w)) {
    line->setText(ToQt(text));
    // setText moves the caret, so it is put back at the front here.
    line->setCursorPosition(0);
  } else if (auto* multi = Multi(w)) {
    multi->setPlainText(ToDocument(text));
  }
}

void InsertAtSel(Window* w, const std::u16string& text) {
  if (auto* line = Line(w)) {
    line->insert(ToQt(text));
  } else if (auto* multi = Multi(w)) {
    QTextCursor c = multi->textCursor();
    // A copy of the cursor is edited and then set back, which leaves the peer's caret after the
    // inserted text.
    c.insertText(ToDocument(text));
    multi->setTextCursor(c);
  }
}

int SelectedLength(Window* w) {
  int s, e;
  GetSel(w, &s, &e);
  // For a multi-line edit this is in Windows units, so a selected line break counts two.
  return e - s;
}

int VisibleLineCount(QPlainTextEdit* e) {
  int margins = 2 * static_cast<int>(e->document()->documentMargin());
  // For example, a 100-pixel viewport with a margin of 1 and a 15-pixel spacing holds (100 - 2) /
  // 15 = 6 lines. The inner max guards against a zero spacing.
  return std::max(1, (e->viewport()->height() - margins) / std::max(1, e->fontMetrics().lineSpacing()));
}

int PositionAt(Window* w, POINT p) {
  if (auto* line = Line(w)) return line->cursorPositionAt(line->mapFrom(line, QPoint(p.x, p.y)));
  auto* multi = Multi(w);
  if (!multi) return 0;
  // The point is in the edit's coordinates, but cursorForPosition wants the viewport's; the
  // document position it finds is then turned into a Windows one.
  QPoint inViewport = multi->viewport()->mapFrom(multi, QPoint(p.x, p.y));
  return ToWindowsPos(multi, multi->cursorForPosition(inViewport).position());
}

}  // namespace winapi::controls::edit
