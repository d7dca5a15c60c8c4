// The generic Qt peers of windows, and keeping every peer in step with its window.
#include "qt/peer.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/hashroom.h"
#include "core/queue.h"
#include "core/resources.h"
#include "core/state.h"
#include "qt/accessibility.h"
#include "qt/icons.h"
#include "qt/input.h"
#include "qt/paint.h"
#include "qt/stacking.h"
#include "qt/x11hints.h"

namespace winapi::qt {
namespace {

// The window each peer stands for. A table of our own rather than a property
// on the widget: a dynamic property costs every widget a block of Qt's.
std::unordered_map<const QObject*, HWND>& Peers() {
  static auto* peers = new std::unordered_map<const QObject*, HWND>;
  return *peers;
}

std::vector<QPointer<QWidget>>& Released() {
  static auto* v = new std::vector<QPointer<QWidget>>;
  return *v;
}

// The style follows the manifest, as on Windows: version 6 of the common
// controls draws themed controls, the classic look otherwise.
QString StyleForManifest() {
  const Resource* m = FindMainResource(24, 1);
  if (m) {
    QByteArray xml(reinterpret_cast<const char*>(m->data), static_cast<qsizetype>(m->size));
    if (xml.contains("Microsoft.Windows.Common-Controls") && xml.contains("version=\"6.")) return QStringLiteral("Fusion");
  }
  return QStringLiteral("Windows");
}

// A window of the platform's own classes or of a program's class: Qt paints it,
// and its procedure paints into it through WM_PAINT.
class GenericWidget : public QWidget {
 public:
  GenericWidget(HWND h, QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f), hwnd_(h) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
  }

  // A hidden top-level window keeps no surface: its native window goes, and
  // Qt makes it again, with a new surface, when the window is shown.
  void DropSurface() {
    if (isWindow() && testAttribute(Qt::WA_WState_Created)) destroy();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    Window* w = FromHandle(hwnd_);
    if (!w) return;
    QPainter p(this);
    PaintScope scope(hwnd_, &p);
    SendW(w, WM_PAINT, 0, 0);
  }
  void moveEvent(QMoveEvent* e) override {
    // The window manager moved a top-level window: keep its rectangle.
    Window* w = FromHandle(hwnd_);
    if (!w || w->parent || !isWindow()) return;
    RECT c = ClientRectInWindow(w);
    LONG x = e->pos().x() - c.left, y = e->pos().y() - c.top;
    if (x == w->rect.left && y == w->rect.top) return;
    LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    w->rect = RECT{x, y, x + width, y + height};
  }
  void closeEvent(QCloseEvent* e) override {
    // The window manager's close request goes through the queue as the
    // system menu's Close command; the program decides.
    e->ignore();
    if (FromHandle(hwnd_)) PostInput(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0, nullptr);
  }

 private:
  HWND hwnd_;
};

}  // namespace

void EnsureApplication() {
  if (QApplication::instance()) return;
  // The program's own name: the window manager and the accessibility bus show it.
  static int argc = 1;
  static std::string name = [] {
    QString p = QString::fromStdU16String(ExecutablePath());
    return p.isEmpty() ? std::string("program") : p.section(QLatin1Char('/'), -1).toStdString();
  }();
  static char* argv[] = {name.data(), nullptr};
  QApplication::setDesktopSettingsAware(false);
  auto* app = new QApplication(argc, argv);
  app->setQuitOnLastWindowClosed(false);
  if (QStyle* s = QStyleFactory::create(StyleForManifest())) QApplication::setStyle(s);
  InstallInputFilter();
  InstallAccessibility();
}

QWidget* CreateGenericWidget(Window* w, QWidget* parentWidget) {
  if (w->parent) return new GenericWidget(w->handle, parentWidget, Qt::Widget);
  // The owner becomes the transient parent when the window is mapped, not the
  // Qt parent: Qt disables a child window with its parent, Windows does not
  // disable an owned window with its owner.
  return new GenericWidget(w->handle, nullptr, Qt::Window);
}

