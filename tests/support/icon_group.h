// Icon groups for tests, as the resource compiler writes them, put among the
// program's resources.
#pragma once

#include <windows.h>

#include <cstring>
#include <vector>

#include "winapi_testing.h"

namespace test {

struct IconEntry {
  int size, bits;
  unsigned rgb;
  WORD id;
};

// An icon image as an icon group holds it: a DIB of one colour, its height
// doubled for the mask; `bits` 4 (a 16-colour palette) or 32 (opaque BGRA).
inline std::vector<unsigned char> IconImage(int size, int bits, unsigned rgb) {
  std::vector<unsigned char> b;
  auto dword = [&](unsigned v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); };
  dword(40), dword(size), dword(2 * size), dword(1 | (bits << 16)), dword(0), dword(0), dword(0), dword(0);
  dword(bits == 4 ? 16 : 0), dword(0);
  int row = (size * bits + 31) / 32 * 4;
  if (bits == 4) {
    dword(0), dword(rgb);  // colour 1 is the one drawn
    for (int i = 2; i < 16; ++i) dword(0);
    b.insert(b.end(), static_cast<size_t>(row * size), 0x11);
  } else {
    for (int i = 0; i < size * size; ++i) dword(0xFF000000u | rgb);
  }
  b.insert(b.end(), static_cast<size_t>((size + 31) / 32 * 4 * size), 0);  // mask: every pixel shown
  return b;
}

// An icon group of `entries`, as the resource compiler writes it, with its images.
inline void SetIconGroup(WORD id, const std::vector<IconEntry>& entries) {
  std::vector<unsigned char> group{0, 0, 1, 0, static_cast<unsigned char>(entries.size()), 0};
  for (const IconEntry& e : entries) {
    std::vector<unsigned char> image = IconImage(e.size, e.bits, e.rgb);
    winapi_testing::SetResource(3, e.id, 1033, image);
    unsigned char dir[14] = {static_cast<unsigned char>(e.size), static_cast<unsigned char>(e.size),
                             static_cast<unsigned char>(e.bits == 4 ? 16 : 0), 0, 1, 0,
                             static_cast<unsigned char>(e.bits), 0};
    unsigned n = static_cast<unsigned>(image.size());
    std::memcpy(dir + 8, &n, 4);
    std::memcpy(dir + 12, &e.id, 2);
    group.insert(group.end(), dir, dir + 14);
  }
  winapi_testing::SetResource(14, id, 1033, group);
  winapi_testing::ForgetIcons();
}

}  // namespace test
