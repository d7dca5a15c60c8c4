// Dialog templates: loading the resource, and reading the header fields the
// framework looks at (both the DLGTEMPLATE and the DIALOGEX layout).
#include "afximpl.h"

namespace {

// DIALOGEX: dlgVer 1, signature 0xFFFF, helpID, exStyle, style, cDlgItems, x, y, ...
const size_t kExStyleOffset = 12;
const size_t kExXOffset = 18;
const size_t kExHeaderNeeded = 22;
// DLGTEMPLATE: style, dwExtendedStyle, cdit, x, y, ...
const size_t kXOffset = 10;
const size_t kHeaderNeeded = 14;
}  // namespace

BOOL AfxLoadDialogResource(HINSTANCE hInst, LPCTSTR lpszTemplateName, AfxDialogResource* pResource) {
  *pResource = AfxDialogResource{NULL, 0, NULL};
  const HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
  if (hResource == NULL) return FALSE;
  const HGLOBAL hGlobal = ::LoadResource(hInst, hResource);
  if (hGlobal == NULL) return FALSE;
  const LPCDLGTEMPLATE pTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(hGlobal));
  if (pTemplate == NULL) {
    ::FreeResource(hGlobal);
    return FALSE;
  }
  *pResource = AfxDialogResource{pTemplate, ::SizeofResource(hInst, hResource), hGlobal};
  return TRUE;
}

void AfxFreeDialogResource(const AfxDialogResource& resource) {
  if (resource.hGlobal != NULL) ::FreeResource(resource.hGlobal);
}

BOOL AfxReadDialogPlacement(const void* pTemplate, size_t cbTemplate, DWORD* pStyle, int* pX, int* pY) {
  const BYTE* const p = static_cast<const BYTE*>(pTemplate);
  if (p == NULL || cbTemplate < 2 * sizeof(WORD)) return FALSE;
  const bool bDialogEx = AfxReadWord(p) == 1 && AfxReadWord(p + sizeof(WORD)) == 0xFFFF;
  if (bDialogEx) {
    if (cbTemplate < kExHeaderNeeded) return FALSE;
    *pStyle = AfxReadDword(p + kExStyleOffset);
    *pX = static_cast<short>(AfxReadWord(p + kExXOffset));
    *pY = static_cast<short>(AfxReadWord(p + kExXOffset + sizeof(WORD)));
  } else {
    if (cbTemplate < kHeaderNeeded) return FALSE;
    *pStyle = AfxReadDword(p);
    *pX = static_cast<short>(AfxReadWord(p + kXOffset));
    *pY = static_cast<short>(AfxReadWord(p + kXOffset + sizeof(WORD)));
  }
  return TRUE;
}
