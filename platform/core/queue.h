// The thread's message queue: posted messages, user input, timers and quit.
#pragma once

#include <windows.h>

#include <memory>

#include "core/driver.h"

namespace winapi {

// Queues user input that the driver reported; its token travels with the
// message so that a control's default processing can hand it back to its peer.
void PostInput(HWND h, UINT msg, WPARAM wp, LPARAM lp, std::shared_ptr<InputToken> token);

// The token of the message that DispatchMessage is delivering to this window
// right now, if that message is `msg`.
InputToken* CurrentInputEvent(HWND h, UINT msg);

void KillTimersOf(HWND h);

}  // namespace winapi
