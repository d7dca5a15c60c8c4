// Input: Qt events become Windows messages in the queue, and a control's
// default processing hands them back to its peer.
#pragma once

#include "core/window.h"

class QObject;
class QEvent;

namespace winapi::qt {

// Installs the application-wide filter that turns the peers' input into messages.
void InstallInputFilter();

// The default processing of an input message (keys, characters, mouse) for a
// control: delivers the Qt event attached to the message being dispatched to the
// widget it was meant for, or, for a message that came without one (posted or
// sent by a program), an equivalent event made from the message. Text comes
// with WM_CHAR, not with WM_KEYDOWN. Returns whether an event was delivered.
bool DefaultInput(Window* w, UINT msg, WPARAM wp, LPARAM lp);

// Runs `deliver` with the input filter standing aside, for events the platform
// itself sends to a peer.
void WithoutFilter(void (*deliver)(void*), void* ctx);

}  // namespace winapi::qt
