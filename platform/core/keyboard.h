// The keyboard state as the thread has read it from its queue.
#pragma once

#include <windows.h>

class QEvent;

namespace winapi {

// Called for each input message as it is read: keeps GetKeyState in step.
void UpdateKeyState(const MSG& m, const QEvent* event);
// The character TranslateMessage makes of a key without a Qt event (0: none).
char16_t CharFromVirtualKey(UINT vk);

}  // namespace winapi
