// Dialog units as the tests count them: from base units measured on the
// dialog's own font with the device context's text functions, the way
// Windows defines them, not from the dialog manager's own figures.
#pragma once

#include <windows.h>

namespace dialog_units {

// cx: the average width of the 52 Latin letters, halved and rounded; cy: the
// character height.
inline SIZE MeasuredBaseUnits(HWND dlg) {
  static const char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC dc = GetDC(dlg);
  HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dlg, WM_GETFONT, 0, 0)));
  SIZE letters{};
  TEXTMETRICW tm{};
  GetTextExtentPoint32W(dc, kLetters, 52, &letters);
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, before);
  ReleaseDC(dlg, dc);
  return SIZE{(letters.cx / 26 + 1) / 2, tm.tmHeight};
}

// A rectangle in dialog units (left, top, right, bottom) in pixels.
inline RECT ToPixels(const RECT& units, SIZE base) {
  return RECT{MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8), MulDiv(units.right, base.cx, 4),
              MulDiv(units.bottom, base.cy, 8)};
}

}  // namespace dialog_units
