// What the window manager reads when a top-level window is mapped.
#pragma once

#include "core/window.h"

namespace winapi::qt {

// The owner as transient parent, a tool window's skip-taskbar and skip-pager
// states and the modal state of a window whose owner is disabled, which must
// be on the window before each mapping (window managers drop them when a
// window is withdrawn).
void PrepareMapping(Window* w);

}  // namespace winapi::qt
