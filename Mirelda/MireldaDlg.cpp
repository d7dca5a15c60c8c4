// CMireldaDlg: the contact form's initialisation and its two buttons,
// "Search" and "Fill".
#include "MireldaDlg.h"

#include "ContactRecords.h"
#include "DialogIcon.h"
#include "IndustryList.h"

namespace {
HWND HandleOf(const CWnd* pWnd) { return pWnd != NULL ? pWnd->m_hWnd : NULL; }
}  // namespace

BEGIN_MESSAGE_MAP(CMireldaDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_SEARCH, &CMireldaDlg::OnBnClickedSearch)
  ON_BN_CLICKED(IDC_FILL, &CMireldaDlg::OnBnClickedFill)
END_MESSAGE_MAP()

CMireldaDlg::CMireldaDlg() : CDialog(IDD_MIRELDA_DIALOG, NULL), m_hIcon(LoadDialogIcon()) {}

BOOL CMireldaDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // the country list (init data); its result does not matter here
  SetDialogIcon(*this, m_hIcon);

  ::SendMessageW(HandleOf(GetDlgItem(IDC_PROGRESS)), PBM_SETRANGE, 0, MAKELPARAM(1, 100));

  CString texts[kIndustryCount];
  for (int i = 0; i < kIndustryCount; ++i) texts[i] = IndustryText(i);

  const HWND hTree = HandleOf(GetDlgItem(IDC_INDUSTRY_TREE));
  const LONG style = ::GetWindowLongW(hTree, GWL_STYLE);
  ::SetWindowLongW(hTree, GWL_STYLE, style | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);

  // Each category is kept for the industries of its group. TVI_SORT keeps
  // both levels in the list's order, which is alphabetical already.
  HTREEITEM hCategory = NULL;
  for (int i = 0; i < kIndustryCount; ++i) {
    TVINSERTSTRUCTW insert = {};
    insert.hParent = IsIndustryCategory(i) ? NULL : hCategory;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(texts[i].GetString());
    const HTREEITEM hItem =
        reinterpret_cast<HTREEITEM>(::SendMessageW(hTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (IsIndustryCategory(i)) hCategory = hItem;
  }
  return TRUE;
}

void CMireldaDlg::OnPaint() {
  if (!PaintMinimisedDialogIcon(*this, m_hIcon)) CDialog::OnPaint();
}

HCURSOR CMireldaDlg::OnQueryDragIcon() { return DialogDragIcon(m_hIcon); }

void CMireldaDlg::OnBnClickedSearch() {
  const int contractId = static_cast<int>(GetDlgItemInt(IDC_CONTRACT_ID, NULL, TRUE));
  const ContactRecord& record = ContactRecordFor(contractId);
  // The surname goes beside "Firstname", the first name beside "Name :".
  SetDlgItemText(IDC_FIRSTNAME, record.surname);
  SetDlgItemText(IDC_NAME, record.firstName);
  SetDlgItemText(IDC_ADDRESS, record.address);
  SetDlgItemText(IDC_ZIPCODE, record.zipCode);
  SetDlgItemText(IDC_CITY, record.city);
}

void CMireldaDlg::OnBnClickedFill() {
  const int value = static_cast<int>(GetDlgItemInt(IDC_FILL_VALUE, NULL, TRUE));
  // The bar holds the position within its range itself.
  ::SendMessageW(HandleOf(GetDlgItem(IDC_PROGRESS)), PBM_SETPOS, static_cast<WPARAM>(value), 0);
}
