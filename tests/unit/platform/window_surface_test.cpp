// The surface a top-level window is drawn on: held while the window is shown.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>

#include "core/window.h"
#include "fixtures.h"
#include "qt/peer.h"

namespace {

QWidget* Peer(HWND h) { return winapi::qt::WidgetOf(winapi::FromHandle(h)); }

// Whether WM_PAINT came since the last call; on an X server the window is
// drawn once the server has shown it, so the queue is pumped a while for it.
bool Painted() {
  auto& log = test::Recorder::Log();
  auto seen = [&] { return std::find(log.begin(), log.end(), static_cast<UINT>(WM_PAINT)) != log.end(); };
  QDeadlineTimer deadline(2000);
  while (!seen() && !deadline.hasExpired()) {
    test::Pump();
    QThread::msleep(10);
  }
  bool painted = seen();
  log.clear();
  return painted;
}

// Hidden, a window keeps no surface (it would hold width x height x 4 bytes
// for nothing); shown again, it is drawn again. A window that owns others
// keeps its native window, to which they are tied.
TEST(WindowSurface, AHiddenWindowKeepsNoSurfaceAndIsDrawnAgainWhenShown) {
  HWND owner = test::Recorder::Create(nullptr, 0, WS_OVERLAPPED);
  HWND popup = test::Recorder::Create(owner, 0, WS_POPUP);
  for (HWND h : {owner, popup}) ShowWindow(h, SW_SHOW);
  test::Pump();
  ASSERT_TRUE(Peer(popup)->backingStore());
  Painted();  // forgets the first drawing

  ShowWindow(popup, SW_HIDE);
  ShowWindow(owner, SW_HIDE);
  test::Pump();
  EXPECT_EQ(Peer(popup)->backingStore(), nullptr);
  EXPECT_NE(Peer(owner)->windowHandle(), nullptr);

  ShowWindow(popup, SW_SHOW);
  test::Pump();
  EXPECT_TRUE(Peer(popup)->isVisible());
  EXPECT_TRUE(Peer(popup)->backingStore());
  EXPECT_TRUE(Painted());
  EXPECT_TRUE(IsWindowVisible(popup));
  DestroyWindow(owner);
  test::Pump();
}

}  // namespace
