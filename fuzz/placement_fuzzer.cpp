// The framework's reader of a dialog template's style and position, on a
// buffer of exactly the input's size.
#include "afximpl.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  DWORD style = 0;
  int x = 0, y = 0;
  AfxReadDialogPlacement(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &style, &x, &y);
  return 0;
}
