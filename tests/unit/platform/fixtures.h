// Small windows for the platform's tests.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test {

// A window class whose procedure records the messages it receives.
struct Recorder {
  static std::vector<UINT>& Log();
  static HWND Create(HWND parent = nullptr, int id = 0, DWORD style = 0);
};

// Pumps the messages already queued, as a message loop would.
inline void Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

}  // namespace test
