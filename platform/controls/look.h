// What the controls draw the Windows way in every class: which look the
// program has, the keyboard cues of a window and the dotted focus rectangle.
#pragma once

class QPainter;
class QRect;
class QStyle;
class QWidget;

namespace winapi::controls {

// The classic look (a program without version 6 of the common controls),
// as against the themed one.
bool IsClassicStyle(const QStyle* style);

// Windows hides focus rectangles in a window until the keyboard is used in
// it (UISF_HIDEFOCUS). A focus given while a key is held (Tab, an arrow,
// Alt, the key that opened the window) shows them from then on for the whole
// top-level window of `control`.
void NoteFocusFromKeyboard(QWidget* control);
bool FocusCuesShown(const QWidget* control);

// The dotted rectangle of DrawFocusRect, inside `r`.
void DrawFocusRect(QPainter& p, const QRect& r);

}  // namespace winapi::controls
