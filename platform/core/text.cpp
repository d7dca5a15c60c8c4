#include "core/text.h"

#include <algorithm>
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

char16_t AnsiToWide(unsigned char c) { return (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : char16_t(c); }

unsigned char WideToAnsi(char16_t c) {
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
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      r.push_back(0xFFFD);
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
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

ResName ResName::From(LPCWSTR p) {
  ResName r;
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
  if (IS_INTRESOURCE(p)) return From(reinterpret_cast<LPCWSTR>(p));
  std::u16string w = ToWide(p);
  return From(w.c_str());
}

// ---- A caller, W procedure ----

LRESULT WithWideParams(HWND h, UINT msg, WPARAM wp, LPARAM lp, const WideCall& call) {
  const ClassTextMessages* own = TextMessagesOf(h);
  if (HasTextIn(own, msg) && lp) {
    std::u16string w = ToWide(reinterpret_cast<const char*>(lp));
    return call(msg, wp, reinterpret_cast<LPARAM>(w.c_str()));
  }
  if (IsCharMessage(msg)) return call(msg, AnsiToWide(static_cast<unsigned char>(wp)), lp);
  if (IsItemText(own, msg)) {
    LRESULT len = call(own->itemTextLength, wp, 0);
    if (len < 0) return len;
    std::vector<char16_t> buf(static_cast<size_t>(len) + 1, 0);
    LRESULT n = call(msg, wp, reinterpret_cast<LPARAM>(buf.data()));
    if (n < 0) return n;
    std::string a = ToAnsi(buf.data());
    if (lp) std::char_traits<char>::copy(reinterpret_cast<char*>(lp), a.c_str(), a.size() + 1);
    return static_cast<LRESULT>(a.size());
  }
  switch (msg) {
    case WM_GETTEXT: {
      // 1252 is one byte a character, so lengths carry over unchanged.
      if (wp == 0 || !lp) return call(msg, 0, 0);
      std::vector<char16_t> buf(wp, 0);
      call(msg, wp, reinterpret_cast<LPARAM>(buf.data()));
      buf.back() = 0;
      return CopyOut(ToAnsi(buf.data()), reinterpret_cast<LPSTR>(lp), static_cast<int>(wp));
    }
    case WM_NCCREATE:
    case WM_CREATE: {
      auto* a = reinterpret_cast<CREATESTRUCTA*>(lp);
      if (!a) break;
      CREATESTRUCTW w;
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
  return WithWideParams(h, msg, wp, lp, [proc, h](UINT m, WPARAM w, LPARAM l) { return proc(h, m, w, l); });
}

// ---- W caller, A procedure ----

LRESULT CallAnsiProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  const ClassTextMessages* own = TextMessagesOf(h);
  if (HasTextIn(own, msg) && lp) {
    std::string a = ToAnsi(reinterpret_cast<const char16_t*>(lp));
    return proc(h, msg, wp, reinterpret_cast<LPARAM>(a.c_str()));
  }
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

extern "C" {

int WINAPI MultiByteToWideChar(UINT, DWORD, LPCSTR src, int n, LPWSTR dst, int cch) {
  if (!src) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t len = n < 0 ? std::char_traits<char>::length(src) + 1 : static_cast<size_t>(n);
  if (cch == 0) return static_cast<int>(len);
  if (!dst || static_cast<size_t>(cch) < len) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (size_t i = 0; i < len; ++i) dst[i] = AnsiToWide(static_cast<unsigned char>(src[i]));
  return static_cast<int>(len);
}

int WINAPI WideCharToMultiByte(UINT, DWORD, LPCWSTR src, int n, LPSTR dst, int cch, LPCSTR, LPBOOL usedDefault) {
  if (!src) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t len = n < 0 ? WideLength(src) + 1 : static_cast<size_t>(n);
  if (usedDefault) *usedDefault = FALSE;
  if (cch == 0) return static_cast<int>(len);
  if (!dst || static_cast<size_t>(cch) < len) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (size_t i = 0; i < len; ++i) {
    unsigned char c = WideToAnsi(src[i]);
    if (c == '?' && src[i] != u'?' && usedDefault) *usedDefault = TRUE;
    dst[i] = static_cast<char>(c);
  }
  return static_cast<int>(len);
}

UINT WINAPI GetACP(void) { return 1252; }
int WINAPI lstrlenW(LPCWSTR s) { return static_cast<int>(WideLength(s)); }
int WINAPI lstrlenA(LPCSTR s) { return s ? static_cast<int>(std::char_traits<char>::length(s)) : 0; }

}  // extern "C"
