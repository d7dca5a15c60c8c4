// CWinThread: the thread's message pump, its main window and the last message
// it read (whose wParam becomes the exit code).
#pragma once

#include "afxwnd.h"

class CWinThread : public CCmdTarget {
 public:
  CWinThread() = default;

  CWnd* m_pMainWnd = NULL;
  MSG m_msgCur = {};  // the last message read from the queue

  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  virtual BOOL InitInstance();
  virtual int ExitInstance();  // the wParam of m_msgCur
  virtual int Run();           // pumps messages until WM_QUIT

  // Reads one message and, unless PreTranslateMessage takes it, translates
  // and dispatches it; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();

  // Offers the message to the CWnd objects from its window up through the
  // parents and owners, up to the main window.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
};
