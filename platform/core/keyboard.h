// The keyboard state as the thread has read it from its queue.
#pragma once

#include <windows.h>

namespace winapi {

struct InputToken;

// Called for each input message as it is read: keeps GetKeyState in step.
void UpdateKeyState(const MSG& m, const InputToken* token);
// The character TranslateMessage makes of a key the driver did not report (0: none).
char16_t CharFromVirtualKey(UINT vk);

}  // namespace winapi
