// The application icon of every dialog of the program.
#include "DialogIcon.h"

#include "resource.h"

// Loads the application icon and serves each dialog: set as big and small icon, drawn over the
// erased background while minimised, and returned as drag cursor.
HICON LoadDialogIcon() { return AfxGetApp()->LoadIcon(IDR_MAINFRAME); }

void SetDialogIcon(CWnd& dialog, HICON hIcon) {
  dialog.SetIcon(hIcon, TRUE);
  dialog.SetIcon(hIcon, FALSE);
}

bool PaintMinimisedDialogIcon(CWnd& dialog, HICON hIcon) {
  if (!dialog.IsIconic()) return false;

  CPaintDC dc(&dialog);
  // The background is erased through the same paint DC before the icon is drawn on it.
  dialog.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int cxIcon = GetSystemMetrics(SM_CXICON);
  const int cyIcon = GetSystemMetrics(SM_CYICON);
  RECT client = {};
  dialog.GetClientRect(&client);
  const POINT origin = CentredIconOrigin(client, cxIcon, cyIcon);
  dc.DrawIcon(origin.x, origin.y, hIcon);
  return true;
}

HCURSOR DialogDragIcon(HICON hIcon) { return static_cast<HCURSOR>(hIcon); }

POINT CentredIconOrigin(const RECT& client, int cxIcon, int cyIcon) {
  POINT origin;
  // With a 101-pixel-wide client and a 32-pixel icon, (101 - 32 + 1) / 2 = 35, leaving 34 pixels
  // on the right.
  origin.x = (client.right - client.left - cxIcon + 1) / 2;
  origin.y = (client.bottom - client.top - cyIcon + 1) / 2;
  return origin;
}
