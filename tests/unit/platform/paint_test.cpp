/*
 * Checks that device contexts from GetDC and BeginPaint can be released only once and draw nothing
 * afterwards, and that the record of DrawIcon calls keeps only the latest 64.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "winapi_testing.h"

namespace {

TEST(Paint, ADeviceContextIsReleasedOnce) {
  HWND h = test::Recorder::Create();
  HDC dc = GetDC(h);
  ASSERT_TRUE(dc);
  EXPECT_EQ(ReleaseDC(h, dc), 1);
  // A second release of the same context returns 0.
  EXPECT_EQ(ReleaseDC(h, dc), 0);

  PAINTSTRUCT ps;
  ASSERT_TRUE(BeginPaint(h, &ps));
  EXPECT_TRUE(EndPaint(h, &ps));
  // EndPaint has already released the BeginPaint context, so neither ReleaseDC nor a second
  // EndPaint succeeds on it.
  EXPECT_EQ(ReleaseDC(h, ps.hdc), 0);
  EXPECT_FALSE(EndPaint(h, &ps));

  // A released context draws nothing, and a new one is not mistaken for it.
  winapi_testing::ClearDrawIconCalls();
  EXPECT_FALSE(DrawIcon(dc, 0, 0, LoadIconW(nullptr, MAKEINTRESOURCEW(32512))));
  RECT r{0, 0, 4, 4};
  EXPECT_EQ(FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)), 0);
  EXPECT_TRUE(winapi_testing::DrawIconCalls().empty());
  HDC again = GetDC(h);
  EXPECT_NE(again, dc);
  EXPECT_NE(again, ps.hdc);
  EXPECT_EQ(ReleaseDC(h, again), 1);
  DestroyWindow(h);
}

TEST(Paint, RecordOfDrawnIconsKeepsOnlyTheLatest) {
  HWND h = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
  HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
  winapi_testing::ClearDrawIconCalls();
  HDC dc = GetDC(h);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(DrawIcon(dc, i, 0, icon));
  ReleaseDC(h, dc);
  const auto& calls = winapi_testing::DrawIconCalls();
  ASSERT_EQ(calls.size(), 64u);
  // The calls drew at x 0 to 999, so the latest 64 start at x 936.
  EXPECT_EQ(calls.front().x, 1000 - 64);
  EXPECT_EQ(calls.back().x, 999);
  DestroyWindow(h);
}

}  // namespace
