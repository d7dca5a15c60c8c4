// CCorvaneDlg: the main window, and the launching of popups: every click on
// "Popup1" or "Popup2" opens a new modeless popup that belongs to its window.
#include "CorvaneDlg.h"

#include "DialogIcon.h"
#include "Popup1.h"
#include "Popup2.h"

BEGIN_MESSAGE_MAP(CCorvaneDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_POPUP1, &CCorvaneDlg::OnBnClickedPopup1)
  ON_BN_CLICKED(IDC_POPUP2, &CCorvaneDlg::OnBnClickedPopup2)
END_MESSAGE_MAP()

CCorvaneDlg::CCorvaneDlg() : CDialog(IDD_CORVANE_DIALOG, NULL), m_hIcon(LoadDialogIcon()) {}

BOOL CCorvaneDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDialogIcon(*this, m_hIcon);
  return TRUE;
}

void CCorvaneDlg::OnPaint() {
  if (!PaintMinimisedDialogIcon(*this, m_hIcon)) CDialog::OnPaint();
}

HCURSOR CCorvaneDlg::OnQueryDragIcon() { return DialogDragIcon(m_hIcon); }

// The popup owns itself from here: on success it is freed with its window,
// on failure it has been freed already. No pointer to it is kept.
void CCorvaneDlg::OnBnClickedPopup1() {
  Popup1* pPopup = new Popup1;
  if (pPopup->Create(IDD_POPUP1, NULL)) pPopup->ShowWindow(SW_SHOW);
}

void CCorvaneDlg::OnBnClickedPopup2() {
  Popup2* pPopup = new Popup2;
  if (pPopup->Create(IDD_POPUP2, NULL)) pPopup->ShowWindow(SW_SHOW);
}
