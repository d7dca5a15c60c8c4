/*
 * Builds and runs the edit's context menu: six actions in a fixed order, each enabled from
 * EditMenuState and carrying in its data the message that performs it, with separators after Undo
 * and Delete. exec blocks until the menu closes, and the chosen message goes back to the caller to
 * send to the edit.
 */
#include "controls/edit_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "controls/common.h"
#include "qt/input.h"
#include "qt/peer.h"

namespace winapi::controls {

UINT ShowEditMenu(Window* w, const EditMenuState& state, POINT at) {
  QWidget* peer = qt::WidgetOf(w);
  if (!peer) return 0;
  QMenu menu(peer);
  menu.setObjectName(QStringLiteral("EditMenu"));
  struct Item {
    const char* text;
    bool enabled;
    UINT message;
    bool separatorAfter;
  } items[] = {
      {"&Undo", state.undo, WM_UNDO, true},      {"Cu&t", state.cut, WM_CUT, false},
      {"&Copy", state.copy, WM_COPY, false},     {"&Paste", state.paste, WM_PASTE, false},
      {"&Delete", state.clear, WM_CLEAR, true},  {"Select &All", state.selectAll, EM_SETSEL, false},
  };
  for (const Item& item : items) {
    QAction* a = menu.addAction(QString::fromLatin1(item.text));
    a->setEnabled(item.enabled);
    a->setData(item.message);
    if (item.separatorAfter) menu.addSeparator();
  }
  QPoint where(at.x, at.y);
  // Opened from the keyboard, the menu drops at the bottom-left corner of the caret's rectangle,
  // mapped from the peer to screen coordinates.
  if (at.x == -1 && at.y == -1) where = peer->mapToGlobal(peer->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
  // The menu runs its own loop, as a menu does on Windows; its input is its own.
  qt::FilterAside aside;
  QAction* chosen = menu.exec(where);
  return chosen ? chosen->data().toUInt() : 0;
}

}  // namespace winapi::controls
