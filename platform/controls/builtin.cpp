// Registers the platform's control classes; the driver does it at its start-up.
#include "controls/controls.h"

namespace winapi::controls {

void RegisterControlClasses() {
  RegisterButtonClass();
  RegisterEditClass();
  RegisterStaticClass();
  RegisterComboBoxClass();
  RegisterProgressClass();
  RegisterTreeViewClass();
  RegisterDateTimeClass();
}

}  // namespace winapi::controls
