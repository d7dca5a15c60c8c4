// Writes a DIALOGEX template in memory, item by item, for dialogs that tests
// and the benchmark create without a resource script.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test {

class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short cx, short cy, const char16_t* title) {
    Word(1), Word(0xFFFF), Dword(0), Dword(0), Dword(style | DS_SETFONT);
    countAt_ = bytes_.size();
    Word(0), Word(0), Word(0), Word(static_cast<WORD>(cx)), Word(static_cast<WORD>(cy));
    Word(0), Word(0), Text(title);
    Word(8), Word(400), Word(0x0100), Text(u"MS Shell Dlg");
  }

  // A control of a class named by its predefined ordinal (0x0080 Button, 0x0081 Edit, 0x0082 Static, ...).
  void AddItem(WORD classOrdinal, DWORD style, short x, short y, short cx, short cy, DWORD id, const char16_t* text) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    Dword(0), Dword(0), Dword(WS_CHILD | WS_VISIBLE | style);
    Word(static_cast<WORD>(x)), Word(static_cast<WORD>(y)), Word(static_cast<WORD>(cx)), Word(static_cast<WORD>(cy));
    Dword(id), Word(0xFFFF), Word(classOrdinal), Text(text), Word(0);
    ++count_;
    bytes_[countAt_] = static_cast<unsigned char>(count_ & 0xFF);
    bytes_[countAt_ + 1] = static_cast<unsigned char>(count_ >> 8);
  }

  LPCDLGTEMPLATEW Get() const { return reinterpret_cast<LPCDLGTEMPLATEW>(bytes_.data()); }

 private:
  void Word(WORD v) { bytes_.push_back(v & 0xFF), bytes_.push_back(static_cast<unsigned char>(v >> 8)); }
  void Dword(DWORD v) { Word(LOWORD(v)), Word(HIWORD(v)); }
  void Text(const char16_t* t) {
    for (; *t; ++t) Word(*t);
    Word(0);
  }

  std::vector<unsigned char> bytes_;
  size_t countAt_ = 0;
  WORD count_ = 0;
};

}  // namespace test
