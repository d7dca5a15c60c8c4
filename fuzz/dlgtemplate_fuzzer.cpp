// The dialog template reader (DLGTEMPLATE and DLGTEMPLATEEX) on a buffer of
// exactly the input's size.
#include "dialog/dlgtemplate.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  auto t = winapi::ParseDialogTemplate(bytes.data(), bytes.size());
  if (t) {
    size_t sum = t->title.size() + t->face.size();
    for (const winapi::DlgItem& it : t->items) sum += it.creationData.size() + it.text.text.size();
    if (sum > size) __builtin_trap();  // nothing read that is not there
  }
  return 0;
}
