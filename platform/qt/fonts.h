// Fonts: HFONT handles over Qt fonts, and the metrics that dialog units rest on.
#pragma once

#include <windows.h>

#include <string>

class QFont;

namespace winapi::qt {

// The font a dialog template names, in pixels at 96 dots per inch. Equal
// requests share one handle; handles live as long as the process.
HFONT CreateDialogFont(const std::u16string& face, WORD points, WORD weight, bool italic);
const QFont* FontFromHandle(HFONT font);

// The Windows way: cx from the average width of the 52 Latin letters,
// cy the character height (ascent plus descent).
void FontBaseUnits(HFONT font, int* cx, int* cy);
void TextExtent(HFONT font, const std::u16string& text, int wrapWidth, int* cx, int* cy);  // no wrapping at 0

}  // namespace winapi::qt
