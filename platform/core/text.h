// Text: UTF-16 inside the platform, code page 1252 for the A functions.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace winapi {

char16_t AnsiToWide(unsigned char c);
unsigned char WideToAnsi(char16_t c);  // '?' where 1252 has no such character
std::u16string ToWide(const char* s);
std::u16string ToWide(const char* s, size_t n);
std::string ToAnsi(const char16_t* s);
std::string ToAnsi(const std::u16string& s);
size_t WideLength(const char16_t* s);
// Names that Windows compares without case (classes, resources, modules).
char16_t UpperAscii(char16_t c);
std::u16string UpperAscii(std::u16string s);
bool SameAsciiNoCase(const std::u16string& a, const std::u16string& b);
std::u16string FromUtf8(const std::string& s);  // file names; U+FFFD for a malformed byte
std::string ToUtf8(const std::u16string& s);     // U+FFFD for half a surrogate pair

// Copies text into a caller's buffer of cch units, always terminated;
// returns the units copied without the terminator.
int CopyOut(const std::u16string& s, LPWSTR buf, int cch);
int CopyOut(const std::string& s, LPSTR buf, int cch);

// A resource name or type: an ordinal (IS_INTRESOURCE) or a string.
struct ResName {
  bool isId = false;
  WORD id = 0;
  std::u16string name;  // upper-cased, as resource lookups ignore case
  static ResName From(LPCWSTR p);
  static ResName From(LPCSTR p);
};

// Message thunks between the character sets. Parameters that carry text are
// converted for the messages every window knows, and for those that the
// window's class names as its own (ClassTextMessages).
LRESULT CallAnsiProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp);     // W caller
LRESULT CallUnicodeProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp);  // A caller
// Runs `call` with W parameters made from an A caller's parameters to window h.
using WideCall = std::function<LRESULT(UINT msg, WPARAM wp, LPARAM lp)>;
LRESULT WithWideParams(HWND h, UINT msg, WPARAM wp, LPARAM lp, const WideCall& call);

}  // namespace winapi
