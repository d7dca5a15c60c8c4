// The application icon of every dialog of the program: loaded by the dialog's
// constructor, given to its window as big and small icon, drawn centred in the
// client area while the window is minimised, and handed out as drag image.
#pragma once

#include <afxwin.h>

// IDR_MAINFRAME from the framework's resource module.
HICON LoadDialogIcon();

// WM_SETICON with the icon as big icon, then as small icon.
void SetDialogIcon(CWnd& dialog, HICON hIcon);

// Paints a minimised dialog: its background, then the icon centred in the
// client area. Returns false, having drawn nothing, when the dialog is not
// minimised.
bool PaintMinimisedDialogIcon(CWnd& dialog, HICON hIcon);

// The reply to WM_QUERYDRAGICON.
HCURSOR DialogDragIcon(HICON hIcon);

// Where an icon of the given size stands centred in the client rectangle: an
// odd pixel of free space goes to the left (top); the division truncates.
POINT CentredIconOrigin(const RECT& client, int cxIcon, int cyIcon);
