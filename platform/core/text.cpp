/*
 * Converts text between UTF-16, code page 1252 and UTF-8, and uses those conversions to bridge
 * ANSI and Unicode window procedures. The character helpers (AnsiToWide, WideToAnsi, FromUtf8,
 * ToUtf8) sit under the string helpers, which sit under both the thunks and the exported
 * conversion functions. WithWideParams and CallAnsiProc check the message against the window's
 * class and rewrite any parameter that carries text. Converted copies live on the thunk's stack
 * only until the procedure returns. MultiByteToWideChar and WideCharToMultiByte check their
 * arguments first, build the whole result, and then either report its size or copy it out whole.
 */
#include "core/text.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "core/window.h"

namespace winapi {
namespace {

// 0x80..0x9F of code page 1252; the five unassigned bytes map to the C1 controls.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// What the window's class says of its own messages; nothing for a window that is gone.
const ClassTextMessages* TextMessagesOf(HWND h) {
  Window* w = FromHandle(h);
  return w && w->cls ? &w->cls->textMessages : nullptr;
}

bool HasTextIn(const ClassTextMessages* own, UINT msg) {
  if (msg == WM_SETTEXT) return true;
  return own && std::find(own->textIn.begin(), own->textIn.end(), msg) != own->textIn.end();
}

bool IsItemText(const ClassTextMessages* own, UINT msg) { return own && own->itemText && msg == own->itemText; }

bool IsCharMessage(UINT msg) { return msg == WM_CHAR || msg == WM_SYSCHAR || msg == WM_DEADCHAR; }

}  // namespace

// Only bytes 0x80..0x9F go through the table; every other byte is already its own code point, so
// 0x41 gives U+0041 and 0xE9 gives U+00E9.
char16_t AnsiToWide(unsigned char c) { return (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : char16_t(c); }

unsigned char WideToAnsi(char16_t c) {
  // Code units below 0x80 or in 0xA0..0xFF map back unchanged. Anything else is searched for in
  // the 32-entry table, so a unit in 0x80..0x9F that the table does not hold also ends as '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::u16string ToWide(const char* s, size_t n) {
  std::u16string r;
  r.reserve(n);
  for (size_t i = 0; i < n; ++i) r.push_back(AnsiToWide(static_cast<unsigned char>(s[i])));
  return r;
}

std::u16string ToWide(const char* s) { return s ? ToWide(s, std::char_traits<char>::length(s)) : std::u16string(); }

std::string ToAnsi(const std::u16string& s) {
  std::string r;
  r.reserve(s.size());
  for (char16_t c : s) r.push_back(static_cast<char>(WideToAnsi(c)));
  return r;
}

std::string ToAnsi(const char16_t* s) { return s ? ToAnsi(std::u16string(s)) : std::string(); }

size_t WideLength(const char16_t* s) { return s ? std::char_traits<char16_t>::length(s) : 0; }

int CopyOut(const std::u16string& s, LPWSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  // At most cch-1 units are copied to leave room for the terminator: a 10-unit string with cch 5
  // copies 4 and returns 4, and cch 1 writes only the terminator.
  int n = static_cast<int>(std::min<size_t>(s.size(), static_cast<size_t>(cch - 1)));
  std::char_traits<char16_t>::copy(buf, s.data(), n);
  buf[n] = 0;
  return n;
}

int CopyOut(const std::string& s, LPSTR buf, int cch) {
  if (!buf || cch <= 0) return 0;
  int n = static_cast<int>(std::min<size_t>(s.size(), static_cast<size_t>(cch - 1)));
  std::char_traits<char>::copy(buf, s.data(), n);
  buf[n] = 0;
  return n;
}

char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

std::u16string UpperAscii(std::u16string s) {
  for (auto& c : s) c = UpperAscii(c);
  return s;
}

bool SameAsciiNoCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

std::u16string FromUtf8(const std::string& s) {
  std::u16string r;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes: 0xC3 gives 1, 0xE2 gives 2,
    // 0xF0 gives 3. A stray continuation byte such as 0x80, or any byte from 0xF8 up, gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // The sequence must fit entirely inside the string; a lead byte cut off at the end fails here.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    static const char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};  // shorter forms are not UTF-8
    // On any failure one U+FFFD is emitted and only the lead byte is consumed, so the byte after
    // it is read again as a possible lead. Overlong C0 80 decodes to 0, which is below kLeast[1],
    // and is rejected.
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c < kLeast[extra]) {
      r.push_back(0xFFFD);
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    // Code points above the BMP become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
    // 0xD800+0x3D and 0xDC00+0x200.
    if (c >= 0x10000) {
      c -= 0x10000;
      r.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(c));
    }
  }
  return r;
}

