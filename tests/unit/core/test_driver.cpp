/*
 * Records what the core asks of its driver: each Sync, Focus and peer call appends the method's
 * name and the window's handle, and tests read these back with CallsOf. Timers sit in two maps
 * keyed by an id handed out here, and they run only when a test calls FireTimers. TypeKey posts
 * typed keys as input, and the painting and icon functions return nothing.
 */
#include "test_driver.h"

#include <gtest/gtest.h>

#include "core/queue.h"
#include "core/window.h"

namespace coretest {
namespace {

// Peers are only told apart: each window's is a distinct address.
char peers[1];

}  // namespace

TestDriver& Driver() {
  // Made on the first call and returned on every later one, so the core, reaching it through
  // LinkedDriver, and the tests share one call log.
  static auto* d = new TestDriver;
  return *d;
}

std::vector<HWND> TestDriver::CallsOf(const std::string& what) const {
  std::vector<HWND> v;
  for (const Call& c : calls)
    if (c.what == what) v.push_back(c.window);
  return v;
}

void TestDriver::Record(const char* what, winapi::Window* w) { calls.push_back(Call{what, w->handle}); }

void TestDriver::CreatePeer(winapi::Window* w) {
  w->peer = reinterpret_cast<winapi::Peer*>(peers);
  Record("CreatePeer", w);
}

void TestDriver::ReleasePeer(winapi::Window* w) {
  // Recorded only while a peer is set, so releasing the same window twice logs it once.
  if (w->peer) Record("ReleasePeer", w);
  w->peer = nullptr;
}

void TestDriver::WaitForEvents() { ADD_FAILURE() << "GetMessage waits with an empty queue"; }

std::uintptr_t TestDriver::StartTimer(UINT ms, std::function<void()> tick) {
  // Ids count up from 1 and are not reused, so a stopped timer's id never names a later one.
  std::uintptr_t id = nextTimer_++;
  timers[id] = std::move(tick);
  intervals[id] = ms;
  return id;
}

void TestDriver::StopTimer(std::uintptr_t timer) {
  timers.erase(timer);
  intervals.erase(timer);
}

void TestDriver::FireTimers() {
  // Iterates a copy, so a tick that stops or starts a timer cannot disturb the loop; the stored
  // interval plays no part in when a tick runs.
  auto running = timers;
  for (auto& [id, tick] : running) tick();
}

void TypeKey(HWND h, UINT vk, const std::u16string& text, bool shift) {
  auto token = std::make_shared<winapi::InputToken>();
  token->keyPress = true;
  token->text = text;
  token->knowsModifiers = true;
  token->shift = shift;
  winapi::PostInput(h, WM_KEYDOWN, vk, 1, token);
}

}  // namespace coretest

winapi::Driver* winapi::LinkedDriver() { return &coretest::Driver(); }

// The drawing functions belong to the driver's library; nothing draws here.
extern "C" {
HDC WINAPI BeginPaint(HWND, LPPAINTSTRUCT ps) {
  if (ps) *ps = PAINTSTRUCT{};
  return nullptr;
}
BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT*) { return TRUE; }
HBRUSH WINAPI GetSysColorBrush(int) { return nullptr; }
HICON WINAPI LoadIconW(HINSTANCE, LPCWSTR) { return nullptr; }
}
