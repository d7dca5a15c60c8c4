// Start-up of a wide-character program.
#include "entry/entry.h"

extern int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int);

int main(int argc, char** argv) {
  std::u16string args = winapi::StartUp(argc, argv);
  // args outlives the wWinMain call, so the pointer to its buffer stays valid throughout.
  return wWinMain(GetModuleHandleW(nullptr), nullptr, args.data(), SW_SHOWDEFAULT);
}