std::string ToUtf8(const std::u16string& s) {
  std::string r;
  // put writes the lead byte's marker plus the top bits, then 6-bit continuation groups from high
  // to low: U+00E9 with extra 1 gives 0xC3 0xA9.
  auto put = [&](char32_t c, int extra) {
    static const unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    r.push_back(static_cast<char>(kLead[extra] | (c >> (6 * extra))));
    for (int k = extra - 1; k >= 0; --k) r.push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // A high surrogate followed by a low one is combined into one code point, and the low unit is
    // consumed through ++i.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // half a pair
    }
    put(c, c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3);
  }
  return r;
}

ResName ResName::From(LPCWSTR p) {
  ResName r;
  // An ordinal pointer carries its id in the low word and is never dereferenced.
  if (IS_INTRESOURCE(p)) {
    r.isId = true;
    r.id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(p));
  } else if (p[0] == u'#') {
    r.isId = true;
    unsigned v = 0;
    for (const char16_t* q = p + 1; *q >= u'0' && *q <= u'9'; ++q) v = v * 10 + (*q - u'0');
    r.id = static_cast<WORD>(v);
  } else {
    r.name = UpperAscii(p);
  }
  return r;
}

ResName ResName::From(LPCSTR p) {
  // An ordinal is passed through unconverted; a string is widened so that the W form does the '#'
  // parsing and the upper-casing.
  if (IS_INTRESOURCE(p)) return From(reinterpret_cast<LPCWSTR>(p));
  std::u16string w = ToWide(p);
  return From(w.c_str());
}

// ---- A caller, W procedure ----

LRESULT WithWideParams(HWND h, UINT msg, WPARAM wp, LPARAM lp, const WideCall& call) {
  // own is null for a window that no longer exists, and then only the messages common to all
  // windows are converted.
  const ClassTextMessages* own = TextMessagesOf(h);
  // The widened copy w stays alive until call returns, so the procedure may read it for the whole
  // call but must not keep the pointer.
  if (HasTextIn(own, msg) && lp) {
    std::u16string w = ToWide(reinterpret_cast<const char*>(lp));
    return call(msg, wp, reinterpret_cast<LPARAM>(w.c_str()));
  }
  if (IsCharMessage(msg)) return call(msg, AnsiToWide(static_cast<unsigned char>(wp)), lp);
  // Two calls are made: first the length message sizes a wide buffer of len+1 units, then the item
  // text fills it. A negative answer from either is returned as it is, and the caller's buffer is
  // not touched.
  if (IsItemText(own, msg)) {
    LRESULT len = call(own->itemTextLength, wp, 0);
    if (len < 0) return len;
    std::vector<char16_t> buf(static_cast<size_t>(len) + 1, 0);
    LRESULT n = call(msg, wp, reinterpret_cast<LPARAM>(buf.data()));
    if (n < 0) return n;
    std::string a = ToAnsi(buf.data());
    // The caller's buffer is written with the ANSI text and its terminator, and the return value
    // is the ANSI length. The caller must have sized lp for that length.
    if (lp) std::char_traits<char>::copy(reinterpret_cast<char*>(lp), a.c_str(), a.size() + 1);
    return static_cast<LRESULT>(a.size());
  }
  switch (msg) {
    case WM_GETTEXT: {
      // 1252 is one byte a character, so lengths carry over unchanged.
      if (wp == 0 || !lp) return call(msg, 0, 0);
      std::vector<char16_t> buf(wp, 0);
      call(msg, wp, reinterpret_cast<LPARAM>(buf.data()));
      // The last unit is forced to 0 so that ToAnsi stops inside the buffer even if the procedure
      // left it unterminated. CopyOut then trims the result to wp-1 characters.
      buf.back() = 0;
      return CopyOut(ToAnsi(buf.data()), reinterpret_cast<LPSTR>(lp), static_cast<int>(wp));
    }
    case WM_NCCREATE:
    case WM_CREATE: {
      auto* a = reinterpret_cast<CREATESTRUCTA*>(lp);
      if (!a) break;
      CREATESTRUCTW w;
      // Both strings are converted before the memcpy and live until call returns. An ordinal name
      // or class is passed on as the same pointer value.
      std::u16string name = IS_INTRESOURCE(a->lpszName) ? std::u16string() : ToWide(a->lpszName);
      std::u16string cls = IS_INTRESOURCE(a->lpszClass) ? std::u16string() : ToWide(a->lpszClass);
      std::memcpy(&w, a, sizeof w);
      w.lpszName = IS_INTRESOURCE(a->lpszName) ? reinterpret_cast<LPCWSTR>(a->lpszName) : name.c_str();
      w.lpszClass = IS_INTRESOURCE(a->lpszClass) ? reinterpret_cast<LPCWSTR>(a->lpszClass) : cls.c_str();
      return call(msg, wp, reinterpret_cast<LPARAM>(&w));
    }
    default:
      break;
  }
  return call(msg, wp, lp);
}

