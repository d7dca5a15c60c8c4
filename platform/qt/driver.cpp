// The Qt driver: the core's driver interface on Qt 6 Widgets.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <map>

#include "controls/controls.h"
#include "core/driver.h"
#include "core/window.h"
#include "qt/fonts.h"
#include "qt/peer.h"

namespace winapi::qt {
namespace {

// Keyed by the class's procedure: the procedure decides what a window is, so a
// class registered with a control's procedure (a superclass) makes that
// control's widget.
std::map<WNDPROC, WidgetFactory>& Factories() {
  // Allocated and never freed, so the map stays usable while static objects are destroyed at exit;
  // RegisterSystemClass fills it.
  static auto* m = new std::map<WNDPROC, WidgetFactory>;
  return *m;
}

// The right and bottom edges are exclusive, as in a Windows RECT: left 10 and width 100 give right
// 110, where QRect::right() would say 109.
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

class QtDriver : public Driver {
 public:
  void Start() override { controls::RegisterControlClasses(); }

  // The parent's widget is looked up first so that the new widget is made inside it. The class
  // procedure's factory builds the widget; a generic widget is used when there is no factory or
  // the factory returns null. After attaching, the window's geometry, title and hints are copied
  // onto the widget.
  void CreatePeer(Window* w) override {
    EnsureApplication();
    QWidget* parentWidget = WidgetOf(w->parent);
    WidgetFactory factory = FactoryOf(w->cls);
    QWidget* widget = factory ? factory(w, parentWidget) : nullptr;
    if (!widget) widget = CreateGenericWidget(w, parentWidget);
    AttachWidget(w, widget);
    qt::SyncGeometry(w);
    qt::SyncTitle(w);
    qt::SyncHints(w);
  }
  void ReleasePeer(Window* w) override { ReleaseWidget(w); }
  void DeleteReleasedPeers() override { DeleteReleasedWidgets(); }
  void SyncGeometry(Window* w) override { qt::SyncGeometry(w); }
  void SyncVisible(Window* w) override { qt::SyncVisible(w); }
  void SyncEnabled(Window* w) override { qt::SyncEnabled(w); }
  void SyncTitle(Window* w) override { qt::SyncTitle(w); }
  void SyncZOrder(Window* w) override { qt::SyncZOrder(w); }
  void SyncIcons(Window* w) override { qt::SyncIcons(w); }
  void SyncHints(Window* w) override { qt::SyncHints(w); }
  void RequestActivation(Window* w) override { qt::RequestActivation(w); }
  void Focus(Window* w) override { FocusWidget(w); }
  void Repaint(Window* w) override { qt::Repaint(w); }

  // Sends only events already posted to Qt; it does not read new input from the window system.
  void DeliverPostedEvents() override {
    EnsureApplication();
    QCoreApplication::sendPostedEvents();
  }
  void ProcessEvents() override {
    EnsureApplication();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // Blocks until at least one event arrives, then processes what is pending.
  void WaitForEvents() override {
    EnsureApplication();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  // The QTimer's address is the timer id. The timer has no parent, so it lives until StopTimer
  // deletes it, which also stops it and drops the connection to `tick`.
  std::uintptr_t StartTimer(UINT ms, std::function<void()> tick) override {
    EnsureApplication();
    auto* t = new QTimer;
    t->setInterval(static_cast<int>(ms));
    QObject::connect(t, &QTimer::timeout, std::move(tick));
    t->start();
    return reinterpret_cast<std::uintptr_t>(t);
  }
  // `timer` must be a value StartTimer returned that has not been stopped yet.
  void StopTimer(std::uintptr_t timer) override { delete reinterpret_cast<QTimer*>(timer); }

  // Screens come in QGuiApplication's order, and only the primary screen carries the flag.
  std::vector<ScreenInfo> Screens() override {
    EnsureApplication();
    std::vector<ScreenInfo> v;
    for (QScreen* s : QGuiApplication::screens())
      v.push_back(ScreenInfo{ToRect(s->geometry()), ToRect(s->availableGeometry()), s == QGuiApplication::primaryScreen()});
    return v;
  }

  HFONT DialogFont(const std::u16string& face, WORD points, WORD weight, bool italic) override {
    return CreateDialogFont(face, points, weight, italic);
  }
  SIZE BaseUnits(HFONT font) override {
    int cx, cy;
    FontBaseUnits(font, &cx, &cy);
    return SIZE{cx, cy};
  }
  SIZE TextExtent(HFONT font, const std::u16string& text, int wrapWidth) override {
    int cx, cy;
    qt::TextExtent(font, text, wrapWidth, &cx, &cy);
    return SIZE{cx, cy};
  }
};

}  // namespace

// Returns null when no factory is registered for the class's procedure; CreatePeer then makes a
// generic widget.
WidgetFactory FactoryOf(const WindowClass* cls) {
  auto it = Factories().find(cls->proc);
  return it == Factories().end() ? nullptr : it->second;
}

}  // namespace winapi::qt

// The factory is keyed by the registered class's procedure. A later registration with the same
// procedure replaces the factory, and a null factory leaves any existing entry as it is.
winapi::WindowClass* winapi::RegisterSystemClass(const char16_t* name, WNDPROC proc, int wndExtra,
                                                 WidgetFactory factory, const ClassTextMessages& textMessages) {
  WindowClass* c = RegisterPlatformClass(name, proc, wndExtra, textMessages);
  if (factory) qt::Factories()[c->proc] = factory;
  return c;
}

// One driver for the process, created on first use and never freed.
winapi::Driver* winapi::LinkedDriver() {
  static auto* d = new qt::QtDriver;
  return d;
}
