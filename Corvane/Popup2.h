// Popup2: a modeless popup ("Popup 2") showing a fixed text, closed by its
// "Close" button. The object is made with new and frees itself when its
// window is gone.
#pragma once

#include <afxwin.h>

#include "resource.h"

class Popup2 : public CDialog {
 public:
  Popup2();

  enum { IDD = IDD_POPUP2 };

 protected:
  HICON m_hIcon;

  void PostNcDestroy() override;
  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnBnClickedClose();

  DECLARE_MESSAGE_MAP()
};
