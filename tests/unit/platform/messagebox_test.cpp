/*
 * Shows message boxes whose texts run from five characters to 100,000, and checks that each box
 * stays within the desktop work area with its text inside. A timer is set before each MessageBoxW
 * and fires inside the box's modal loop. ReadAndClose waits until the active window has the
 * control with id 0xFFFF, copies both rectangles into the global `seen`, and posts IDOK. That ends
 * the loop, so the test can then check what was copied.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"

namespace {

struct Seen {
  RECT box{};
  RECT text{};
  bool shown = false;
};
Seen seen;

void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = GetActiveWindow();
  // Returning with the timer still set makes it try again 10 ms later.
  if (!box || !GetDlgItem(box, 0xFFFF)) return;  // not shown yet
  KillTimer(nullptr, id);
  seen.shown = true;
  GetWindowRect(box, &seen.box);
  GetWindowRect(GetDlgItem(box, 0xFFFF), &seen.text);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

std::u16string Repeat(const std::u16string& s, size_t times) {
  std::u16string r;
  for (size_t i = 0; i < times; ++i) r += s;
  return r;
}

TEST(MessageBoxes, LongTextsKeepTheBoxWithinTheWorkArea) {
  RECT work;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  const struct {
    const char* what;
    std::u16string text;
  } cases[] = {
      {"a short text", u"Hello"},
      {"10,000 characters of words", Repeat(u"word ", 2000)},
      {"100,000 characters of words", Repeat(u"word ", 20000)},
      {"one word of 10,000 characters", std::u16string(10000, u'x')},
      {"20,000 lines", Repeat(u"line\n", 20000)},
  };
  for (const auto& c : cases) {
    // Reset first, so a box that was never read leaves shown false and the ASSERT below stops the
    // test.
    seen = Seen{};
    SetTimer(nullptr, 0, 10, ReadAndClose);
    EXPECT_EQ(MessageBoxW(nullptr, c.text.c_str(), u"Title", MB_OK | MB_ICONASTERISK), IDOK) << c.what;
    ASSERT_TRUE(seen.shown) << c.what;
    const RECT& b = seen.box;
    EXPECT_GT(b.right - b.left, 100) << c.what;
    EXPECT_GT(b.bottom - b.top, 50) << c.what;
    EXPECT_GE(b.left, work.left) << c.what;
    EXPECT_GE(b.top, work.top) << c.what;
    EXPECT_LE(b.right, work.right) << c.what;
    EXPECT_LE(b.bottom, work.bottom) << c.what;
    // The text is within the box and has room.
    EXPECT_GE(seen.text.left, b.left) << c.what;
    EXPECT_LE(seen.text.right, b.right) << c.what;
    EXPECT_GT(seen.text.bottom - seen.text.top, 0) << c.what;
    // Only long texts with no line break at index 4 must be wide: "word " repeated and the 10,000
    // x's. The "line\n" case is left out, because its fifth character is '\n'.
    if (c.text.size() > 1000 && c.text[4] != u'\n') EXPECT_GT(b.right - b.left, (work.right - work.left) / 3) << c.what << ": wrapped wide";
  }
}

}  // namespace
