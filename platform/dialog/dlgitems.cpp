// Reaching a dialog's controls by id.
#include <climits>

#include "core/state.h"
#include "core/text.h"

using namespace winapi;

namespace winapi {

// Reads a number the way GetDlgItemInt does: blanks, an optional minus sign
// (signed only), then the digits up to the first other character. No digit,
// or a value outside the range, reads as 0 and fails.
UINT ParseDlgInt(const std::u16string& s, bool isSigned, bool* ok) {
  // Only spaces and tabs are skipped, and a minus sign counts only when isSigned is set; unsigned,
  // "-5" has no digit after the blanks and fails.
  size_t i = 0;
  while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
  bool negative = false;
  if (isSigned && i < s.size() && s[i] == u'-') negative = true, ++i;
  unsigned long long v = 0;
  size_t digits = 0;
  // The negative limit is one larger so that -2147483648 still fits, while unsigned input may use
  // the full 32-bit range.
  const unsigned long long limit = isSigned ? (negative ? 2147483648ULL : 2147483647ULL) : 4294967295ULL;
  for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i, ++digits) {
    v = v * 10 + static_cast<unsigned>(s[i] - u'0');
    // The check runs after every digit, so v passes the limit by at most one digit's worth and the
    // 64-bit value cannot overflow; "4294967296" read unsigned fails on its tenth digit.
    if (v > limit) {
      *ok = false;
      return 0;
    }
  }
  if (digits == 0) {
    *ok = false;
    return 0;
  }
  *ok = true;
  // Negation wraps into the unsigned result: "  -12x" read signed gives 12, then 4294967284
  // (0xFFFFFFF4), with ok set.
  return negative ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

}  // namespace winapi

extern "C" {

HWND WINAPI GetDlgItem(HWND dlg, int id) {
  Window* d = FromHandleOrSetError(dlg);
  if (!d) return nullptr;
  // A child matches when its id equals id in the low 16 bits or in full, so a wider or
  // sign-extended id still finds a control stored with the 16-bit value; the first match in child
  // order wins.
  for (Window* c : d->children)
    if (static_cast<int>(static_cast<WORD>(c->id)) == static_cast<int>(static_cast<WORD>(id)) ||
        static_cast<int>(c->id) == id)
      return c->handle;
  return nullptr;
}

UINT WINAPI GetDlgItemTextW(HWND dlg, int id, LPWSTR buf, int cch) {
  // The buffer is emptied first, so a missing control still leaves an empty string.
  if (buf && cch > 0) buf[0] = 0;
  HWND c = GetDlgItem(dlg, id);
  return c ? static_cast<UINT>(GetWindowTextW(c, buf, cch)) : 0;
}

UINT WINAPI GetDlgItemTextA(HWND dlg, int id, LPSTR buf, int cch) {
  if (buf && cch > 0) buf[0] = 0;
  HWND c = GetDlgItem(dlg, id);
  return c ? static_cast<UINT>(GetWindowTextA(c, buf, cch)) : 0;
}

BOOL WINAPI SetDlgItemTextW(HWND dlg, int id, LPCWSTR text) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SetWindowTextW(c, text) : FALSE;
}

BOOL WINAPI SetDlgItemTextA(HWND dlg, int id, LPCSTR text) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SetWindowTextA(c, text) : FALSE;
}

UINT WINAPI GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  HWND c = GetDlgItem(dlg, id);
  if (!c) return 0;
  int len = GetWindowTextLengthW(c);
  // The one extra element leaves room for the terminator that GetWindowTextW writes; the string is
  // then cut to the count it returned.
  std::u16string s(static_cast<size_t>(std::max(len, 0)) + 1, u'\0');
  int n = GetWindowTextW(c, s.data(), static_cast<int>(s.size()));
  s.resize(static_cast<size_t>(std::max(n, 0)));
  bool ok = false;
  UINT v = ParseDlgInt(s, isSigned != 0, &ok);
  if (translated) *translated = ok;
  return v;
}

BOOL WINAPI SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned) {
  // Signed values are printed through int, so 0xFFFFFFFF shows as -1.
  std::string s = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dlg, id, s.c_str());
}

LRESULT WINAPI SendDlgItemMessageW(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SendMessageW(c, msg, wp, lp) : 0;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SendMessageA(c, msg, wp, lp) : 0;
}

BOOL WINAPI CheckDlgButton(HWND dlg, int id, UINT check) {
  // The comma operator discards the send's result; the return value only tells whether the control
  // exists.
  return SendDlgItemMessageW(dlg, id, BM_SETCHECK, check, 0), GetDlgItem(dlg, id) != nullptr;
}

UINT WINAPI IsDlgButtonChecked(HWND dlg, int id) {
  return static_cast<UINT>(SendDlgItemMessageW(dlg, id, BM_GETCHECK, 0, 0));
}

BOOL WINAPI CheckRadioButton(HWND dlg, int first, int last, int check) {
  // Every id from first to last is set, ids without a control included, and the result is TRUE in
  // every case.
  for (int id = first; id <= last; ++id)
    SendDlgItemMessageW(dlg, id, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}


}  // extern "C"
