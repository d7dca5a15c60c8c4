// CWinApp: registration, names, resources and the framework's reports.
#include "afximpl.h"
#include "modulenames.h"

// Registers this object as both the process's application and its thread in the shared process
// state, so AfxGetApp and AfxGetThread return it; a given name is copied into m_strAppName and
// m_pszAppName points at that copy.
CWinApp::CWinApp(LPCTSTR lpszAppName) {
  AfxProcessState& state = AfxGetProcessState();
  state.pApp = this;
  state.pThread = this;
  if (lpszAppName != NULL) {
    m_strAppName = lpszAppName;
    m_pszAppName = m_strAppName;
  }
}

CWinApp::~CWinApp() {
  AfxProcessState& state = AfxGetProcessState();
  // Each slot is cleared only while it still names this object, so an object that took the slot
  // afterwards stays registered.
  if (state.pApp == this) state.pApp = NULL;
  if (state.pThread == this) state.pThread = NULL;
}

void CWinApp::SetCurrentHandles() {
  const AfxModuleNames names = AfxDeriveModuleNames(AfxGetModuleFileName(m_hInstance));
  m_strExeName = names.exeName;
  m_pszExeName = m_strExeName;
  m_strHelpFilePath = names.helpFilePath;
  m_pszHelpFilePath = m_strHelpFilePath;
  // Without a name from the constructor, the string AFX_IDS_APP_TITLE is used; when it is missing
  // or empty, the executable's name is used.
  if (m_pszAppName == NULL) {
    CString title;
    m_strAppName = title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty() ? title : m_strExeName;
    m_pszAppName = m_strAppName;
  }
  // A profile name that is already set is kept, for example one that SetRegistryKey set earlier.
  if (m_pszProfileName == NULL) {
    m_strProfileName = names.profileName;
    m_pszProfileName = m_strProfileName;
  }
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
  return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const { return ::LoadIcon(AfxGetResourceHandle(), lpszResourceName); }

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey;
  m_pszRegistryKey = m_strRegistryKey;
  // The profile is now the application's subkey under that key.
  m_strProfileName = m_pszAppName;
  m_pszProfileName = m_strProfileName;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
  // Only a prompt without an icon gets one, chosen by its buttons: MB_OK or MB_OKCANCEL get
  // MB_ICONEXCLAMATION, MB_YESNO gets MB_ICONQUESTION, and other button sets stay without an icon.
  if ((nType & MB_ICONMASK) == 0) {
    switch (nType & MB_TYPEMASK) {
      case MB_OK:
      case MB_OKCANCEL:
        nType |= MB_ICONEXCLAMATION;
        break;
      case MB_YESNO:
        nType |= MB_ICONQUESTION;
        break;
      default:
        break;
    }
  }
  // The box is owned by the active window, else by the main window, else by none; its caption is
  // the application name.
  HWND hWndOwner = ::GetActiveWindow();
  if (hWndOwner == NULL) {
    CWnd* pMainWnd = AfxGetMainWnd();
    hWndOwner = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
  }
  return ::MessageBox(hWndOwner, lpszPrompt, m_pszAppName, nType);
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg) {
  // A window whose creation failed is not created.
  if (pMsg->message == WM_CREATE) return -1;
  // A window that could not paint is not asked again at once.
  if (pMsg->message == WM_PAINT) {
    ::ValidateRect(pMsg->hwnd, NULL);
    return 0;
  }
  // A command that failed counts as handled.
  const LRESULT lResult = pMsg->message == WM_COMMAND ? TRUE : 0;
  // A memory exception is reported system-modal; any other exception except CUserException is
  // reported with MB_ICONSTOP, and AFX_IDP_INTERNAL_FAILURE is the text when the exception has
  // none of its own.
  if (dynamic_cast<CMemoryException*>(e) != NULL)
    e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL, AFX_IDP_INTERNAL_FAILURE);
  else if (dynamic_cast<CUserException*>(e) == NULL)  // the user has been told already
    e->ReportError(MB_ICONSTOP, AFX_IDP_INTERNAL_FAILURE);
  return lResult;
}
