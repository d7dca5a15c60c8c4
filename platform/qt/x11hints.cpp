#include "qt/x11hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "qt/peer.h"

namespace winapi::qt {
namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
  std::free(r);
  return a;
}

}  // namespace

void PrepareMapping(Window* w) {
  QWidget* widget = WidgetOf(w);
  if (!widget || w->parent) return;
  widget->winId();
  if (QWidget* owner = WidgetOf(w->owner)) {
    owner->winId();
    widget->windowHandle()->setTransientParent(owner->windowHandle());
  }
  if (!(w->exStyle & WS_EX_TOOLWINDOW) || widget->isVisible()) return;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // no X server: nothing to tell
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  xcb_atom_t states[] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(widget->winId()), Atom(c, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, 2, states);
}

}  // namespace winapi::qt
