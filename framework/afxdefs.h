// What every part of the framework builds on: the Windows API, and the
// framework's own macros, flags and private messages.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <tchar.h>

#include <cstddef>

#define AFXAPI
#define afx_msg

// Asks a window for its help context: a window that has one answers nonzero
// (and starts the help itself); lParam may carry a context to use.
#define WM_COMMANDHELP 0x0365

// Help contexts of dialogs: this base plus the dialog's template id.
#define HID_BASE_RESOURCE 0x00020000UL

// Notification code under which commands (menu, accelerator, sent by code)
// are routed; a button's BN_CLICKED has the same value.
#define CN_COMMAND 0

// CWnd::m_nFlags
#define WF_CONTINUEMODAL 0x0001  // the window's modal state is to go on
#define WF_MODALLOOP 0x0002      // a modal loop runs for the window

// CWnd::RunModalLoop
#define MLF_SHOWONIDLE 0x0004  // show a hidden window once the queue is empty

// Resource type of dialog init data.
#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCE(240)
#endif
