// The dialog templates of the program's compiled resources, read with a
// reader of the tests' own, and the check that a dialog's controls are what
// its template says.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace programs {

struct TemplateItem {
  std::u16string cls;  // predefined classes (stored by ordinal) by their names
  int id;              // sign-extended: IDC_STATIC is -1
  std::u16string text;
  RECT units;  // x, y, x + cx, y + cy in dialog units
  DWORD style;
  DWORD exStyle;
};

struct DialogResource {
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT units{};
  std::u16string title;
  std::vector<TemplateItem> items;
};

// The DIALOGEX template `id` of the main module; fails the test when it is
// missing or not one.
DialogResource LoadDialogResource(WORD id);

// The ids of the template's tab stops, in template order.
std::vector<int> TabStops(const DialogResource& t);

// Presses Tab round the stops twice, from the first, which has the focus,
// then Shift+Tab back, checking the focus after each key.
void ExpectTabOrder(const std::vector<int>& stops);

// Checks that the dialog's client area has the template's size, in pixels of
// the base units measured on the dialog's font.
void ExpectClientAsTemplate(HWND dlg, const DialogResource& t);

// Checks that the dialog's controls are the template's items, in its order:
// class, id, text, styles, and the rectangle in pixels of the base units
// measured on the dialog's font. `added` names style bits that the program
// or the dialog manager adds to a control after creation.
void ExpectControlsAsTemplate(HWND dlg, const DialogResource& t,
                              const std::function<DWORD(HWND control, const TemplateItem&)>& added = nullptr);

}  // namespace programs
