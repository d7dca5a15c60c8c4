/*
 * Device contexts here are numbered handles in a table, each tied to a window, an optional
 * QPainter and a selected font. PaintScope sets which window and painter are being served.
 * BeginPaint hands that painter only to a context for the same window, so a context from GetDC, or
 * one for another window, draws nowhere. EndPaint and ReleaseDC erase the entry, and every drawing
 * or measuring call first looks its handle up, failing for unknown ones. Brush handles carry their
 * colour in their own value, and DrawIcon also records each call for tests.
 */
#include "qt/paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QApplication>

#include <map>

#include "core/state.h"
#include "qt/fonts.h"
#include "qt/icons.h"
#include "qt/peer.h"
#include "winapi_testing.h"

namespace winapi::qt {
namespace {

struct DC {
  HWND hwnd;
  QPainter* painter;
  HFONT font = nullptr;  // selected; none: the dialog font
};

// Device contexts by handle. Handles are numbers never given twice, so a
// released one stays unknown and every use of it fails.
std::map<HDC, DC>& Contexts() {
  // Allocated once and never freed, so the table outlives static destructors that may still
  // release contexts.
  static auto* m = new std::map<HDC, DC>;
  return *m;
}

HDC NewContext(HWND h, QPainter* painter) {
  static uintptr_t next = 0x10000;
  // The counter rises by 4 before each use: the first handle is 0x10004, the next 0x10008, and
  // none is ever zero.
  HDC dc = reinterpret_cast<HDC>(next += 4);
  Contexts().emplace(dc, DC{h, painter, nullptr});
  return dc;
}

DC* ContextOf(HDC dc) {
  auto it = Contexts().find(dc);
  return it == Contexts().end() ? nullptr : &it->second;
}

// True only for a live handle, so releasing the same context twice fails the second time.
bool ReleaseContext(HDC dc) { return Contexts().erase(dc) == 1; }

HWND paintHwnd = nullptr;
QPainter* paintPainter = nullptr;

std::vector<winapi_testing::DrawIconCall>& Calls() {
  static auto* v = new std::vector<winapi_testing::DrawIconCall>;
  return *v;
}

// Brushes stand for colours: a brush handle is its COLORREF plus one.
HBRUSH BrushOf(COLORREF c) { return reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(c) + 1); }
// Inverse of BrushOf: RGB(192,192,192) is 0xC0C0C0, its brush handle 0xC0C0C1, and subtracting one
// gives the colour back.
COLORREF ColorOfBrush(HBRUSH b) { return static_cast<COLORREF>(reinterpret_cast<uintptr_t>(b) - 1); }

}  // namespace

// Saving the outer pair lets scopes nest: the destructor puts back whatever was being served
// before.
PaintScope::PaintScope(HWND hwnd, QPainter* painter) : prevHwnd_(paintHwnd), prevPainter_(paintPainter) {
  paintHwnd = hwnd;
  paintPainter = painter;
}

PaintScope::~PaintScope() {
  paintHwnd = prevHwnd_;
  paintPainter = prevPainter_;
}

}  // namespace winapi::qt

using namespace winapi;
using namespace winapi::qt;

namespace winapi_testing {
const std::vector<DrawIconCall>& DrawIconCalls() { return Calls(); }
void ClearDrawIconCalls() { Calls().clear(); }
}  // namespace winapi_testing

