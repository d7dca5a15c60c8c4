/*
 * Checks the thread's message queue: posting order, WM_QUIT after every posted message, the
 * WM_CHAR that TranslateMessage adds, key state updated as messages are read, and the dropping of
 * messages for destroyed windows.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

TEST(Queue, PostedMessagesComeInOrderAndQuitComesLast) {
  HWND h = test::Recorder::Create();
  // The quit is posted first, yet GetMessageW returns it only once nothing else is queued. At that
  // point it returns false, with the exit code 5 in wParam.
  PostQuitMessage(5);
  PostMessageW(h, WM_USER + 1, 1, 0);
  PostMessageW(h, WM_USER + 2, 2, 0);
  MSG m;
  ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_USER + 1u);
  ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_USER + 2u);
  EXPECT_FALSE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 5u);
  DestroyWindow(h);
}

TEST(Queue, TranslateMessageMakesTheCharacterNext) {
  HWND h = test::Recorder::Create();
  PostMessageW(h, WM_KEYDOWN, 'A', 0);
  PostMessageW(h, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  TranslateMessage(&m);
  // The WM_CHAR made from the key-down comes before the WM_USER that was posted earlier.
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(m.wParam, static_cast<WPARAM>(u'a'));
  // Drains the WM_USER that is still queued.
  test::Pump();
  DestroyWindow(h);
}

TEST(Queue, KeyStateFollowsTheMessagesRead) {
  HWND h = test::Recorder::Create();
  PostMessageW(h, WM_KEYDOWN, VK_SHIFT, 0);
  // The key state changes when the pump reads the message, not when the message is posted.
  test::Pump();
  EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
  PostMessageW(h, WM_KEYUP, VK_SHIFT, 0);
  test::Pump();
  EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
  DestroyWindow(h);
}

TEST(Queue, MessagesOfDestroyedWindowsAreDropped) {
  HWND h = test::Recorder::Create();
  PostMessageW(h, WM_USER, 0, 0);
  DestroyWindow(h);
  MSG m;
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

TEST(Queue, DeadEntriesAheadOfALiveOneAreDroppedAndTheLiveOneComes) {
  HWND gone = test::Recorder::Create();
  HWND live = test::Recorder::Create();
  PostMessageW(gone, WM_KEYUP, 'A', 0);
  PostMessageW(gone, WM_KEYUP, 'B', 0);
  PostMessageW(live, WM_USER + 7, 0, 0);
  DestroyWindow(gone);
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, live);
  EXPECT_EQ(m.message, WM_USER + 7u);
  // Peeking without removing shows that the two WM_KEYUP entries of `gone` were discarded, not
  // left queued.
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_KEYUP, WM_KEYUP, PM_NOREMOVE));
  DestroyWindow(live);
}

}  // namespace
