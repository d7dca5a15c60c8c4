// The names that the application takes from its executable's path.
#include "modulenames.h"

#include <vector>

AfxModuleNames AFXAPI AfxDeriveModuleNames(LPCTSTR lpszModulePath) {
  const CString path(lpszModulePath);
  const int nNameStart = 1 + (path.ReverseFind(_T('\\')) > path.ReverseFind(_T('/')) ? path.ReverseFind(_T('\\'))
                                                                                     : path.ReverseFind(_T('/')));
  const CString fileName = path.Mid(nNameStart);
  const int nDot = fileName.ReverseFind(_T('.'));
  const int nTitleLength = nDot >= 0 ? nDot : fileName.GetLength();

  AfxModuleNames names;
  names.exeName = fileName.Left(nTitleLength);
  names.helpFilePath = path.Left(nNameStart + nTitleLength) + _T(".HLP");
  names.profileName = names.exeName + _T(".INI");
  return names;
}

CString AFXAPI AfxGetModuleFileName(HMODULE hModule) {
  // A full buffer may hold a cut path: grow until the path fits.
  for (DWORD nSize = MAX_PATH; nSize <= 32768; nSize *= 2) {
    std::vector<TCHAR> buffer(nSize);
    const DWORD nLength = ::GetModuleFileName(hModule, buffer.data(), nSize);
    if (nLength == 0) return CString();
    if (nLength < nSize) return CString(buffer.data(), static_cast<int>(nLength));
  }
  return CString();
}
