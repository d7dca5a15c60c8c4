// Identifiers that the framework and the programs' resource scripts share:
// control and command ids the framework knows, and the ids of the framework's
// own strings (afxres.rc). Included by C++ code and by resource scripts alike.
#pragma once

#ifdef RC_INVOKED
// Resource scripts get the window, dialog and language constants from here,
// as they would from the framework's resource header on Windows.
#include <winresrc.h>
#endif

#define IDC_STATIC (-1)

// The help command; routed from a window to the application object.
#define ID_HELP 0xE146

// The application's title, when a program's string table has one.
#define AFX_IDS_APP_TITLE 0xE000

// Messages the framework shows (afxres.rc).
#define AFX_IDP_INTERNAL_FAILURE 0xF100
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF101
#define AFX_IDS_MEMORY_EXCEPTION 0xF102
#define AFX_IDS_RESOURCE_EXCEPTION 0xF103
