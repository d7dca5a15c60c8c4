// Dialog units: a quarter of the average character width and an eighth of the
// character height of the dialog's font.
#include "dialog/dialog.h"
#include "core/driver.h"

using namespace winapi;

namespace winapi {

void DialogBaseUnitsOf(HFONT font, int* cx, int* cy) {
  SIZE s = TheDriver().BaseUnits(font);
  *cx = s.cx;
  *cy = s.cy;
}

HFONT DefaultDialogFont() { return TheDriver().DialogFont(u"MS Shell Dlg", 8, 0, false); }

}  // namespace winapi

extern "C" {

BOOL WINAPI MapDialogRect(HWND dlg, LPRECT r) {
  DialogState* st = DialogOf(dlg);
  if (!st || !r) return FALSE;
  r->left = MulDiv(r->left, st->baseX, 4);
  r->right = MulDiv(r->right, st->baseX, 4);
  r->top = MulDiv(r->top, st->baseY, 8);
  r->bottom = MulDiv(r->bottom, st->baseY, 8);
  return TRUE;
}

LONG WINAPI GetDialogBaseUnits(void) {
  int cx, cy;
  DialogBaseUnitsOf(DefaultDialogFont(), &cx, &cy);
  return MAKELONG(cx, cy);
}

}  // extern "C"
