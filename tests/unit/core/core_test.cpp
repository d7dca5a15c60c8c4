// The core on the test driver: the queue, input tokens, timers, focus and
// activation, Z order, hooks, monitors and the dialog manager's keys, with no
// window system at all.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "core/queue.h"
#include "test_driver.h"

namespace {

using coretest::Driver;

// One message seen by Record: the window, the message and wParam; lParam is not kept.
struct Seen {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
};
// glibc's count of bytes in use: uordblks for blocks in the arenas plus hblkhd for blocks mapped
// on their own.
long long HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// A function-local static, so the log exists before the first window records into it. Record
// appends to it and SetUp clears it.
std::vector<Seen>& Log() {
  static std::vector<Seen> v;
  return v;
}
// Set by Record to the input token the core reports for each WM_CHAR or WM_KEYDOWN it handles.
winapi::InputToken* tokenSeen = nullptr;

LRESULT CALLBACK Record(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Log().push_back({h, msg, wp});
  if (msg == WM_CHAR || msg == WM_KEYDOWN) tokenSeen = winapi::CurrentInputEvent(h, msg);
  return DefWindowProcW(h, msg, wp, lp);
}

// Registers the class once per process; every later Top or Child call reuses it.
void RegisterRecorder() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSW wc{};
  wc.lpfnWndProc = Record;
  wc.lpszClassName = u"CoreRecorder";
  RegisterClassW(&wc);
}

HWND Top(const char16_t* title = u"top", HWND owner = nullptr) {
  RegisterRecorder();
  return CreateWindowExW(0, u"CoreRecorder", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, owner, nullptr,
                         nullptr, nullptr);
}

HWND Child(HWND parent, int id) {
  // For a child window, the id travels in the HMENU argument.
  return CreateWindowExW(0, u"CoreRecorder", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 20, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

std::vector<UINT> MessagesTo(HWND h) {
  std::vector<UINT> v;
  for (const Seen& s : Log())
    if (s.hwnd == h) v.push_back(s.msg);
  return v;
}

// Drains the queue, translating key messages so that character messages follow.
void Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

class Core : public ::testing::Test {
 protected:
  // Leftovers from an earlier test are dispatched before the logs are cleared, so they do not show
  // up in this test's records.
  void SetUp() override {
    Pump();
    Log().clear();
    Driver().calls.clear();
    tokenSeen = nullptr;
  }
};

TEST_F(Core, ATypedKeyBringsItsTextAheadOfLaterMessagesAndItsTokenToEachMessage) {
  HWND h = Top();
  coretest::TypeKey(h, 'E', u"\u00E9", true);
  PostMessageW(h, WM_USER, 0, 0);
  MSG m;
  // Posted messages come before input.
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
  PostMessageW(h, WM_USER + 1, 0, 0);
  // The key range filter skips WM_USER + 1 and takes the key press.
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  ASSERT_EQ(m.message, static_cast<UINT>(WM_KEYDOWN));
  // The token knew Shift was held: the key state says so from here on.
  EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
  // Translation queues a WM_CHAR carrying 0xE9.
  EXPECT_TRUE(TranslateMessage(&m));
  DispatchMessageW(&m);
  winapi::InputToken* keyToken = tokenSeen;
  ASSERT_TRUE(keyToken);
  // The character comes ahead of WM_USER + 1, even though that message was posted before it was
  // made.
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(m.wParam, 0xE9u);
  tokenSeen = nullptr;
  DispatchMessageW(&m);
  EXPECT_EQ(tokenSeen, keyToken);  // the character carries the key's token
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 1));
  // A message a program sends carries no token.
  tokenSeen = keyToken;
  SendMessageW(h, WM_KEYDOWN, 'E', 0);
  EXPECT_EQ(tokenSeen, nullptr);
  DestroyWindow(h);
  // Input posted to a destroyed window is dropped.
  winapi::PostInput(h, WM_KEYUP, 'E', 0, nullptr);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));  // its window is gone
}

