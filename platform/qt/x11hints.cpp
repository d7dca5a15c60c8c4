#include "qt/x11hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "qt/peer.h"

namespace winapi::qt {
namespace {

// Interning is a round trip to the X server; an atom's number never changes
// for the connection, so each is asked for once.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  static xcb_connection_t* connection = nullptr;
  static auto* known = new std::map<std::string, xcb_atom_t>;
  if (c != connection) {
    known->clear();
    connection = c;
  }
  auto it = known->find(name);
  if (it != known->end()) return it->second;
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
  std::free(r);
  if (a != XCB_ATOM_NONE) known->emplace(name, a);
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
  if (widget->isVisible()) return;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;  // no X server: nothing to tell
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  std::vector<xcb_atom_t> states;
  if (w->exStyle & WS_EX_TOOLWINDOW) {
    states.push_back(Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"));
    states.push_back(Atom(c, "_NET_WM_STATE_SKIP_PAGER"));
  }
  // An owned window shown while its owner is disabled (a modal dialog, a
  // message box) is modal for it.
  if (w->owner && (w->owner->style & WS_DISABLED)) states.push_back(Atom(c, "_NET_WM_STATE_MODAL"));
  xcb_window_t id = static_cast<xcb_window_t>(widget->winId());
  xcb_atom_t property = Atom(c, "_NET_WM_STATE");
  if (states.empty())
    xcb_delete_property(c, id, property);
  else
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

}  // namespace winapi::qt
