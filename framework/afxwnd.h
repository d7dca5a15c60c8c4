// CWnd: a framework object bound to a window. Windows that the framework
// creates are attached to their object (the permanent handle map) and
// subclassed to the framework's window procedure, which dispatches their
// messages through the object's message map. Other windows are reached
// through temporary objects that last until the message loop goes idle.
#pragma once

#include "afxcmd.h"
#include "afxexcept.h"

class CWnd;

// The direction and the dialog of one data exchange.
class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;
};

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;  // destroys a window that the object owns

  HWND m_hWnd = NULL;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // Handle map
  static CWnd* FromHandle(HWND hWnd);  // a permanent object, else a temporary one; NULL for NULL
  static CWnd* FromHandlePermanent(HWND hWnd);
  BOOL Attach(HWND hWndNew);
  HWND Detach();

  // Window state
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsIconic() const;
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void UpdateWindow();
  CWnd* GetParent() const;

  // Centres the window on its owner (or parent), or on the work area of the
  // main window's monitor when it has none that is visible; keeps it inside
  // the work area (a child: inside its parent's client area).
  void CenterWindow(CWnd* pAlternateOwner = NULL);

  // Icons: WM_SETICON; returns the previous icon.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);

  // Controls of a dialog
  CWnd* GetDlgItem(int nID) const;
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // Destroys the window. When the object owns it, the object is detached in
  // OnNcDestroy and PostNcDestroy may free it: nothing touches it afterwards.
  virtual BOOL DestroyWindow();

  // Dialog init data (resource type 240): strings for list and combo boxes.
  BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
  BOOL ExecuteDlgInit(LPVOID lpResource, DWORD dwSize);

  // Data exchange: DoDataExchange in the given direction; FALSE when it
  // raised CUserException.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Modal loop: runs until EndModalLoop; returns the modal result.
  virtual int RunModalLoop(DWORD dwFlags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

  BOOL IsDialogMessage(LPMSG lpMsg);

  // Called by the message loop for messages aimed at this window or its
  // descendants; TRUE when the message is dealt with.
  virtual BOOL PreTranslateMessage(MSG* pMsg);

  // Whether a dialog may be centred after WM_INITDIALOG.
  virtual BOOL CheckAutoCenter();

  // Creates a dialog window from a template, attached to this object.
  BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);

  // Message dispatch
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Window procedure that the window had before the framework subclassed it.
  WNDPROC m_pfnSuper = NULL;
  UINT m_nFlags = 0;  // WF_*
  int m_nModalResult = 0;

  afx_msg void OnNcDestroy();
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

 protected:
  // The default processing of the message being handled.
  LRESULT Default();

  // Called once, after the window's last message; the object is detached.
  virtual void PostNcDestroy();

  virtual void DoDataExchange(CDataExchange* pDX);

  DECLARE_MESSAGE_MAP()
};
