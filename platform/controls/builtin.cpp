// Registers the platform's window classes on first use.
#include "controls/controls.h"
#include "dialog/dialog.h"

void RegisterBuiltinClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  using namespace winapi::controls;
  RegisterButtonClass();
  RegisterEditClass();
  RegisterStaticClass();
  RegisterComboBoxClass();
  RegisterProgressClass();
  RegisterTreeViewClass();
  RegisterDateTimeClass();
  winapi::RegisterDialogClass();
}
