// The framework's modal loop.
#include "afximpl.h"

namespace {
// Clears the modal flags on every way out of the loop.
class ModalFlags {
 public:
  explicit ModalFlags(UINT& nFlags) : m_nFlags(nFlags) { m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL; }
  ~ModalFlags() { m_nFlags &= ~static_cast<UINT>(WF_MODALLOOP | WF_CONTINUEMODAL); }
  ModalFlags(const ModalFlags&) = delete;
  ModalFlags& operator=(const ModalFlags&) = delete;

 private:
  UINT& m_nFlags;
};
}  // namespace

int CWnd::RunModalLoop(DWORD dwFlags) {
  bool bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
  ModalFlags flags(m_nFlags);
  MSG msgPeek;  // peeking leaves the last message read as it is
  bool bIdle = true;
  for (;;) {
    // Idle: nothing queued.
    while (bIdle && !::PeekMessage(&msgPeek, NULL, 0, 0, PM_NOREMOVE)) {
      if (bShowIdle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = false;
      }
      AfxOnIdle();
      bIdle = false;
    }
    // Pump while messages are queued.
    do {
      if (!ContinueModal()) return m_nModalResult;
      if (!AfxPumpMessage()) {
        // WM_QUIT: leave it for the loop outside.
        CWinThread* pThread = AfxGetThread();
        ::PostQuitMessage(pThread != NULL ? static_cast<int>(pThread->m_msgCur.wParam) : 0);
        return -1;
      }
      if (!ContinueModal()) return m_nModalResult;
      bIdle = true;
    } while (::PeekMessage(&msgPeek, NULL, 0, 0, PM_NOREMOVE));
  }
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~static_cast<UINT>(WF_CONTINUEMODAL);
    // Wakes a loop that waits for a message.
    PostMessage(WM_NULL);
  }
}
