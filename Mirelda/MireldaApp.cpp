// CMireldaApp: prepares the framework, runs the contact form as the main
// window, and ends the program when the form closes.
#include "MireldaApp.h"

#include "MainWindowScope.h"
#include "MireldaDlg.h"

BEGIN_MESSAGE_MAP(CMireldaApp, CWinAppEx)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CMireldaApp::CMireldaApp() : CWinAppEx(TRUE) {}

CMireldaApp theApp;

BOOL CMireldaApp::InitInstance() {
  INITCOMMONCONTROLSEX initCtrls;
  initCtrls.dwSize = sizeof(initCtrls);
  initCtrls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&initCtrls);

  CWinAppEx::InitInstance();
  AfxEnableControlContainer();
  SetRegistryKey(_T("Local AppWizard-Generated Applications"));

  CMireldaDlg dlg;
  MainWindowScope mainWindow(*this, dlg);  // the main window until the form is gone
  dlg.DoModal();
  return FALSE;
}
