// CMireldaApp: the application object of the contact form program.
#pragma once

#include <afxwinappex.h>

class CMireldaApp : public CWinAppEx {
 public:
  CMireldaApp();

  // Runs the contact form modally, then ends the program (returns FALSE).
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CMireldaApp theApp;
