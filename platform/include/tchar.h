// Character-set neutral text macros.
#pragma once

#include <windows.h>

#ifdef UNICODE
#define _T(q) u##q
#define _TEXT(q) u##q
#else
#define _T(q) q
#define _TEXT(q) q
#endif
typedef TCHAR _TCHAR;
