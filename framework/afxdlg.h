// CDialog: a dialog window built from a dialog template resource, run
// modally (DoModal, with the framework's own modal loop) or modeless (Create).
#pragma once

#include "afxwnd.h"

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  ~CDialog() override;  // destroys the window if it still exists

  // Modeless. Without a parent, the main window becomes the owner. On
  // failure the window is gone, PostNcDestroy has been called once, and the
  // object is not touched again.
  virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  // The template must outlive the dialog's creation.
  virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, HINSTANCE hInst = NULL);

  // Modal: creates the window, runs the modal loop, destroys the window and
  // returns the end code; -1 when the dialog cannot be created or a
  // framework exception ended it.
  virtual INT_PTR DoModal();

  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL CheckAutoCenter() override;

 protected:
  virtual void OnOK();
  virtual void OnCancel();

  afx_msg void OnPaint();
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

  // The owner of a modal dialog: the parent or the main window, never a child.
  HWND PreModal();

  LPCTSTR m_lpszTemplateName = NULL;        // template resource, or
  LPCDLGTEMPLATE m_lpDialogTemplate = NULL;  // a template given to CreateIndirect
  UINT m_nIDHelp = 0;                        // template id: the help context's offset
  CWnd* m_pParentWnd = NULL;

  DECLARE_MESSAGE_MAP()
};
