// The framework's exceptions. They are thrown as pointers (catch CException*)
// and released with Delete(). The framework's own throws use static objects,
// so that no memory is needed to report that memory ran out.
#pragma once

#include "afxobj.h"

class CException : public CObject {
 public:
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}

  // Frees the exception if it was allocated; static ones stay.
  void Delete();

  // The text that describes the exception; FALSE when it has none.
  virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = NULL) const;

  // Shows the exception's text (or the string nMessageID) in a message box.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

 protected:
  BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
 public:
  explicit CMemoryException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = NULL) const override;
};

class CResourceException : public CException {
 public:
  explicit CResourceException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = NULL) const override;
};

// Raised by data exchange to say that the user has already been told what is
// wrong: it makes UpdateData fail, and nothing reports it.
class CUserException : public CException {
 public:
  explicit CUserException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowUserException();
