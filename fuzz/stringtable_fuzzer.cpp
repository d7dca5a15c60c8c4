// A string table block as a resource: every string of it through LoadString,
// wide and ANSI, into buffers of several sizes.
#include "support.h"
#include "winapi_testing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  WORD block = in.Take<WORD>();
  if (block == 0) block = 1;
  winapi_testing::SetResource(6, block, 1033, in.Rest());
  for (UINT k = 0; k < 16; ++k) {
    UINT id = (block - 1u) * 16u + k;
    for (int cch : {1, 3, 64}) {
      std::vector<char16_t> w(static_cast<size_t>(cch));
      int n = LoadStringW(nullptr, id, w.data(), cch);
      if (n < 0 || n >= cch) __builtin_trap();
      std::vector<char> a(static_cast<size_t>(cch));
      n = LoadStringA(nullptr, id, a.data(), cch);
      if (n < 0 || n >= cch) __builtin_trap();
    }
  }
  winapi_testing::RestoreResources();
  return 0;
}
