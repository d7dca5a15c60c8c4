// The framework's exceptions: their texts, their report and the throw helpers.
#include "afximpl.h"

namespace {
// The framework string nID, into the caller's buffer: reporting that memory
// ran out must not need any.
BOOL LoadErrorText(UINT nID, LPTSTR lpszError, UINT nMaxError) {
  if (lpszError == NULL || nMaxError == 0) return FALSE;
  *lpszError = 0;
  return ::LoadString(AfxGetResourceHandle(), nID, lpszError, static_cast<int>(nMaxError)) > 0;
}
}  // namespace

void CException::Delete() {
  // Only an exception whose m_bAutoDelete is set frees itself, so a handler can call Delete on any
  // exception it catches.
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
  // The base class has no text: the buffer is left empty, the help context is 0 and FALSE makes
  // ReportError use a message id instead.
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  if (lpszError != NULL && nMaxError > 0) *lpszError = 0;
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  TCHAR text[256];
  // The exception's own text comes first; without it nMessageID is used, or
  // AFX_IDP_INTERNAL_FAILURE when nMessageID is 0.
  if (GetErrorMessage(text, 256)) return AfxMessageBox(text, nType);
  return AfxMessageBox(nMessageID != 0 ? nMessageID : AFX_IDP_INTERNAL_FAILURE, nType);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  return LoadErrorText(AFX_IDS_MEMORY_EXCEPTION, lpszError, nMaxError);
}

BOOL CResourceException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  return LoadErrorText(AFX_IDS_RESOURCE_EXCEPTION, lpszError, nMaxError);
}

void AFXAPI AfxThrowMemoryException() {
  // Each helper throws a pointer to one static object of its kind, so throwing allocates nothing
  // and every throw of that kind hands out the same object.
  static CMemoryException s_exception(FALSE);
  throw &s_exception;
}

void AFXAPI AfxThrowResourceException() {
  static CResourceException s_exception(FALSE);
  throw &s_exception;
}

void AFXAPI AfxThrowUserException() {
  static CUserException s_exception(FALSE);
  throw &s_exception;
}