LRESULT CallUnicodeProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The lambda captures proc and h, so WithWideParams only has to supply the converted message
  // parameters.
  return WithWideParams(h, msg, wp, lp, [proc, h](UINT m, WPARAM w, LPARAM l) { return proc(h, m, w, l); });
}

// ---- W caller, A procedure ----

LRESULT CallAnsiProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  const ClassTextMessages* own = TextMessagesOf(h);
  if (HasTextIn(own, msg) && lp) {
    std::string a = ToAnsi(reinterpret_cast<const char16_t*>(lp));
    return proc(h, msg, wp, reinterpret_cast<LPARAM>(a.c_str()));
  }
  // A wide character that 1252 lacks reaches the ANSI procedure as '?'.
  if (IsCharMessage(msg)) return proc(h, msg, WideToAnsi(static_cast<char16_t>(wp)), lp);
  if (IsItemText(own, msg)) {
    LRESULT len = proc(h, own->itemTextLength, wp, 0);
    if (len < 0) return len;
    std::vector<char> buf(static_cast<size_t>(len) + 1, 0);
    LRESULT n = proc(h, msg, wp, reinterpret_cast<LPARAM>(buf.data()));
    if (n < 0) return n;
    std::u16string w = ToWide(buf.data());
    if (lp) std::char_traits<char16_t>::copy(reinterpret_cast<char16_t*>(lp), w.c_str(), w.size() + 1);
    return static_cast<LRESULT>(w.size());
  }
  switch (msg) {
    case WM_GETTEXT: {
      if (wp == 0 || !lp) return proc(h, msg, 0, 0);
      std::vector<char> buf(wp, 0);
      proc(h, msg, wp, reinterpret_cast<LPARAM>(buf.data()));
      buf.back() = 0;
      return CopyOut(ToWide(buf.data()), reinterpret_cast<LPWSTR>(lp), static_cast<int>(wp));
    }
    case WM_NCCREATE:
    case WM_CREATE: {
      auto* w = reinterpret_cast<CREATESTRUCTW*>(lp);
      if (!w) break;
      CREATESTRUCTA a;
      std::string name = IS_INTRESOURCE(w->lpszName) ? std::string() : ToAnsi(w->lpszName);
      std::string cls = IS_INTRESOURCE(w->lpszClass) ? std::string() : ToAnsi(w->lpszClass);
      std::memcpy(&a, w, sizeof a);
      a.lpszName = IS_INTRESOURCE(w->lpszName) ? reinterpret_cast<LPCSTR>(w->lpszName) : name.c_str();
      a.lpszClass = IS_INTRESOURCE(w->lpszClass) ? reinterpret_cast<LPCSTR>(w->lpszClass) : cls.c_str();
      return proc(h, msg, wp, reinterpret_cast<LPARAM>(&a));
    }
    default:
      break;
  }
  return proc(h, msg, wp, lp);
}

}  // namespace winapi

