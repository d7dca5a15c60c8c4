// The application framework: application and thread objects, windows and
// dialogs with their message maps, strings, exceptions and painting.
#pragma once

#include "afxdefs.h"
#include "afxres.h"

#include "afxapp.h"
#include "afxdc.h"
#include "afxdlg.h"
#include "afxexcept.h"
#include "afxstr.h"
#include "afxwnd.h"
