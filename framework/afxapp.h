// CWinApp: the program's one application object, and the framework's global
// functions around it. Constructing it registers it as the application and as
// the main thread's object.
#pragma once

#include "afxstr.h"
#include "afxthread.h"

class CWinApp : public CWinThread {
 public:
  explicit CWinApp(LPCTSTR lpszAppName = NULL);
  ~CWinApp() override;

  // Set by AfxWinInit. Names: the executable's file name without extension
  // (m_pszExeName); the application name, given to the constructor or taken
  // from the string AFX_IDS_APP_TITLE or else the executable name; the help
  // file, the executable's path with the extension ".HLP"; the profile name.
  LPCTSTR m_pszAppName = NULL;
  LPCTSTR m_pszExeName = NULL;
  LPCTSTR m_pszHelpFilePath = NULL;
  LPCTSTR m_pszProfileName = NULL;
  LPCTSTR m_pszRegistryKey = NULL;
  HINSTANCE m_hInstance = NULL;
  LPTSTR m_lpCmdLine = NULL;
  int m_nCmdShow = 0;

  // An icon of the resource module; NULL when it cannot be loaded.
  HICON LoadIcon(UINT nIDResource) const;
  HICON LoadIcon(LPCTSTR lpszResourceName) const;

  // Names the registry key of the application's profile. Only the names are
  // stored: nothing is opened or written.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);

  virtual BOOL InitApplication();
  BOOL InitInstance() override;

  // WinHelp for the main window with the help file; on failure the message
  // "Failed to launch help.".
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

  // All of the framework's message boxes: titled with the application name.
  virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

  // A framework exception caught while a window handled pMsg; returns the
  // message's result.
  virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

  // The help command (ID_HELP): asks the capture window, then the focus window
  // and those above them, for a help context (WM_COMMANDHELP).
  afx_msg void OnHelp();

  // Derives the names from the module's path (AfxWinInit).
  void SetCurrentHandles();

 private:
  CString m_strAppName;
  CString m_strExeName;
  CString m_strHelpFilePath;
  CString m_strProfileName;
  CString m_strRegistryKey;
};

class COccManager;

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
// The module that resources come from: the one AfxWinInit named, else the
// executable.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);

// The entry routine (called by wWinMain or WinMain) and its steps.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
void AFXAPI AfxWinTerm();

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Lets dialogs host ActiveX controls. The framework's dialogs have none to
// host, so this only records the request.
void AFXAPI AfxEnableControlContainer(COccManager* pOccManager = NULL);
