// The driver: the one way from the platform's core to the window system.
// The core decides everything Windows decides (handles, classes, the queue,
// focus, activation, Z order); the driver shows those decisions on a window
// system and reports the user's input back as messages. The build links one
// driver (the Qt one); the core's tests link one of their own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace winapi {

struct Window;

// A window's stand-in on the window system. Only the driver knows what it is.
struct Peer;

// User input as the window system reported it, queued with its message. The
// driver makes it, and gets it back when the message is dispatched (see
// CurrentInputEvent in core/queue.h) to hand it to the peer; the core reads
// only these facts.
struct InputToken {
  virtual ~InputToken() = default;
  bool keyPress = false;  // a key going down: `text` is what it types
  std::u16string text;
  bool knowsModifiers = false;  // the modifiers held when it happened, also those pressed elsewhere
  bool shift = false;
  bool control = false;
  bool alt = false;
};

struct ScreenInfo {
  RECT geometry;
  RECT workArea;
  bool primary;
};

class Driver {
 public:
  virtual ~Driver() = default;

  // Once, before any other call: registers the driver's own window classes
  // (the controls).
  virtual void Start() = 0;

  // Peers. CreatePeer gives a new window (its class, styles, rectangle and
  // text set) its peer; the Sync calls show what the core changed.
  virtual void CreatePeer(Window* w) = 0;
  virtual void ReleasePeer(Window* w) = 0;  // hides and detaches it now
  virtual void DeleteReleasedPeers() = 0;   // called while no window procedure runs
  virtual void SyncGeometry(Window* w) = 0;
  virtual void SyncVisible(Window* w) = 0;
  virtual void SyncEnabled(Window* w) = 0;
  virtual void SyncTitle(Window* w) = 0;
  virtual void SyncZOrder(Window* w) = 0;  // w's place among its siblings
  virtual void SyncIcons(Window* w) = 0;
  virtual void SyncHints(Window* w) = 0;   // what the window manager reads from the styles
  virtual void RequestActivation(Window* w) = 0;
  virtual void Focus(Window* w) = 0;
  virtual void Repaint(Window* w) = 0;

  // The window system's events: those already posted, those available, or
  // wait until there are some.
  virtual void DeliverPostedEvents() = 0;
  virtual void ProcessEvents() = 0;
  virtual void WaitForEvents() = 0;

  // `tick` runs every `ms` milliseconds until the timer is stopped.
  virtual std::uintptr_t StartTimer(UINT ms, std::function<void()> tick) = 0;
  virtual void StopTimer(std::uintptr_t timer) = 0;

  virtual std::vector<ScreenInfo> Screens() = 0;

  // Fonts in pixels at 96 dots per inch. Equal requests share one handle;
  // handles live as long as the process.
  virtual HFONT DialogFont(const std::u16string& face, WORD points, WORD weight, bool italic) = 0;
  // Dialog base units, the Windows way: cx from the average width of the 52
  // Latin letters, cy the character height.
  virtual SIZE BaseUnits(HFONT font) = 0;
  // The size of `text` drawn in `font`; lines wrap at word breaks to fit
  // `wrapWidth` pixels, when it is above 0.
  virtual SIZE TextExtent(HFONT font, const std::u16string& text, int wrapWidth) = 0;
};

// The driver in use; the first call starts it and registers the core's own
// classes.
Driver& TheDriver();
// The driver that the build links in, defined by the driver's library (or by
// the core's tests, which link no other).
Driver* LinkedDriver();

}  // namespace winapi
