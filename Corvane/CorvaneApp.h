// CCorvaneApp: the application object of the popup program.
#pragma once

#include <afxwinappex.h>

class CCorvaneApp : public CWinAppEx {
 public:
  CCorvaneApp();

  // Runs the main window modally, then ends the program (returns FALSE).
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CCorvaneApp theApp;
