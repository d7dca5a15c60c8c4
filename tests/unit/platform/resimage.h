// Builds compiled resource files (.res images) for tests: each entry a
// header with ordinal type and name, then its data on 32-bit boundaries.
#pragma once

#include <windows.h>

#include <vector>

namespace test {

class ResImage {
 public:
  ResImage() { Add(0, 0, {}); }  // every .res starts with an empty entry of type 0

  // `headerPad` lengthens the header (a well-formed one is a multiple of 4 long).
  ResImage& Add(WORD type, WORD name, const std::vector<unsigned char>& data, WORD language = 1033,
                DWORD headerPad = 0) {
    Dword(static_cast<DWORD>(data.size()));
    Dword(32 + headerPad);
    Word(0xFFFF), Word(type), Word(0xFFFF), Word(name);
    Dword(0), Word(0x1030), Word(language), Dword(0), Dword(0);
    bytes_.insert(bytes_.end(), headerPad, 0);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    while (bytes_.size() % 4) bytes_.push_back(0);
    return *this;
  }

  const std::vector<unsigned char>& Bytes() const { return bytes_; }

 private:
  void Word(WORD v) { bytes_.push_back(v & 0xFF), bytes_.push_back(v >> 8); }
  void Dword(DWORD v) { Word(LOWORD(v)), Word(HIWORD(v)); }
  std::vector<unsigned char> bytes_;
};

// A string-table block: `texts` as ids 16 * (block - 1) onwards, the rest empty.
inline std::vector<unsigned char> StringBlock(const std::vector<std::u16string>& texts) {
  std::vector<unsigned char> b;
  auto w = [&](size_t v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); };
  for (size_t i = 0; i < 16; ++i) {
    const std::u16string s = i < texts.size() ? texts[i] : std::u16string();
    w(s.size());
    for (char16_t c : s) w(c);
  }
  return b;
}

}  // namespace test