using namespace winapi;

namespace {

// The conversions know the ANSI code page (1252) and UTF-8. A source length is
// a count or -1 (up to and with the terminator); the room is a count, 0 to ask.
bool ValidConversion(UINT cp, const void* src, int n, const void* dst, int cch) {
  // CP_ACP and 1252 are handled the same way, since both mean the single code page this module
  // knows.
  bool known = cp == CP_ACP || cp == 1252 || cp == CP_UTF8;
  // A length of 0 or below -1 is rejected, and a nonzero room requires a destination.
  if (!known || !src || n == 0 || n < -1 || cch < 0 || (cch > 0 && !dst)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return true;
}

// With no room given, the length the result needs; else the result, if it fits.
template <class C>
int Deliver(const std::basic_string<C>& out, C* dst, int cch) {
  // A result longer than INT_MAX cannot be reported through the int return value.
  if (out.size() > static_cast<size_t>(INT_MAX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With cch 0 nothing is written and the return value is the size the caller must provide.
  if (cch == 0) return static_cast<int>(out.size());
  // Output is all or nothing: a buffer one unit short gets no partial copy, and the call returns 0
  // with ERROR_INSUFFICIENT_BUFFER.
  if (out.size() > static_cast<size_t>(cch)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::char_traits<C>::copy(dst, out.data(), out.size());
  return static_cast<int>(out.size());
}

}  // namespace

extern "C" {

int WINAPI MultiByteToWideChar(UINT cp, DWORD, LPCSTR src, int n, LPWSTR dst, int cch) {
  if (!ValidConversion(cp, src, n, dst, cch)) return 0;
  // With n of -1 the terminator is counted and converted too, so "ab" yields 3.
  size_t len = n < 0 ? std::char_traits<char>::length(src) + 1 : static_cast<size_t>(n);
  // An embedded 0 byte within len is converted like any other character and does not end the
  // input.
  return Deliver(cp == CP_UTF8 ? FromUtf8(std::string(src, len)) : ToWide(src, len), dst, cch);
}

int WINAPI WideCharToMultiByte(UINT cp, DWORD, LPCWSTR src, int n, LPSTR dst, int cch, LPCSTR defaultChar,
                               LPBOOL usedDefault) {
  // For UTF-8, a default character or a usedDefault pointer makes the call fail with
  // ERROR_INVALID_PARAMETER.
  if (!ValidConversion(cp, src, n, dst, cch) || (cp == CP_UTF8 && (defaultChar || usedDefault))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t len = n < 0 ? WideLength(src) + 1 : static_cast<size_t>(n);
  if (cp == CP_UTF8) return Deliver(ToUtf8(std::u16string(src, len)), dst, cch);
  std::string out;
  bool replaced = false;
  for (size_t i = 0; i < len; ++i) {
    unsigned char c = WideToAnsi(src[i]);
    // '?' counts as a substitution only when the source unit was not itself '?': U+4E00 gives '?'
    // and sets replaced, while u'?' does not.
    bool missing = c == '?' && src[i] != u'?';
    replaced |= missing;
    // Only the first byte of defaultChar is used; with no defaultChar, '?' is written.
    out.push_back(missing && defaultChar ? *defaultChar : static_cast<char>(c));
  }
  // usedDefault is reported even when no defaultChar was given.
  if (usedDefault) *usedDefault = replaced;
  return Deliver(out, dst, cch);
}

UINT WINAPI GetACP(void) { return 1252; }
int WINAPI lstrlenW(LPCWSTR s) { return static_cast<int>(WideLength(s)); }
// A null string has length 0, the same as for lstrlenW through WideLength.
int WINAPI lstrlenA(LPCSTR s) { return s ? static_cast<int>(std::char_traits<char>::length(s)) : 0; }

}  // extern "C"
