// The code-page conversions with every code page, length and room, and the
// A/W message thunks: ANSI text sent to wide procedures and back, wide text
// to ANSI procedures, and list text through a combo box.
#include "support.h"

namespace {

// Created once in LLVMFuzzerInitialize and shared by every input.
HWND wideWindow, ansiWindow, combo;

LRESULT CALLBACK AnsiProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(h, msg, wp, lp); }

UINT CodePage(uint8_t pick) {
  // The pick wraps over the six entries: 7 gives 1252.
  static const UINT kPages[] = {CP_ACP, 1252, CP_UTF8, CP_OEMCP, 437, 65000};
  return kPages[pick % 6];
}

void Convert(fuzz::Input in) {
  UINT cp = CodePage(in.Take<uint8_t>());
  // A signed byte, so both counts lie in -128..127.
  int n = in.Take<int8_t>();   // -1 and other negatives, or a count
  int cch = in.Take<int8_t>();  // the room, negative ones included
  std::vector<unsigned char> text = in.Rest();
  // Only counts above the data are clamped; negatives pass as they are, -1 reading up to the
  // terminator pushed next.
  if (n > static_cast<int>(text.size())) n = static_cast<int>(text.size());
  text.push_back(0);  // a terminator for length -1
  // A room of zero or less gets no buffer and a null pointer, so the call can only measure or
  // fail.
  std::vector<char16_t> wide(cch > 0 ? static_cast<size_t>(cch) : 0);
  int r = MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(text.data()), n, wide.empty() ? nullptr : wide.data(), cch);
  // The conversion's result must never be negative or larger than the room it was given; either
  // stops the run.
  if (r < 0 || (cch > 0 && r > cch)) __builtin_trap();
  // The same bytes as UTF-16 units, an odd last byte dropped: four data bytes plus the terminator
  // give two units.
  std::u16string w(reinterpret_cast<const char16_t*>(text.data()), text.size() / 2);
  w.push_back(0);
  std::vector<char> narrow(cch > 0 ? static_cast<size_t>(cch) : 0);
  BOOL used = FALSE;
  // The used-default flag is passed only for code pages other than UTF-8, which does not accept
  // one.
  r = WideCharToMultiByte(cp, 0, w.c_str(), n > static_cast<int>(w.size()) ? static_cast<int>(w.size()) : n,
                          narrow.empty() ? nullptr : narrow.data(), cch, nullptr, cp == CP_UTF8 ? nullptr : &used);
  if (r < 0 || (cch > 0 && r > cch)) __builtin_trap();
}

void Thunks(fuzz::Input in) {
  // Each read buffer holds room + 1 elements, so a room of 0..255 never overruns it.
  WPARAM room = in.Take<uint8_t>();
  std::vector<unsigned char> bytes = in.Rest();
  std::string ansi(bytes.begin(), bytes.end());
  // Cut at the first NUL, so the text sent matches what a C string of it holds.
  ansi = ansi.c_str();  // up to the first NUL
  std::u16string wide(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
  wide = wide.c_str();

  // ANSI text into the wide Edit control, then read back with the given room by message and by
  // GetWindowTextA.
  SendMessageA(wideWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
  std::vector<char> a(room + 1);
  SendMessageA(wideWindow, WM_GETTEXT, room, reinterpret_cast<LPARAM>(a.data()));
  GetWindowTextA(wideWindow, a.data(), static_cast<int>(room));
  SendMessageA(wideWindow, WM_GETTEXTLENGTH, 0, 0);

  // Wide text the other way, into the window whose procedure was registered with RegisterClassA.
  SendMessageW(ansiWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  std::vector<char16_t> w(room + 1);
  SendMessageW(ansiWindow, WM_GETTEXT, room, reinterpret_cast<LPARAM>(w.data()));
  GetWindowTextW(ansiWindow, w.data(), static_cast<int>(room));
  for (size_t i = 0; i < bytes.size() && i < 8; ++i) {
    // A wide character is built from a byte and the next one as its high byte: bytes 1 and 2 give
    // 0x0201.
    SendMessageW(ansiWindow, WM_CHAR, bytes[i] | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0), 0);
    SendMessageA(wideWindow, WM_CHAR, bytes[i], 0);
  }

  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
  LRESULT len = SendMessageA(combo, CB_GETLBTEXTLEN, 0, 0);
  // A negative length is an error and skips the read; otherwise the buffer fits the item and its
  // terminator.
  if (len >= 0) {
    std::vector<char> item(static_cast<size_t>(len) + 1);
    SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item.data()));
  }
  SendMessageA(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(ansi.c_str()));
  // The list is emptied so each input starts from no items.
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseOffscreenPlatform();
  WNDCLASSA c{};
  c.lpfnWndProc = AnsiProc;
  c.lpszClassName = "FuzzAnsi";
  RegisterClassA(&c);
  ansiWindow = CreateWindowExA(0, "FuzzAnsi", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  wideWindow = CreateWindowExW(0, u"Edit", u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  combo = CreateWindowExW(0, u"ComboBox", u"", WS_POPUP | CBS_DROPDOWN, 0, 0, 50, 80, nullptr, nullptr, nullptr,
                          nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  // The lowest bit of the first byte picks the test; the remaining input feeds it.
  if (in.Take<uint8_t>() & 1)
    Thunks(in);
  else
    Convert(in);
  return 0;
}
