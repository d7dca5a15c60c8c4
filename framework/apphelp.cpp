// The help command: the window with the focus names the help context, and
// the help engine is asked for it.
#include "afximpl.h"

void CWinApp::OnHelp() {
  // The window that tracks the mouse, then the focus window, and the windows
  // above them: the first that has a help context answers and starts the help.
  for (HWND hWnd = ::GetCapture(); hWnd != NULL; hWnd = AfxGetParentOwner(hWnd))
    if (::SendMessage(hWnd, WM_COMMANDHELP, 0, 0)) return;
  for (HWND hWnd = ::GetFocus(); hWnd != NULL; hWnd = AfxGetParentOwner(hWnd))
    if (::SendMessage(hWnd, WM_COMMANDHELP, 0, 0)) return;
  WinHelp(0, HELP_FINDER);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  CWnd* pMainWnd = AfxGetMainWnd();
  HWND hWnd = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
  while (hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
  if (!::WinHelp(hWnd, m_pszHelpFilePath, nCmd, dwData)) AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

BOOL AfxHelpEnabled() {
  // Help is on when the application has a handler for ID_HELP.
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL) return FALSE;
  AFX_CMDHANDLERINFO info = {};
  return pApp->OnCmdMsg(ID_HELP, CN_COMMAND, NULL, &info);
}
