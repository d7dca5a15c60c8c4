/*
 * Creates the contact form modeless as the main window for each test and destroys it afterwards;
 * each step pumps messages so its effects have landed before the checks.
 */
#include "form_fixture.h"

void MireldaForm::SetUpTestSuite() {
  // Derived suites call this again, and the flag keeps the framework setup to one run per process.
  static bool done = false;
  if (done) return;
  done = true;
  static TCHAR cmd[] = _T("");
  AfxWinInit(GetModuleHandleW(nullptr), nullptr, cmd, SW_SHOWDEFAULT);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
}

void MireldaForm::SetUp() {
  dlg = new TestForm;
  AfxGetApp()->m_pMainWnd = dlg;
  ASSERT_TRUE(dlg->Create(IDD_MIRELDA_DIALOG));
  dlg->ShowWindow(SW_SHOW);
  programs::Pump();
}

void MireldaForm::TearDown() {
  if (dlg->m_hWnd) dlg->DestroyWindow();
  AfxGetApp()->m_pMainWnd = nullptr;
  delete dlg;
  programs::Pump();
}

void MireldaForm::Click(int id) const {
  // What a mouse click on a button does: the button notifies its dialog.
  ::SendMessageW(Item(id), BM_CLICK, 0, 0);
  programs::Pump();
}
