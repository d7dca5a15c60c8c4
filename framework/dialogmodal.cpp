// CDialog::DoModal: a modal dialog on the framework's own modal loop.
#include "afximpl.h"

HWND CDialog::PreModal() {
  HWND hWnd = m_pParentWnd != NULL ? m_pParentWnd->m_hWnd : NULL;
  if (hWnd == NULL) {
    CWnd* pMainWnd = AfxGetMainWnd();
    hWnd = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
  }
  // A dialog cannot be owned by a child window.
  while (hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
  return hWnd;
}

INT_PTR CDialog::DoModal() {
  const HINSTANCE hInst = AfxGetResourceHandle();
  AfxDialogResource resource = {NULL, 0, NULL};
  LPCDLGTEMPLATE lpDialogTemplate = m_lpDialogTemplate;
  if (m_lpszTemplateName != NULL)
    lpDialogTemplate = AfxLoadDialogResource(hInst, m_lpszTemplateName, &resource) ? resource.pTemplate : NULL;
  if (lpDialogTemplate == NULL) return -1;

  // The owner is disabled while the dialog runs.
  const HWND hWndOwner = PreModal();
  const bool bEnableOwner =
      hWndOwner != NULL && hWndOwner != ::GetDesktopWindow() && ::IsWindowEnabled(hWndOwner);
  if (bEnableOwner) ::EnableWindow(hWndOwner, FALSE);

  try {
    if (CreateDlgIndirect(lpDialogTemplate, CWnd::FromHandle(hWndOwner), hInst)) {
      if (m_nFlags & WF_CONTINUEMODAL) RunModalLoop(MLF_SHOWONIDLE);
      // Hidden before the owner is enabled again, so that the owner comes forward.
      if (m_hWnd != NULL)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
  } catch (CException* e) {
    e->Delete();
    m_nModalResult = -1;
  }

  if (bEnableOwner) ::EnableWindow(hWndOwner, TRUE);
  if (hWndOwner != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hWndOwner);
  DestroyWindow();
  AfxFreeDialogResource(resource);
  return m_nModalResult;
}