QWidget* WidgetOf(const Window* w) { return w ? static_cast<QWidget*>(static_cast<void*>(w->peer)) : nullptr; }

void AttachWidget(Window* w, QWidget* widget) {
  w->peer = static_cast<Peer*>(static_cast<void*>(widget));
  Peers()[widget] = w->handle;
  widget->setAttribute(Qt::WA_DeleteOnClose, false);
  if (w->parent) widget->setVisible(false);
  if (!(w->style & WS_CHILD) && !widget->isWindow()) widget->setWindowFlags(Qt::Window);
  widget->setFont(FontOf(nullptr));
}

Window* WindowOfWidget(const QWidget* widget) {
  const auto& peers = Peers();
  for (const QObject* o = widget; o; o = o->parent()) {
    auto it = peers.find(o);
    if (it == peers.end()) continue;
    // A widget's entry goes with its release; the check keeps an address
    // that Qt reuses from naming a window that is not its own.
    Window* w = FromHandle(it->second);
    return w && w->peer == static_cast<const void*>(o) ? w : nullptr;
  }
  return nullptr;
}

// A top-level window's surface is held whole by the window system (and, on
// the offscreen platform, in this process), width x height x 4 bytes. A
// window may be far larger than any screen (a template with a huge font or
// size asks for hundreds of gigabytes), so its peer is kept within the
// desktop's extent each way, and never less than 4096 px, for desktops
// smaller than a window a program may rightly ask for. The window keeps the
// size it was given; what lies beyond the peer is not drawn.
namespace {
QSize LargestSurface() {
  constexpr int kAtLeast = 4096;
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize desktop = screen ? screen->virtualSize() : QSize();
  return desktop.expandedTo(QSize(kAtLeast, kAtLeast));
}
}  // namespace

void SyncGeometry(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget) return;
  if (w->parent) {
    widget->setGeometry(w->rect.left, w->rect.top, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
    StackAfterGeometry(w);
    return;
  }
  RECT c = ClientRectInWindow(w);
  QRect r(w->rect.left + c.left, w->rect.top + c.top, c.right - c.left, c.bottom - c.top);
  r.setSize(r.size().boundedTo(LargestSurface()));
  if (!(w->style & WS_THICKFRAME)) widget->setFixedSize(r.size());
  widget->setGeometry(r);
}

void SyncVisible(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget) return;
  bool show = (w->style & WS_VISIBLE) != 0;
  if (show && !w->parent) PrepareMapping(w);
  widget->setVisible(show);
  // A window that owns others keeps its native window: they stay tied to it.
  if (!show && !w->parent && !w->owned.front())
    if (auto* generic = dynamic_cast<GenericWidget*>(widget)) generic->DropSurface();
  if (show && !w->parent && S().active == w->handle) RequestActivation(w);
}

void SyncEnabled(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget) return;
  if (w->parent) {
    widget->setEnabled(!(w->style & WS_DISABLED));
    return;
  }
  // Qt would draw every control of a disabled window disabled; on Windows
  // only a control that is itself disabled looks so. A disabled top-level
  // window stays enabled for Qt: the input filter keeps its input away, and
  // its accessible state says that it is disabled.
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent e(widget, changed);
  QAccessible::updateAccessibility(&e);
}

void SyncTitle(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (widget && !w->parent) widget->setWindowTitle(QString::fromUtf16(w->text.c_str()));
}

void SyncZOrder(Window* w) {
  if (WidgetOf(w)) StackAfterZOrder(w);
}

void SyncIcons(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (widget && !w->parent) widget->setWindowIcon(CombinedIcon(w->iconBig, w->iconSmall));
}