TEST_F(Core, TimersRunOnTheDriverNoFasterThanTenMillisecondsAndStopWithTheirWindow) {
  HWND h = Top();
  // A 1 ms timer is requested, and the driver is given the 10 ms minimum.
  ASSERT_EQ(SetTimer(h, 7, 1, nullptr), 7u);
  ASSERT_EQ(Driver().intervals.size(), 1u);
  EXPECT_EQ(Driver().intervals.begin()->second, 10u);
  MSG m;
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  Driver().FireTimers();
  Driver().FireTimers();  // due twice before it is read: one WM_TIMER
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  SetTimer(h, 8, 50, nullptr);
  // Timers 7 and 8 are both running.
  EXPECT_EQ(Driver().timers.size(), 2u);
  EXPECT_TRUE(KillTimer(h, 7));
  EXPECT_EQ(Driver().timers.size(), 1u);
  DestroyWindow(h);
  // Destroying the window removes timer 8 too.
  EXPECT_TRUE(Driver().timers.empty());
}

TEST_F(Core, FocusInAnotherTopLevelWindowActivatesItFirstAndTheDriverFollows) {
  HWND a = Top(u"a"), b = Top(u"b");
  HWND a1 = Child(a, 1), b1 = Child(b, 1);
  SetFocus(a1);
  ASSERT_EQ(GetActiveWindow(), a);
  Log().clear();
  Driver().calls.clear();
  SetFocus(b1);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), b1);
  // The default processing of WM_ACTIVATE gives b the focus, which then moves on to b1.
  std::vector<UINT> toA{WM_NCACTIVATE, WM_ACTIVATE}, toB{WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};
  EXPECT_EQ(MessagesTo(a), toA);
  EXPECT_EQ(MessagesTo(a1), std::vector<UINT>{WM_KILLFOCUS});
  EXPECT_EQ(MessagesTo(b), toB);
  EXPECT_EQ(MessagesTo(b1), std::vector<UINT>{WM_SETFOCUS});
  // The driver gets one activation request, then is told the focus went to b and then to b1.
  EXPECT_EQ(Driver().CallsOf("RequestActivation"), std::vector<HWND>{b});
  EXPECT_EQ(Driver().CallsOf("Focus"), (std::vector<HWND>{b, b1}));
  // Hiding the active window moves the focus out; with no owner nothing is active.
  ShowWindow(b, SW_HIDE);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  DestroyWindow(a);
  DestroyWindow(b);
}

TEST_F(Core, AnOwnedWindowThatGoesAwayHandsActivationToItsOwner) {
  HWND owner = Top(u"owner");
  HWND owned = Top(u"owned", owner);
  // The visible window created last becomes active.
  EXPECT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  EXPECT_EQ(GetActiveWindow(), owner);
  // Only the destroyed window's peer is released.
  EXPECT_EQ(Driver().CallsOf("ReleasePeer"), std::vector<HWND>{owned});
  DestroyWindow(owner);
}

TEST_F(Core, ZOrderMovesAmongSiblingsAndTheDriverRestacks) {
  HWND p = Top();
  HWND c1 = Child(p, 1), c2 = Child(p, 2), c3 = Child(p, 3);
  auto order = [&] {
    std::vector<HWND> v;
    for (HWND c = GetWindow(p, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) v.push_back(c);
    return v;
  };
  EXPECT_EQ(order(), (std::vector<HWND>{c1, c2, c3}));  // creation order
  Driver().calls.clear();
  // HWND_BOTTOM moves c1 to the end; the next two calls move c1 after c2 and c3 to the top.
  SetWindowPos(c1, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{c2, c3, c1}));
  SetWindowPos(c1, c2, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{c2, c1, c3}));
  SetWindowPos(c3, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{c3, c2, c1}));
  // One SyncZOrder per move, naming the window that moved: c1, c1, c3.
  EXPECT_EQ(Driver().CallsOf("SyncZOrder"), (std::vector<HWND>{c1, c1, c3}));
  EXPECT_TRUE(Driver().CallsOf("SyncGeometry").empty());  // nothing moved
  DestroyWindow(p);
}

