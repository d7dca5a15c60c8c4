// The start and end of a program: the entry routine that the run-time (or, on
// Linux, the platform's start-up) calls, and the framework's steps around the
// application's InitInstance.
//
// CWinApp::InitApplication is defined here: every application's virtual table
// refers to it, so linking any application object links this file, and with
// it the entry routine, from the framework's static library.
#include "afximpl.h"

// The entry takes the linkage of the system's declaration of it, where
// <windows.h> has one, and the caller's otherwise.
#ifdef _UNICODE
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
#else
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
#endif

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
  int nReturnCode = -1;
  CWinThread* pThread = AfxGetThread();
  CWinApp* pApp = AfxGetApp();
  if (pThread != NULL && AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) &&
      (pApp == NULL || pApp->InitApplication())) {
    if (pThread->InitInstance()) {
      nReturnCode = pThread->Run();
    } else {
      // No message pump: whatever main window is left goes, and the exit
      // code is the wParam of the last message read.
      if (pThread->m_pMainWnd != NULL) pThread->m_pMainWnd->DestroyWindow();
      nReturnCode = pThread->ExitInstance();
    }
  }
  AfxWinTerm();
  return nReturnCode;
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
  AfxProcessState& state = AfxGetProcessState();
  state.hInstance = hInstance;
  state.hResource = hInstance;
  if (CWinApp* pApp = AfxGetApp()) {
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    pApp->SetCurrentHandles();
  }
  return TRUE;
}

BOOL CWinApp::InitApplication() { return TRUE; }

void AFXAPI AfxWinTerm() {
  AfxUnhookWindowCreate();
  AfxPurgeTemporaryWindows();
}
