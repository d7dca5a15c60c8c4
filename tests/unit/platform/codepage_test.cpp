/*
 * Table tests of MultiByteToWideChar and WideCharToMultiByte: each case gives a code page, a
 * source, its length, the room, and the expected result, error and output. Every call writes into
 * a buffer pre-filled with a marker. A failing call must leave that buffer untouched, and a
 * successful one must stop exactly at the count it returns.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Fill value for the output buffer; any slot still holding it was not written.
constexpr char16_t kCanary = u'#';

struct ToWideCase {
  const char* what;
  UINT cp;
  std::string src;
  int n;    // source length given
  int cch;  // room given (the buffer has 8)
  // Characters written, or the length needed when cch is 0; 0 means failure, with error set.
  int result;
  DWORD error;  // when the result is 0
  std::u16string out;
};

TEST(CodePages, MultiByteToWideChar) {
  const ToWideCase cases[] = {
      {"negative room", 1252, "abcdef", 6, -1, 0, ERROR_INVALID_PARAMETER, u""},
      {"length below -1", 1252, "abc", -2, 8, 0, ERROR_INVALID_PARAMETER, u""},
      {"empty source", 1252, "abc", 0, 8, 0, ERROR_INVALID_PARAMETER, u""},
      {"unknown code page", 437, "abc", 3, 8, 0, ERROR_INVALID_PARAMETER, u""},
      {"OEM code page", CP_OEMCP, "abc", 3, 8, 0, ERROR_INVALID_PARAMETER, u""},
      {"too little room", 1252, "abcdef", 6, 4, 0, ERROR_INSUFFICIENT_BUFFER, u""},
      {"1252", 1252, "a\x80\xe9", 3, 8, 3, 0, u"a\u20AC\u00E9"},
      {"ANSI is 1252", CP_ACP, "\x80", -1, 8, 2, 0, std::u16string(u"\u20AC\0", 2)},
      {"UTF-8", CP_UTF8, "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 10, 8, 5, 0, u"a\u00E9\u20AC\U0001F600"},
      {"UTF-8 malformed and overlong", CP_UTF8, "\xc0\xaf\xff", 3, 8, 3, 0, u"\uFFFD\uFFFD\uFFFD"},
      {"UTF-8 length asked", CP_UTF8, "\xe2\x82\xac\xe2\x82\xac", 6, 0, 2, 0, u""},
  };
  for (const ToWideCase& c : cases) {
    // A fresh marker-filled buffer per case, so an earlier case's output cannot pass for this one.
    std::vector<char16_t> buf(8, kCanary);
    // Cleared first, so the error checked after a 0 result comes from this call.
    SetLastError(0);
    int r = MultiByteToWideChar(c.cp, 0, c.src.c_str(), c.n, buf.data(), c.cch);
    EXPECT_EQ(r, c.result) << c.what;
    if (r == 0) {
      EXPECT_EQ(GetLastError(), c.error) << c.what;
      EXPECT_EQ(buf, std::vector<char16_t>(8, kCanary)) << c.what;
    } else if (c.cch > 0) {
      EXPECT_EQ(std::u16string(buf.data(), static_cast<size_t>(r)), c.out) << c.what;
      // The slot just past the result must still hold the marker; the 1252 case returns 3, so
      // buf[3] must still be '#'.
      EXPECT_EQ(buf[static_cast<size_t>(r)], kCanary) << c.what;
    }
  }
  std::vector<char16_t> buf(8);
  SetLastError(0);
  // A null output with room 4 fails with ERROR_INVALID_PARAMETER, while cch 0 in the table
  // measures instead.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", 3, nullptr, 4), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(1252, 0, nullptr, 3, buf.data(), 4), 0);
}

struct ToNarrowCase {
  const char* what;
  UINT cp;
  std::u16string src;
  int n;
  int cch;
  const char* defaultChar;
  bool askUsed;
  int result;
  DWORD error;
  std::string out;
  BOOL used;
};

TEST(CodePages, WideCharToMultiByte) {
  const ToNarrowCase cases[] = {
      {"negative room", 1252, u"abcdef", 6, -1, nullptr, false, 0, ERROR_INVALID_PARAMETER, "", FALSE},
      {"length below -1", 1252, u"abc", -5, 8, nullptr, false, 0, ERROR_INVALID_PARAMETER, "", FALSE},
      {"unknown code page", 850, u"abc", 3, 8, nullptr, false, 0, ERROR_INVALID_PARAMETER, "", FALSE},
      {"UTF-8 with a default character", CP_UTF8, u"a", 1, 8, "?", false, 0, ERROR_INVALID_PARAMETER, "", FALSE},
      {"UTF-8 asking for defaults", CP_UTF8, u"a", 1, 8, nullptr, true, 0, ERROR_INVALID_PARAMETER, "", FALSE},
      {"too little room", CP_UTF8, u"\u20AC\u20AC", 2, 5, nullptr, false, 0, ERROR_INSUFFICIENT_BUFFER, "", FALSE},
      {"1252", 1252, u"a\u20AC\u00E9", 3, 8, nullptr, true, 3, 0, "a\x80\xe9", FALSE},
      {"1252 default", CP_ACP, u"x\u4E00?", 3, 8, nullptr, true, 3, 0, "x??", TRUE},
      {"1252 own default", 1252, u"x\u4E00", 2, 8, "*", true, 2, 0, "x*", TRUE},
      {"UTF-8", CP_UTF8, u"a\u00E9\u20AC\U0001F600", 5, 16, nullptr, false, 10, 0,
       "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", FALSE},
      {"UTF-8 half a pair", CP_UTF8, u"\xD800x", 2, 8, nullptr, false, 4, 0, "\xef\xbf\xbdx", FALSE},
      {"UTF-8 terminated", CP_UTF8, u"\u00E9", -1, 8, nullptr, false, 3, 0, std::string("\xc3\xa9\0", 3), FALSE},
  };
  for (const ToNarrowCase& c : cases) {
    std::vector<char> buf(16, '#');
    // Preset to 7, neither TRUE nor FALSE, so the later check shows the call wrote the flag.
    BOOL used = 7;
    SetLastError(0);
    // The flag pointer is passed only for askUsed cases; UTF-8 cases that pass a default character
    // or the flag are expected to fail.
    int r = WideCharToMultiByte(c.cp, 0, c.src.c_str(), c.n, buf.data(), c.cch, c.defaultChar,
                                c.askUsed ? &used : nullptr);
    EXPECT_EQ(r, c.result) << c.what;
    if (r == 0) {
      EXPECT_EQ(GetLastError(), c.error) << c.what;
      EXPECT_EQ(buf, std::vector<char>(16, '#')) << c.what;
    } else {
      EXPECT_EQ(std::string(buf.data(), static_cast<size_t>(r)), c.out) << c.what;
      EXPECT_EQ(buf[static_cast<size_t>(r)], '#') << c.what;
      // Checked only when asked for; the 1252 default cases expect TRUE because a character was
      // replaced by the default.
      if (c.askUsed) EXPECT_EQ(used, c.used) << c.what;
    }
  }
}

}  // namespace
