// Device contexts: CDC holds one; CPaintDC is the one of a WM_PAINT, begun in
// its constructor and ended in its destructor.
#pragma once

#include "afxexcept.h"

class CWnd;

class CDC : public CObject {
 public:
  HDC m_hDC = NULL;

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
};

class CPaintDC : public CDC {
 public:
  // Throws CResourceException when the window gives no device context.
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps;

 protected:
  HWND m_hWnd;
};
