// Dialog init data (resource type 240): records of a control id, a message,
// a length and that many bytes of ANSI text with its NUL, ended by a control
// id 0. The two list messages are sent to their controls; others are skipped.
#include "afximpl.h"

namespace {
// The list messages as the resource compiler stores them.
const WORD kStoredListBoxAddString = 0x0401;
const WORD kStoredComboBoxAddString = 0x0403;
}  // namespace

BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName) {
  const HINSTANCE hInst = AfxGetResourceHandle();
  const HRSRC hResource = ::FindResource(hInst, lpszResourceName, RT_DLGINIT);
  if (hResource == NULL) return TRUE;  // nothing to do
  const HGLOBAL hData = ::LoadResource(hInst, hResource);
  if (hData == NULL) return FALSE;
  const LPVOID lpData = ::LockResource(hData);
  const DWORD dwSize = ::SizeofResource(hInst, hResource);
  const BOOL bResult = lpData != NULL && ExecuteDlgInit(lpData, dwSize);
  ::FreeResource(hData);
  return bResult;
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource, DWORD dwSize) {
  if (lpResource == NULL) return TRUE;
  const BYTE* const pData = static_cast<const BYTE*>(lpResource);
  DWORD dwOffset = 0;
  for (;;) {
    // The list ends with a control id 0 (or, tolerated, with the data).
    if (dwSize - dwOffset < sizeof(WORD)) return dwOffset == dwSize;
    const WORD nIDC = AfxReadWord(pData + dwOffset);
    dwOffset += sizeof(WORD);
    if (nIDC == 0) return TRUE;

    if (dwSize - dwOffset < sizeof(WORD) + sizeof(DWORD)) return FALSE;
    const WORD nStoredMsg = AfxReadWord(pData + dwOffset);
    const DWORD dwLength = AfxReadDword(pData + dwOffset + sizeof(WORD));
    dwOffset += sizeof(WORD) + sizeof(DWORD);
    if (dwLength > dwSize - dwOffset) return FALSE;
    const BYTE* const pText = pData + dwOffset;
    dwOffset += dwLength;

    UINT nMsg = 0;
    if (nStoredMsg == kStoredListBoxAddString) nMsg = LB_ADDSTRING;
    if (nStoredMsg == kStoredComboBoxAddString) nMsg = CB_ADDSTRING;
    if (nMsg == 0) continue;
    if (dwLength == 0 || pText[dwLength - 1] != 0) return FALSE;  // a text without its NUL

    // LB_ERR and CB_ERR (-1) stop and fail; any other reply goes on.
    if (::SendDlgItemMessageA(m_hWnd, nIDC, nMsg, 0, reinterpret_cast<LPARAM>(pText)) == -1) return FALSE;
  }
}
