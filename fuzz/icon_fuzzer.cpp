// Icon groups and their images: the input is a .res image whose icons are
// loaded through LoadIcon (the images decoded by Qt).
#include "core/resources.h"
#include "support.h"
#include "winapi_testing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseOffscreenPlatform();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  winapi_testing::UseResourceFile(std::vector<unsigned char>(data, data + size));
  HINSTANCE self = GetModuleHandleW(nullptr);
  std::vector<winapi::ResName> groups;
  for (const winapi::Resource& r : winapi::MainResources())
    if (r.type.isId && r.type.id == 14) groups.push_back(r.name);
  for (const winapi::ResName& n : groups) {
    std::u16string name = n.name;
    HICON icon = LoadIconW(self, n.isId ? MAKEINTRESOURCEW(n.id) : name.c_str());
    if (icon) {
      HWND w = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
      SendMessageW(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
      HDC dc = GetDC(w);
      DrawIcon(dc, 0, 0, icon);
      ReleaseDC(w, dc);
      DestroyWindow(w);
    }
  }
  // The queue handled as a program's loop would: without it Qt's deferred
  // work for the destroyed windows piles up from run to run.
  fuzz::Pump();
  winapi_testing::ForgetIcons();
  winapi_testing::RestoreResources();
  return 0;
}
