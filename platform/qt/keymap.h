// Virtual-key codes and Qt keys.
#pragma once

#include <windows.h>

namespace winapi::qt {

UINT VirtualKeyFromQt(int qtKey, bool keypad);
int QtKeyFromVirtualKey(UINT vk);

}  // namespace winapi::qt
