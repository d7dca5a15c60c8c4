// A compiled resource file (.res) as the main module's resources: parsing it,
// finding each resource by ordinal and by name, reading its bytes, and the
// strings of its string tables.
#include <string>

#include "core/resources.h"
#include "support.h"
#include "winapi_testing.h"

namespace {

const void* NameOf(const winapi::ResName& n, std::u16string* storage) {
  if (n.isId) return MAKEINTRESOURCEW(n.id);
  *storage = n.name;
  return storage->c_str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> image(data, data + size);
  winapi_testing::UseResourceFile(image);
  unsigned sum = 0;
  for (const winapi::Resource& r : winapi::MainResources()) {
    std::u16string type, name;
    HRSRC h = FindResourceW(nullptr, static_cast<LPCWSTR>(NameOf(r.name, &name)),
                            static_cast<LPCWSTR>(NameOf(r.type, &type)));
    // Ordinal 0 is no pointer, and a name that begins with '#' is read as the
    // ordinal its digits spell, so neither finds a resource by what it says.
    auto findable = [](const winapi::ResName& n) { return n.isId ? n.id != 0 : n.name.empty() || n.name[0] != u'#'; };
    bool nameable = findable(r.name) && findable(r.type);
    if (!h) {
      if (nameable) __builtin_trap();  // every other resource parsed is found
      continue;
    }
    DWORD n = SizeofResource(nullptr, h);
    auto* p = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, h)));
    for (DWORD i = 0; i < n; ++i) sum += p[i];
    if (r.type.isId && r.type.id == 6 && r.name.isId && r.name.id > 0) {
      for (UINT k = 0; k < 16; ++k) {
        char16_t buf[32];
        char abuf[8];
        LoadStringW(nullptr, (r.name.id - 1u) * 16u + k, buf, 32);
        LoadStringA(nullptr, (r.name.id - 1u) * 16u + k, abuf, 8);
      }
    }
  }
  winapi_testing::RestoreResources();
  return static_cast<int>(sum & 0);
}
