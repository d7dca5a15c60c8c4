// A driver without a window system, for the core's tests: it records what the
// core asks of it, and the test plays the window system (screens, timers that
// come due, input the user typed).
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/driver.h"

namespace coretest {

struct Call {
  std::string what;  // the driver method
  HWND window;
  bool operator==(const Call& o) const { return what == o.what && window == o.window; }
};

class TestDriver : public winapi::Driver {
 public:
  std::vector<Call> calls;
  std::vector<winapi::ScreenInfo> screens{{{0, 0, 1024, 768}, {0, 0, 1024, 740}, true}};
  std::map<std::uintptr_t, std::function<void()>> timers;
  std::map<std::uintptr_t, UINT> intervals;

  // The calls of one kind, oldest first.
  std::vector<HWND> CallsOf(const std::string& what) const;

  void Start() override {}
  void CreatePeer(winapi::Window* w) override;
  void ReleasePeer(winapi::Window* w) override;
  void DeleteReleasedPeers() override {}
  void SyncGeometry(winapi::Window* w) override { Record("SyncGeometry", w); }
  void SyncVisible(winapi::Window* w) override { Record("SyncVisible", w); }
  void SyncEnabled(winapi::Window* w) override { Record("SyncEnabled", w); }
  void SyncTitle(winapi::Window* w) override { Record("SyncTitle", w); }
  void SyncZOrder(winapi::Window* w) override { Record("SyncZOrder", w); }
  void SyncIcons(winapi::Window* w) override { Record("SyncIcons", w); }
  void SyncHints(winapi::Window* w) override { Record("SyncHints", w); }
  void RequestActivation(winapi::Window* w) override { Record("RequestActivation", w); }
  void Focus(winapi::Window* w) override { Record("Focus", w); }
  void Repaint(winapi::Window* w) override { Record("Repaint", w); }

  // Nothing comes from a window system that is not there: waiting would never end.
  void DeliverPostedEvents() override {}
  void ProcessEvents() override {}
  void WaitForEvents() override;

  std::uintptr_t StartTimer(UINT ms, std::function<void()> tick) override;
  void StopTimer(std::uintptr_t timer) override;
  void FireTimers();  // every running timer comes due once

  std::vector<winapi::ScreenInfo> Screens() override { return screens; }

  // A font whose letters are all 6 by 13 pixels.
  HFONT DialogFont(const std::u16string&, WORD, WORD, bool) override { return reinterpret_cast<HFONT>(0x70); }
  SIZE BaseUnits(HFONT) override { return SIZE{6, 13}; }
  SIZE TextExtent(HFONT, const std::u16string& text, int) override {  // one line: no test wraps
    return SIZE{static_cast<LONG>(6 * text.size()), 13};
  }

 private:
  void Record(const char* what, winapi::Window* w);
  std::uintptr_t nextTimer_ = 1;
};

TestDriver& Driver();  // the one the core tests link in

// Input as the window system reports it: a key typed with its text.
void TypeKey(HWND h, UINT vk, const std::u16string& text, bool shift = false);

}  // namespace coretest
