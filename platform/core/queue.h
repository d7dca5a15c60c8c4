// The thread's message queue: posted messages, user input, timers and quit.
#pragma once

#include <windows.h>

#include <memory>

class QEvent;

namespace winapi {

// Queues user input that came as a Qt event; the event travels with the
// message so that a control's default processing can hand it back to its peer.
void PostInput(HWND h, UINT msg, WPARAM wp, LPARAM lp, std::shared_ptr<QEvent> event);

// The Qt event attached to the message that DispatchMessage is delivering to
// this window right now, if that message is `msg`.
QEvent* CurrentInputEvent(HWND h, UINT msg);

void KillTimersOf(HWND h);

}  // namespace winapi
