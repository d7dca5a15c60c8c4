// CWinAppEx: the application class of the framework's extended feature set.
// The programs use none of those features (workspaces, toolbars, menus).
#pragma once

#include "afxwin.h"

class CWinAppEx : public CWinApp {
 public:
  // bResourceSmartUpdate: whether loading a saved workspace adapts to changed
  // toolbar resources.
  explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE) : m_bResourceSmartUpdate(bResourceSmartUpdate) {}

  BOOL m_bResourceSmartUpdate;
};
