// Reads little-endian values out of a byte range, never past its end: a read
// that would cross the end fails, and so does every read after it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace winapi {

struct ByteReader {
  const unsigned char* base;
  size_t limit;  // bytes that may be read from base
  size_t pos = 0;
  bool ok = true;

  bool Need(size_t n) {
    if (!ok || n > limit || pos > limit - n) ok = false;
    return ok;
  }

  template <typename T>
  T Get() {
    T v{};
    if (!Need(sizeof v)) return v;
    std::memcpy(&v, base + pos, sizeof v);
    pos += sizeof v;
    return v;
  }

  // Moves to the next multiple of `a` in memory.
  void AlignTo(size_t a) {
    uintptr_t at = reinterpret_cast<uintptr_t>(base) + pos;
    size_t next = pos + static_cast<size_t>((a - at % a) % a);
    if (next > limit) ok = false;
    else pos = next;
  }

  // A zero-terminated UTF-16 string.
  std::u16string Str() {
    std::u16string s;
    for (;;) {
      uint16_t c = Get<uint16_t>();
      if (!ok || c == 0) return s;
      s.push_back(static_cast<char16_t>(c));
    }
  }

  // The next 16-bit value without reading it; 0 at the end.
  uint16_t PeekU16() const {
    if (!ok || limit < 2 || pos > limit - 2) return 0;
    uint16_t v;
    std::memcpy(&v, base + pos, 2);
    return v;
  }
};

}  // namespace winapi
