// What the dialog manager keeps for each dialog window.
#pragma once

#include <windows.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace winapi {

struct Window;

struct DialogState {
  DLGPROC proc = nullptr;
  bool procUnicode = true;
  HFONT font = nullptr;
  int baseX = 0;  // dialog base units of the dialog's font
  int baseY = 0;
  WORD defId = 0;  // the default push button's id; 0: none
  bool ended = false;
  INT_PTR result = 0;
  bool modalLoop = false;  // run by DialogBox, which destroys it
};

DialogState* DialogOf(HWND h);
void DialogBaseUnitsOf(HFONT font, int* cx, int* cy);
HFONT DefaultDialogFont();  // 8-point "MS Shell Dlg", for templates without DS_SETFONT

// Moves the focus to a control as the dialog manager does: selects an edit's
// text and moves the default button's emphasis.
void DialogSetFocus(HWND dlg, HWND ctl);

// CreateDialog hands the state of the dialog it is creating to the first
// message that reaches DefDlgProc, or to the new window when none did.
void SetPendingDialogState(DialogState* st);
void AdoptPendingDialogState(HWND h);

// The group of list[at], in tab order: from the last control with WS_GROUP at
// or before it up to the next one with WS_GROUP. Returns [first, last).
std::pair<size_t, size_t> GroupAround(const std::vector<Window*>& list, size_t at);

// Registers the dialog class "#32770".
void RegisterDialogClass();

// Runs a dialog modally until EndDialog; destroys it and returns its result.
INT_PTR RunDialogModal(HWND dlg, HWND owner);

}  // namespace winapi
