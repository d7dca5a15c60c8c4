// CWinThread: the message pump and the pre-translation of messages.
#include "afximpl.h"

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

int CWinThread::Run() {
  for (;;) {
    MSG msgPeek;
    if (!::PeekMessage(&msgPeek, NULL, 0, 0, PM_NOREMOVE)) AfxOnIdle();
    if (!PumpMessage()) return ExitInstance();
  }
}

BOOL CWinThread::PumpMessage() {
  if (!::GetMessage(&m_msgCur, NULL, 0, 0)) return FALSE;
  // Dispatch a copy: a nested loop reads into m_msgCur while this one runs.
  MSG msg = m_msgCur;
  if (!PreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  CWnd* pMainWnd = GetMainWnd();
  return AfxWalkPreTranslateTree(pMainWnd != NULL ? pMainWnd->m_hWnd : NULL, pMsg);
}

BOOL AfxWalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = AfxGetParentOwner(hWnd)) {
    // A window that takes the message may have ended or destroyed itself.
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
      if (pWnd->PreTranslateMessage(pMsg)) return TRUE;
    if (hWnd == hWndStop) break;
  }
  return FALSE;
}

BOOL AfxPumpMessage() {
  if (CWinThread* pThread = AfxGetThread()) return pThread->PumpMessage();
  MSG msg;
  if (!::GetMessage(&msg, NULL, 0, 0)) return FALSE;
  if (!AfxWalkPreTranslateTree(NULL, &msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  return TRUE;
}
