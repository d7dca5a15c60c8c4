// A dialog created from a template resource, with its real controls on Qt's
// offscreen platform: created, its queue handled, then destroyed.
#include "support.h"
#include "winapi_testing.h"

namespace {

INT_PTR CALLBACK Proc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseOffscreenPlatform();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  if (bytes.empty()) return 0;  // an empty resource is no resource here
  winapi_testing::SetResource(5, 900, 1033, bytes);
  HWND dlg = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(900), nullptr, Proc, 0);
  if (dlg) {
    fuzz::Pump();
    if (IsWindow(dlg)) DestroyWindow(dlg);
    fuzz::Pump();
  }
  winapi_testing::RestoreResources();
  return 0;
}