HWND refused = nullptr;
// The count is static across the whole process, so only the second HCBT_CREATEWND it ever sees is
// refused; a nonzero return refuses the creation.
LRESULT CALLBACK RefuseSecond(int code, WPARAM wp, LPARAM lp) {
  static int seen = 0;
  if (code == HCBT_CREATEWND && ++seen == 2) {
    refused = reinterpret_cast<HWND>(wp);
    return 1;
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

TEST_F(Core, AWindowThatTheCreationHookRefusesNeverGetsAPeer) {
  HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseSecond, nullptr, GetCurrentThreadId());
  ASSERT_TRUE(hook);
  HWND first = Top(u"first");
  HWND second = Top(u"second");
  UnhookWindowsHookEx(hook);
  ASSERT_TRUE(first);
  EXPECT_EQ(second, nullptr);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(IsWindow(refused));
  EXPECT_EQ(Driver().CallsOf("CreatePeer"), std::vector<HWND>{first});
  // The refused window's procedure saw only WM_NCDESTROY.
  EXPECT_TRUE(MessagesTo(refused).size() == 1 && MessagesTo(refused)[0] == WM_NCDESTROY);
  DestroyWindow(first);
}

// Windows opened and closed by the thousand give back what they took: the
// handle table, the Z order, the owned lists and the destroyed windows shrink
// or stay bounded.
TEST_F(Core, ClosingManyWindowsGivesBackTheirHeap) {
  HWND owner = Top(u"owner");
  // Each popup is owned by owner and has one child. After the windows are destroyed, the logs are
  // swapped with empty vectors so their capacity is freed as well; clear would keep it, and the
  // test's own records would count as growth.
  auto openAndClose = [&](int count) {
    std::vector<HWND> opened;
    for (int i = 0; i < count; ++i) {
      opened.push_back(Top(u"popup", owner));
      Child(opened.back(), 1);
    }
    for (HWND h : opened) DestroyWindow(h);
    Pump();
    std::vector<Seen>().swap(Log());  // the test's own records
    decltype(Driver().calls)().swap(Driver().calls);
  };
  // 100 windows first, so allocations made only once happen before the measurement.
  openAndClose(100);  // what the first windows make once
  long long before = HeapInUse();
  openAndClose(20000);
  // 20000 windows must leave less than 64 KiB of growth.
  EXPECT_LT(HeapInUse() - before, 64 * 1024);
  DestroyWindow(owner);
}

TEST_F(Core, MonitorsComeFromTheDriversScreens) {
  auto saved = Driver().screens;
  // Each screen lists its monitor rectangle, its work area and whether it is primary; the second
  // screen is primary.
  Driver().screens = {{{0, 0, 800, 600}, {0, 0, 800, 570}, false}, {{800, 0, 2080, 1024}, {800, 0, 2080, 990}, true}};
  // The rectangle spans 700 to 1000: it overlaps the first screen by 100 pixels and the second by
  // 200, so the second one wins.
  RECT mostlyRight{700, 10, 1000, 110};
  HMONITOR right = MonitorFromRect(&mostlyRight, MONITOR_DEFAULTTONULL);
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  ASSERT_TRUE(GetMonitorInfoW(right, &mi));
  EXPECT_EQ(mi.rcMonitor.left, 800);
  EXPECT_EQ(mi.rcWork.bottom, 990);
  EXPECT_EQ(mi.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
  // No screen holds the point, so the primary, the second screen, is returned.
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTOPRIMARY), right);
  EXPECT_NE(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONULL), right);
  // The primary screen is 2080 - 800 = 1280 pixels wide.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);  // the primary screen's
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  RECT work;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  // The work area is the primary screen's.
  EXPECT_EQ(work.right, 2080);
  EXPECT_EQ(work.bottom, 990);
  // Restores the screens so later tests see the driver's own.
  Driver().screens = saved;
}

}  // namespace
