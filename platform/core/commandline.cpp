// The command line that the start-up hands to the program.
#include <string>

#include "core/text.h"

namespace winapi {

std::u16string& CommandLine() {
  static auto* s = new std::u16string;
  return *s;
}

}  // namespace winapi

extern "C" {

LPWSTR WINAPI GetCommandLineW(void) { return winapi::CommandLine().data(); }

LPSTR WINAPI GetCommandLineA(void) {
  static auto* a = new std::string;
  *a = winapi::ToAnsi(winapi::CommandLine());
  return a->data();
}

}  // extern "C"
