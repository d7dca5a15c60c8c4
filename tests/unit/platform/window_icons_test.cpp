// The icons a top-level window shows on the desktop: its peer's window icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QWidget>

#include "core/window.h"
#include "fixtures.h"
#include "icon_group.h"
#include "qt/peer.h"

namespace {

QIcon Shown(HWND h) { return winapi::qt::WidgetOf(winapi::FromHandle(h))->windowIcon(); }

void SetIcons(HWND h, HICON big, HICON small) {
  SendMessageW(h, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// The desktop keeps a copy of a window's images for each window; the process
// keeps one for all the windows that show the same icons.
TEST(WindowIcons, WindowsWithTheSameIconsShareOneSetOfImages) {
  test::SetIconGroup(400, {{32, 32, 0xFF0000, 401}, {16, 32, 0xFF0000, 402}});
  test::SetIconGroup(410, {{32, 32, 0x0000FF, 411}});
  HINSTANCE module = GetModuleHandleW(nullptr);
  HICON red = LoadIconW(module, MAKEINTRESOURCEW(400)), blue = LoadIconW(module, MAKEINTRESOURCEW(410));
  ASSERT_TRUE(red && blue);
  HWND a = test::Recorder::Create(), b = test::Recorder::Create();
  SetIcons(a, red, red);
  SetIcons(b, red, red);
  EXPECT_EQ(Shown(a).availableSizes().size(), 2);
  EXPECT_EQ(Shown(a).cacheKey(), Shown(b).cacheKey());

  SetIcons(b, blue, red);  // each size once: the big icon's 32 px, the small one's 16 px
  EXPECT_NE(Shown(a).cacheKey(), Shown(b).cacheKey());
  EXPECT_EQ(Shown(b).pixmap(32).toImage().pixel(16, 16), 0xFF0000FFu);
  EXPECT_EQ(Shown(b).pixmap(16).toImage().pixel(8, 8), 0xFFFF0000u);

  SetIcons(b, red, red);
  EXPECT_EQ(Shown(a).cacheKey(), Shown(b).cacheKey());
  DestroyWindow(a);
  DestroyWindow(b);
  winapi_testing::RestoreResources();
  winapi_testing::ForgetIcons();
}

}  // namespace
