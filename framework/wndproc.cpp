// The framework's window procedure, and the creation hook that attaches a
// window to its object and subclasses it to that procedure.
#include "afximpl.h"

namespace {
// A class's name compared without regard to case, ASCII only.
TCHAR Lower(TCHAR ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<TCHAR>(ch - 'A' + 'a') : ch; }

// The input method's own windows are created on the first window of a thread
// on Windows; they are never the window being created for the object.
BOOL IsInputMethodWindow(HWND hWnd) {
  return AfxClassNameIs(hWnd, _T("IME")) || AfxClassNameIs(hWnd, _T("MSCTFIME UI"));
}

LRESULT CALLBACK CbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam) {
  AfxProcessState& state = AfxGetProcessState();
  if (nCode == HCBT_CREATEWND && state.pWndInit != NULL) {
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (!IsInputMethodWindow(hWnd)) {
      CWnd* pWnd = state.pWndInit;
      state.pWndInit = NULL;
      state.hWndInitAttached = hWnd;
      AfxAttachPermanent(hWnd, pWnd);
      const WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
          ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
      if (pfnOld != &AfxWndProc) pWnd->m_pfnSuper = pfnOld;
    }
  }
  return ::CallNextHookEx(state.hHookCbt, nCode, wParam, lParam);
}

// Keeps the message being handled for CWnd::Default and counts nesting, on
// every way out.
class DispatchScope {
 public:
  explicit DispatchScope(const MSG& msg) : m_state(AfxGetProcessState()), m_saved(m_state.lastSentMsg) {
    m_state.lastSentMsg = msg;
    ++m_state.nDispatchDepth;
  }
  ~DispatchScope() {
    --m_state.nDispatchDepth;
    m_state.lastSentMsg = m_saved;
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  AfxProcessState& m_state;
  const MSG m_saved;
};

// Nothing may leave a window procedure: the caller is the system's code.
LRESULT ProcessException(CException* e, const MSG& msg) {
  LRESULT lResult = 0;
  try {
    if (CWinApp* pApp = AfxGetApp()) lResult = pApp->ProcessWndProcException(e, &msg);
  } catch (CException* eReport) {
    eReport->Delete();
  }
  e->Delete();
  return lResult;
}
}  // namespace

BOOL AfxClassNameIs(HWND hWnd, LPCTSTR lpszClassName) {
  TCHAR name[64];
  const int nLength = ::GetClassName(hWnd, name, 64);
  if (nLength <= 0) return FALSE;
  int i = 0;
  for (; i < nLength && lpszClassName[i] != 0; ++i)
    if (Lower(name[i]) != Lower(lpszClassName[i])) return FALSE;
  return i == nLength && lpszClassName[i] == 0;
}

void AfxHookWindowCreate(CWnd* pWnd) {
  AfxProcessState& state = AfxGetProcessState();
  AfxReserveHandleMap();
  if (state.hHookCbt == NULL) {
    state.hHookCbt = ::SetWindowsHookEx(WH_CBT, &CbtFilterHook, NULL, ::GetCurrentThreadId());
    if (state.hHookCbt == NULL) AfxThrowMemoryException();
  }
  state.pWndInit = pWnd;
  state.hWndInitAttached = NULL;
}

BOOL AfxUnhookWindowCreate() {
  AfxProcessState& state = AfxGetProcessState();
  if (state.hHookCbt != NULL) {
    ::UnhookWindowsHookEx(state.hHookCbt);
    state.hHookCbt = NULL;
  }
  if (state.pWndInit != NULL) {
    state.pWndInit = NULL;
    return FALSE;
  }
  return TRUE;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL) return ::DefWindowProc(hWnd, nMsg, wParam, lParam);

  MSG msg = {};
  msg.hwnd = hWnd;
  msg.message = nMsg;
  msg.wParam = wParam;
  msg.lParam = lParam;
  DispatchScope scope(msg);

  AfxInitDialogState initDialog = {};
  if (nMsg == WM_INITDIALOG) AfxPreInitDialog(hWnd, &initDialog);

  // The object may be gone once WindowProc returns (PostNcDestroy, or a
  // handler that destroyed the window): only the handle is used after it.
  LRESULT lResult = 0;
  try {
    lResult = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    lResult = ProcessException(e, msg);
  }

  if (nMsg == WM_INITDIALOG) AfxPostInitDialog(pWnd, hWnd, initDialog);
  return lResult;
}

INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM) {
  // Dialogs of the framework are handled by their objects (WM_INITDIALOG
  // included, see CDialog::HandleInitDialog); everything else is left to the
  // dialog manager.
  return FALSE;
}
