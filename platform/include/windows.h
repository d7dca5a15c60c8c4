// The Windows API subset of the Linux platform: types, constants and functions,
// with Windows' names, values and semantics.
#pragma once

#include "winapi/types.h"

#ifdef UNICODE
typedef WCHAR TCHAR;
#define __TEXT(q) u##q
#else
typedef char TCHAR;
#define __TEXT(q) q
#endif
#define TEXT(q) __TEXT(q)
typedef TCHAR* LPTSTR;
typedef const TCHAR* LPCTSTR;
typedef void* PVOID;

#include "winapi/constants.h"
#include "winapi/messages.h"
#include "winapi/structs.h"
#include "winapi/functions.h"