extern "C" {

HDC WINAPI BeginPaint(HWND h, LPPAINTSTRUCT ps) {
  if (!FromHandleOrSetError(h) || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  // A window other than the one being served gets a context with no painter, whose drawing calls
  // succeed without drawing.
  ps->hdc = NewContext(h, paintHwnd == h ? paintPainter : nullptr);
  GetClientRect(h, &ps->rcPaint);
  ps->fErase = FALSE;
  return ps->hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* ps) {
  return ps && ReleaseContext(ps->hdc);
}

HDC WINAPI GetDC(HWND h) {
  // A null window is accepted; only a non-null unknown one fails.
  if (h && !FromHandleOrSetError(h)) return nullptr;
  return NewContext(h, nullptr);
}

int WINAPI ReleaseDC(HWND, HDC dc) {
  return ReleaseContext(dc) ? 1 : 0;
}

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon) {
  DC* dc = ContextOf(hdc);
  if (!dc) return FALSE;
  // Only the latest calls are kept: a program paints its icon as often as it likes.
  constexpr size_t kKept = 64;
  auto& calls = Calls();
  // At 64 records the oldest is dropped, so the 65th call removes the first.
  if (calls.size() == kKept) calls.erase(calls.begin());
  calls.push_back({dc->hwnd, x, y, icon});
  // The call is recorded even for a null icon, and only then fails.
  if (!icon) return FALSE;
  if (dc->painter) dc->painter->drawPixmap(x, y, IconPixmap(icon, GetSystemMetrics(SM_CXICON)));
  return TRUE;
}

int WINAPI FillRect(HDC hdc, const RECT* r, HBRUSH brush) {
  DC* dc = ContextOf(hdc);
  if (!dc || !r) return 0;
  if (dc->painter) {
    COLORREF c = ColorOfBrush(brush);
    // Windows rectangles give right and bottom edges: {10,20,50,40} becomes QRect(10,20,40,20).
    dc->painter->fillRect(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top),
                          QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
  }
  return 1;
}

DWORD WINAPI GetSysColor(int index) {
  QPalette p = QApplication::palette();
  // Only two indices have their own palette roles; every other index gets the window colour.
  QColor c = index == COLOR_WINDOW ? p.color(QPalette::Base)
             : index == COLOR_WINDOWTEXT ? p.color(QPalette::Text)
                                          : p.color(QPalette::Window);
  return RGB(c.red(), c.green(), c.blue());
}

HBRUSH WINAPI GetSysColorBrush(int index) { return BrushOf(GetSysColor(index)); }

HGDIOBJ WINAPI GetStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH: return BrushOf(RGB(255, 255, 255));
    case LTGRAY_BRUSH: return BrushOf(RGB(192, 192, 192));
    case GRAY_BRUSH: return BrushOf(RGB(128, 128, 128));
    case BLACK_BRUSH: return BrushOf(RGB(0, 0, 0));
    default: return nullptr;
  }
}

// Only fonts are selected into a context; other objects are not kept.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object) {
  DC* dc = ContextOf(hdc);
  HFONT font = static_cast<HFONT>(object);
  if (!dc || !FontFromHandle(font)) return nullptr;
  // On a context's first selection, the font returned as the previous one is a newly created
  // dialog font.
  HFONT before = dc->font ? dc->font : CreateDialogFont(u"MS Shell Dlg", 8, 0, false);
  dc->font = font;
  return before;
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, LPSIZE size) {
  DC* dc = ContextOf(hdc);
  if (!dc || !size || length < 0 || (length && !text)) return FALSE;
  QFontMetrics fm(FontOf(dc->font));
  size->cx = fm.horizontalAdvance(QString::fromUtf16(text, length));
  // The height leaves out the leading, which GetTextMetricsW reports separately.
  size->cy = fm.ascent() + fm.descent();
  return TRUE;
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW tm) {
  DC* dc = ContextOf(hdc);
  if (!dc || !tm) return FALSE;
  QFontMetrics fm(FontOf(dc->font));
  *tm = TEXTMETRICW{};
  tm->tmAscent = fm.ascent();
  tm->tmDescent = fm.descent();
  tm->tmHeight = fm.ascent() + fm.descent();
  tm->tmExternalLeading = fm.leading();
  tm->tmAveCharWidth = fm.averageCharWidth();
  tm->tmMaxCharWidth = fm.maxWidth();
  return TRUE;
}
// Both resolutions are a fixed 96; every other index gives 0.
int WINAPI GetDeviceCaps(HDC, int index) { return (index == LOGPIXELSX || index == LOGPIXELSY) ? 96 : 0; }

}  // extern "C"
