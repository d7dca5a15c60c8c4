// Centring of windows, and the automatic centring of a dialog that asks for no
// position of its own, right after its WM_INITDIALOG.
#include "afximpl.h"

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  const DWORD dwStyle = GetStyle();
  HWND hWndCenter = pAlternateOwner != NULL ? pAlternateOwner->m_hWnd
                    : (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd)
                                           : ::GetWindow(m_hWnd, GW_OWNER);
  RECT rcDlg = {};
  ::GetWindowRect(m_hWnd, &rcDlg);
  RECT rcArea = {};
  RECT rcCenter = {};

  if (!(dwStyle & WS_CHILD)) {
    // A hidden or minimised window is no centre to go by.
    if (hWndCenter != NULL) {
      const DWORD dwCenterStyle = static_cast<DWORD>(::GetWindowLong(hWndCenter, GWL_STYLE));
      if (!(dwCenterStyle & WS_VISIBLE) || (dwCenterStyle & WS_MINIMIZE)) hWndCenter = NULL;
    }
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (hWndCenter == NULL) {
      CWnd* pMainWnd = AfxGetMainWnd();
      const HWND hWndMain = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
      ::GetMonitorInfo(::MonitorFromWindow(hWndMain, MONITOR_DEFAULTTOPRIMARY), &mi);
      rcCenter = mi.rcWork;
      rcArea = mi.rcWork;
    } else {
      ::GetWindowRect(hWndCenter, &rcCenter);
      ::GetMonitorInfo(::MonitorFromWindow(hWndCenter, MONITOR_DEFAULTTONEAREST), &mi);
      rcArea = mi.rcWork;
    }
  } else {
    // A child stays within its parent's client area, in its coordinates.
    const HWND hWndParent = ::GetParent(m_hWnd);
    ::GetClientRect(hWndParent, &rcArea);
    if (hWndCenter != NULL && hWndCenter != hWndParent) {
      ::GetClientRect(hWndCenter, &rcCenter);
      ::MapWindowPoints(hWndCenter, hWndParent, reinterpret_cast<POINT*>(&rcCenter), 2);
    } else {
      rcCenter = rcArea;
    }
    ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<POINT*>(&rcDlg), 2);
  }

  const int nWidth = rcDlg.right - rcDlg.left;
  const int nHeight = rcDlg.bottom - rcDlg.top;
  int xLeft = (rcCenter.left + rcCenter.right) / 2 - nWidth / 2;
  int yTop = (rcCenter.top + rcCenter.bottom) / 2 - nHeight / 2;
  // Back inside the area: the right or bottom edge first, then the left or top.
  if (xLeft + nWidth > rcArea.right) xLeft = rcArea.right - nWidth;
  if (xLeft < rcArea.left) xLeft = rcArea.left;
  if (yTop + nHeight > rcArea.bottom) yTop = rcArea.bottom - nHeight;
  if (yTop < rcArea.top) yTop = rcArea.top;
  ::SetWindowPos(m_hWnd, NULL, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AfxPreInitDialog(HWND hWnd, AfxInitDialogState* pState) {
  pState->dwStyle = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE));
  ::GetWindowRect(hWnd, &pState->rect);
}

void AfxPostInitDialog(CWnd* pWnd, HWND hWnd, const AfxInitDialogState& before) {
  // Hidden when WM_INITDIALOG arrived,
  if (before.dwStyle & WS_VISIBLE) return;
  // still alive with its object (the dialog may have ended itself),
  if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != pWnd) return;
  // still hidden and not a child,
  if (static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE)) & (WS_VISIBLE | WS_CHILD)) return;
  // not moved by its initialisation,
  RECT rect = {};
  ::GetWindowRect(hWnd, &rect);
  if (rect.left != before.rect.left || rect.top != before.rect.top) return;
  // without an owner,
  if (::GetWindow(hWnd, GW_OWNER) != NULL) return;
  // and placed by nothing in its template.
  if (!pWnd->CheckAutoCenter()) return;
  pWnd->CenterWindow();
}
