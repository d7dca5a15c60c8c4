#include "core/driver.h"

#include "dialog/dialog.h"

namespace winapi {
namespace {

Driver* installed = nullptr;

}  // namespace

void UseDriver(Driver* d) { installed = d; }

Driver& TheDriver() {
  static Driver* d = [] {
    Driver* chosen = installed ? installed : LinkedDriver();
    chosen->Start();
    RegisterDialogClass();
    return chosen;
  }();
  return *d;
}

}  // namespace winapi
