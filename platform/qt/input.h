// Input: Qt events become Windows messages in the queue (input.cpp), and a
// control's default processing hands them back to its peer (redeliver.cpp).
#pragma once

#include <QEvent>
#include <QPointer>

#include <memory>

#include "core/driver.h"
#include "core/window.h"

namespace winapi::qt {

// Installs the application-wide filter that turns the peers' input into messages.
void InstallInputFilter();

// A Qt event queued with its message: a copy of the event, and the widget it
// was going to when the filter took it.
struct QueuedEvent : InputToken {
  QueuedEvent(const QEvent* e, QObject* receiver);
  std::unique_ptr<QEvent> event;
  QPointer<QObject> receiver;
};

// The default processing of an input message (keys, characters, mouse) for a
// control: delivers the Qt event queued with the message being dispatched to
// the widget it was meant for, or, for a message that came without one (posted
// or sent by a program), an equivalent event made from the message. Text comes
// with WM_CHAR, not with WM_KEYDOWN. Returns whether an event was delivered.
bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp);

// While one lives, the input filter stands aside: for events the platform
// itself sends to a peer.
class FilterAside {
 public:
  FilterAside();
  ~FilterAside();
  FilterAside(const FilterAside&) = delete;
  FilterAside& operator=(const FilterAside&) = delete;
};

// Sends `e` to `receiver` (if any) with the filter standing aside.
void Deliver(QObject* receiver, QEvent* e);

// The modifiers that the thread's key state holds down.
Qt::KeyboardModifiers HeldModifiers();

}  // namespace winapi::qt
