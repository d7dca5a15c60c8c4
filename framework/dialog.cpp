// CDialog: construction, creation of its window, initialisation, the end of a
// dialog, and what it adds to message handling (keys, help, commands).
#include "afximpl.h"

#include <limits>

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
  ON_MESSAGE(WM_COMMANDHELP, &CDialog::OnCommandHelp)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {
  if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
}

CDialog::~CDialog() {
  if (m_hWnd != NULL) DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd); }

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
    m_nIDHelp = LOWORD(reinterpret_cast<ULONG_PTR>(lpszTemplateName));

  const HINSTANCE hInst = AfxGetResourceHandle();
  AfxDialogResource resource;
  if (!AfxLoadDialogResource(hInst, lpszTemplateName, &resource)) {
    // Like every failed creation: PostNcDestroy once, and the object is
    // not touched again.
    PostNcDestroy();
    return FALSE;
  }
  const BOOL bResult = CreateIndirect(resource.pTemplate, pParentWnd, hInst);
  AfxFreeDialogResource(resource);
  return bResult;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
  if (m_lpszTemplateName == NULL) m_lpDialogTemplate = lpDialogTemplate;
  // A modeless dialog without a parent is owned by the main window.
  if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
  return CreateDlgIndirect(lpDialogTemplate, pParentWnd, hInst);
}

void AfxRegisterDialogClasses() {
  // The common-control classes that dialog templates name, the newer ones
  // included, exist before any dialog is created.
  AfxProcessState& state = AfxGetProcessState();
  if (state.bDialogClassesRegistered) return;
  INITCOMMONCONTROLSEX init = {};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_WIN95_CLASSES | ICC_DATE_CLASSES;
  ::InitCommonControlsEx(&init);
  state.bDialogClassesRegistered = TRUE;
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  AfxRegisterDialogClasses();
  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;

  try {
    AfxHookWindowCreate(this);
  } catch (CException* e) {
    // Nothing is hooked yet.
    e->Delete();
    PostNcDestroy();
    return FALSE;
  }
  const HWND hWndParent = pParentWnd != NULL ? pParentWnd->m_hWnd : NULL;
  const HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, hWndParent, &AfxDlgProc, 0);
  const HWND hWndAttached = AfxGetProcessState().hWndInitAttached;

  if (!AfxUnhookWindowCreate()) {
    // The window never reached this object.
    if (hWnd != NULL) ::DestroyWindow(hWnd);
    PostNcDestroy();
    return FALSE;
  }
  if (hWnd == NULL) {
    // Created and destroyed again during its creation: OnNcDestroy has run
    // PostNcDestroy, and the object may be gone. Should the window have gone
    // without its last message, the object is released the same way.
    if (hWndAttached != NULL && FromHandlePermanent(hWndAttached) == this) {
      Detach();
      PostNcDestroy();
    }
    return FALSE;
  }
  if (!(m_nFlags & WF_CONTINUEMODAL)) {
    // Ended while it was being created (EndDialog in OnInitDialog).
    ::DestroyWindow(hWnd);
    return FALSE;
  }
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  // Called here rather than from the dialog procedure, so that an exception
  // of OnInitDialog reaches the framework's window procedure directly.
  return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
  const BOOL bDlgInit = m_lpszTemplateName != NULL ? ExecuteDlgInit(m_lpszTemplateName) : TRUE;
  if (!bDlgInit || !UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  if (CWnd* pHelpButton = GetDlgItem(ID_HELP)) pHelpButton->ShowWindow(AfxHelpEnabled() ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
  ::EndDialog(m_hWnd, nResult);
}

void CDialog::OnPaint() {
  CPaintDC dc(this);
  Default();
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam) {
  if (lParam == 0 && m_nIDHelp != 0) lParam = static_cast<LPARAM>(HID_BASE_RESOURCE + m_nIDHelp);
  if (lParam == 0) return FALSE;
  if (CWinApp* pApp = AfxGetApp()) pApp->WinHelp(static_cast<DWORD_PTR>(lParam));
  return TRUE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Only commands travel on: control notifications, and commands below
  // 0x8000 (control ids) or of the system's range, stop here.
  if (nCode != CN_COMMAND || nID < 0x8000 || nID >= 0xF000) return FALSE;
  // The owner (when it is one of the framework's windows), then the thread.
  if (CWnd* pOwner = FromHandlePermanent(::GetParent(m_hWnd))) {
    if (pOwner != this && pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  }
  if (CWinThread* pThread = AfxGetThread()) {
    if (pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  }
  return FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // A multi-line edit keeps Escape (and Ctrl+Break) to itself: for its
  // key-down the dialog is sent IDCANCEL, unless an IDCANCEL control is
  // disabled.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
      (::GetWindowLong(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE) && AfxClassNameIs(pMsg->hwnd, _T("Edit"))) {
    const HWND hWndCancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (hWndCancel == NULL || ::IsWindowEnabled(hWndCancel)) {
      SendMessage(WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    }
  }
  // Keyboard and mouse input goes through the dialog manager: Tab, Enter,
  // Escape, the default button. It may end or destroy the dialog.
  const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
  const bool bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
  if (!bKey && !bMouse) return FALSE;
  return IsDialogMessage(pMsg);
}

BOOL CDialog::CheckAutoCenter() {
  DWORD dwStyle = 0;
  int x = 0;
  int y = 0;
  BOOL bRead = FALSE;
  if (m_lpszTemplateName != NULL) {
    AfxDialogResource resource;
    if (AfxLoadDialogResource(AfxGetResourceHandle(), m_lpszTemplateName, &resource)) {
      bRead = AfxReadDialogPlacement(resource.pTemplate, resource.cbTemplate, &dwStyle, &x, &y);
      AfxFreeDialogResource(resource);
    }
  } else if (m_lpDialogTemplate != NULL) {
    bRead = AfxReadDialogPlacement(m_lpDialogTemplate, std::numeric_limits<size_t>::max(), &dwStyle, &x, &y);
  }
  if (!bRead) return FALSE;
  // A template that centres or places itself, or has a position, keeps it.
  return !(dwStyle & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) && x == 0 && y == 0;
}
