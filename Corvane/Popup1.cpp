// Popup1: the popup "Popup 1".
#include "Popup1.h"

#include "DialogIcon.h"

BEGIN_MESSAGE_MAP(Popup1, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDOK, &Popup1::OnBnClickedClose)
END_MESSAGE_MAP()

Popup1::Popup1() : CDialog(IDD_POPUP1, NULL), m_hIcon(LoadDialogIcon()) {}

void Popup1::PostNcDestroy() { delete this; }

BOOL Popup1::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDialogIcon(*this, m_hIcon);
  SetDlgItemText(IDC_POPUP_TEXT, _T("Datas de la Popup1"));
  return TRUE;
}

void Popup1::OnPaint() {
  if (!PaintMinimisedDialogIcon(*this, m_hIcon)) CDialog::OnPaint();
}

HCURSOR Popup1::OnQueryDragIcon() { return DialogDragIcon(m_hIcon); }

// "Close" (IDOK): the window goes, and the object with it.
void Popup1::OnBnClickedClose() { DestroyWindow(); }
