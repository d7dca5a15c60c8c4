/*
 * Starts the linked driver once, on first use, then registers the dialog class.
 */
#include "core/driver.h"

#include "dialog/dialog.h"

namespace winapi {

Driver& TheDriver() {
  static Driver* d = [] {
    Driver* chosen = LinkedDriver();
    chosen->Start();
    RegisterDialogClass();
    return chosen;
  }();
  return *d;
}

}  // namespace winapi
