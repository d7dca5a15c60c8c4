// Device contexts: an HDC draws through the QPainter of the paint event that
// is being served, or nowhere when there is none.
#pragma once

#include <windows.h>

class QPainter;

namespace winapi::qt {

// While alive, BeginPaint on `hwnd` draws with `painter`.
class PaintScope {
 public:
  PaintScope(HWND hwnd, QPainter* painter);
  ~PaintScope();

 private:
  HWND prevHwnd_;
  QPainter* prevPainter_;
};

}  // namespace winapi::qt
