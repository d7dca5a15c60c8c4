// Makes a dialog the application's main window for the time of a scope, and
// clears the main-window pointer on every way out of it, before the dialog
// (declared earlier in the same scope) is destroyed.
#pragma once

#include <afxwin.h>

class MainWindowScope {
 public:
  MainWindowScope(CWinThread& thread, CWnd& mainWindow) : m_thread(thread) { m_thread.m_pMainWnd = &mainWindow; }
  ~MainWindowScope() { m_thread.m_pMainWnd = NULL; }

  MainWindowScope(const MainWindowScope&) = delete;
  MainWindowScope& operator=(const MainWindowScope&) = delete;

 private:
  CWinThread& m_thread;
};
