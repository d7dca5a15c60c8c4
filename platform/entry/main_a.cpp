// Start-up of an ANSI program.
#include "core/text.h"
#include "entry/entry.h"

extern int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

int main(int argc, char** argv) {
  // The UTF-16 arguments are converted to ANSI; args lives until WinMain returns, so its buffer
  // stays valid.
  std::string args = winapi::ToAnsi(winapi::StartUp(argc, argv));
  return WinMain(GetModuleHandleW(nullptr), nullptr, args.data(), SW_SHOWDEFAULT);
}
