// The names that the application takes from its executable's path.
#pragma once

#include "afxstr.h"

struct AfxModuleNames {
  CString exeName;       // the file name without its extension
  CString helpFilePath;  // the path with its extension replaced by ".HLP" (added when it has none)
  CString profileName;   // the file name with the extension ".INI"
};

// Both '\\' and '/' separate folders.
AfxModuleNames AFXAPI AfxDeriveModuleNames(LPCTSTR lpszModulePath);

// The full path of a module; empty when it cannot be had.
CString AFXAPI AfxGetModuleFileName(HMODULE hModule);