void SyncHints(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget || w->parent) return;
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
  if ((w->style & WS_CAPTION) == WS_CAPTION) f |= Qt::WindowTitleHint;
  if (w->exStyle & WS_EX_TOOLWINDOW) {
    f = (f & ~Qt::Window) | Qt::Tool;
  } else if (w->owner) {
    f = (f & ~Qt::Window) | Qt::Dialog;  // the window manager keeps it above its owner
  }
  if (!(w->exStyle & WS_EX_TOOLWINDOW) && (w->style & WS_SYSMENU)) {
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w->style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
    if (w->style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
  }
  if (!(w->style & WS_CAPTION) && !(w->style & WS_BORDER)) f |= Qt::FramelessWindowHint;
  if (w->exStyle & WS_EX_TOPMOST) f |= Qt::WindowStaysOnTopHint;
  bool visible = widget->isVisible();
  if (widget->windowFlags() != f) {
    widget->setWindowFlags(f);
    // New flags make Qt take the position for the frame's; the platform's
    // rectangle places the client area inside the window manager's frame.
    SyncGeometry(w);
    if (visible) widget->show();
  }
}

namespace {
HWND pendingActivation = nullptr;  // asked of the window manager, not yet seen
QElapsedTimer pendingSince;
bool reflecting = false;
}  // namespace

namespace {
// The topmost visible and enabled window that `owner` owns.
HWND EnabledOwnedWindow(HWND owner) {
  struct Search {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        if (GetWindow(h, GW_OWNER) != s->owner || !IsWindowVisible(h) || !IsWindowEnabled(h)) return TRUE;
        s->found = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
}  // namespace

void RequestActivation(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (reflecting || !widget || w->parent || !widget->isVisible()) return;
  pendingActivation = w->handle;
  pendingSince.start();
  widget->raise();
  widget->activateWindow();
}

void ReflectActivation(Window* top) {
  HWND h = top->handle;
  if (pendingActivation && pendingActivation != h && IsWindowVisible(pendingActivation) &&
      pendingSince.elapsed() < 1000)
    return;
  pendingActivation = nullptr;
  if (!IsWindowEnabled(h)) {
    // The window manager activated a disabled window, as a click on the
    // owner of a modal dialog does: as on Windows, the window it owns that
    // takes the input comes forward instead.
    if (Window* popup = FromHandle(EnabledOwnedWindow(h))) RequestActivation(popup);
    return;
  }
  if (GetActiveWindow() == h) return;
  reflecting = true;
  SetActiveWindow(h);
  reflecting = false;
}

void FocusWidget(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget) return;
  QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
  FilterAside aside;
  target->setFocus(Qt::OtherFocusReason);
}

void Repaint(Window* w) {
  if (QWidget* widget = WidgetOf(w)) widget->update();
}

void ReleaseWidget(Window* w) {
  QWidget* widget = WidgetOf(w);
  w->peer = nullptr;
  if (!widget) return;
  ForgetStacking(w);
  Peers().erase(widget);
  GiveBackRoom(Peers());
  widget->hide();
  Released().push_back(widget);
}

void DeleteReleasedWidgets() {
  auto list = std::move(Released());
  Released().clear();
  // A widget goes with its nearest released ancestor, if it has one: only the
  // others are deleted here, the newest first. QPointer tells which are gone.
  std::unordered_set<const QWidget*> released;
  for (const auto& widget : list)
    if (widget) released.insert(widget.data());
  std::vector<QPointer<QWidget>> outermost;
  for (const auto& widget : list) {
    if (!widget) continue;
    const QWidget* a = widget->parentWidget();
    while (a && !released.count(a)) a = a->parentWidget();
    if (!a) outermost.push_back(widget);
  }
  if (outermost.empty()) return;
  // Deleting a widget searches Qt's whole queue of posted events for its own:
  // deliver the queue first, so that many deletions do not search it each.
  QCoreApplication::sendPostedEvents();
  for (auto it = outermost.rbegin(); it != outermost.rend(); ++it) delete it->data();
}

}  // namespace winapi::qt
