// CCorvaneDlg: the main window of the popup program.
#pragma once

#include <afxwin.h>

#include "resource.h"

class CCorvaneDlg : public CDialog {
 public:
  CCorvaneDlg();

  enum { IDD = IDD_CORVANE_DIALOG };

 protected:
  HICON m_hIcon;

  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnBnClickedPopup1();
  afx_msg void OnBnClickedPopup2();

  DECLARE_MESSAGE_MAP()
};
