// An edit's text and positions on its peer, the Windows way: UTF-16 as it was
// given; the lines of a multi-line edit separated by "\r\n", and positions
// that count both units of each break.
#pragma once

#include <QString>

#include <string>

#include "core/window.h"

class QPlainTextEdit;

namespace winapi::controls::edit {

bool IsMulti(const Window* w);

std::u16string TextOf(Window* w);
// Sets the peer's text with the caret in front of it; the peer reports the change.
void SetPeerText(Window* w, const std::u16string& text);
// Replaces the selection with `text` and puts the caret after it.
void InsertAtSel(Window* w, const std::u16string& text);

void GetSel(Window* w, int* start, int* end);
// The selection runs from `anchor` to `caret`; -1 as anchor drops the selection.
void SetSel(Window* w, int anchor, int caret);
int SelectedLength(Window* w);

// The lines a multi-line edit holds: a paragraph that wraps counts each of its lines.
int DisplayLineCount(QPlainTextEdit* e);
// Whole lines that its client area shows (at least one).
int VisibleLineCount(QPlainTextEdit* e);

// A multi-line edit's text as the document takes it: one paragraph a line.
QString ToDocument(const std::u16string& s);

// The position of the character under a point of the edit's client area.
int PositionAt(Window* w, POINT p);

}  // namespace winapi::controls::edit
