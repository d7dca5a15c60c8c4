// Popup2: the popup "Popup 2".
#include "Popup2.h"

#include "DialogIcon.h"

BEGIN_MESSAGE_MAP(Popup2, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDOK, &Popup2::OnBnClickedClose)
END_MESSAGE_MAP()

Popup2::Popup2() : CDialog(IDD_POPUP2, NULL), m_hIcon(LoadDialogIcon()) {}

void Popup2::PostNcDestroy() { delete this; }

BOOL Popup2::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDialogIcon(*this, m_hIcon);
  SetDlgItemText(IDC_POPUP_TEXT, _T("Datas de la Popup2"));
  return TRUE;
}

void Popup2::OnPaint() {
  if (!PaintMinimisedDialogIcon(*this, m_hIcon)) CDialog::OnPaint();
}

HCURSOR Popup2::OnQueryDragIcon() { return DialogDragIcon(m_hIcon); }

// "Close" (IDOK): the window goes, and the object with it.
void Popup2::OnBnClickedClose() { DestroyWindow(); }
