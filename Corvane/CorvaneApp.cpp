// CCorvaneApp: prepares the framework, runs the main window, and ends the
// program when it closes.
#include "CorvaneApp.h"

#include "CorvaneDlg.h"
#include "MainWindowScope.h"

BEGIN_MESSAGE_MAP(CCorvaneApp, CWinAppEx)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CCorvaneApp::CCorvaneApp() : CWinAppEx(TRUE) {}

CCorvaneApp theApp;

BOOL CCorvaneApp::InitInstance() {
  INITCOMMONCONTROLSEX initCtrls;
  initCtrls.dwSize = sizeof(initCtrls);
  initCtrls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&initCtrls);

  CWinAppEx::InitInstance();
  AfxEnableControlContainer();
  SetRegistryKey(_T("Local AppWizard-Generated Applications"));

  CCorvaneDlg dlg;
  // The main window until it is gone: popups created without a parent are
  // owned by it.
  MainWindowScope mainWindow(*this, dlg);
  dlg.DoModal();
  return FALSE;
}
