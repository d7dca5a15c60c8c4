// What the fuzz targets share: the offscreen window system, and input split
// into values and a rest.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz {

// Windows are real Qt widgets, on the platform that needs no display.
inline void UseOffscreenPlatform() { setenv("QT_QPA_PLATFORM", "offscreen", 1); }

// Takes fixed-size values off the front of the input; zeros once it is used up.
struct Input {
  const uint8_t* data;
  size_t size;

  template <typename T>
  T Take() {
    T v{};
    size_t n = size < sizeof v ? size : sizeof v;
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
  }

  // The rest, as a buffer of exactly its size (so that reading past it is caught).
  std::vector<unsigned char> Rest() const { return std::vector<unsigned char>(data, data + size); }
};

// Handles the messages already queued, as a message loop would.
inline void Pump() {
  MSG m;
  for (int i = 0; i < 256 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

}  // namespace fuzz
