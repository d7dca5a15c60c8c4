// The standard context menu of an edit.
#pragma once

#include <windows.h>

#include "core/window.h"

namespace winapi::controls {

// Which commands the edit's state allows.
struct EditMenuState {
  bool undo = false, cut = false, copy = false, paste = false, clear = false, selectAll = false;
};

// Shows the menu at `at` (screen coordinates; x and y -1: at the caret) and
// waits for a choice. Returns the message that carries the chosen command to
// the edit (WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, or EM_SETSEL for
// "Select All"), or 0 when the menu was left without a choice.
UINT ShowEditMenu(Window* w, const EditMenuState& state, POINT at);

}  // namespace winapi::controls
