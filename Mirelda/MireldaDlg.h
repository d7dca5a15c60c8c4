// CMireldaDlg: the contact form.
#pragma once

#include <afxwin.h>

#include "resource.h"

// Run modally as the main window. Search and Fill read signed numbers typed into the form.
class CMireldaDlg : public CDialog {
 public:
  CMireldaDlg();

  enum { IDD = IDD_MIRELDA_DIALOG };

 protected:
  HICON m_hIcon;

  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnBnClickedSearch();
  afx_msg void OnBnClickedFill();

  DECLARE_MESSAGE_MAP()
};
