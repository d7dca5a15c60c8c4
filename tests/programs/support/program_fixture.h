// Driving a program's real dialog in-process, as a Windows test would: posted
// key messages go through the framework's message pump (and so through the
// dialog's PreTranslateMessage and IsDialogMessage); results are read back
// through the Windows API.
#pragma once

#include <windows.h>

#include <string>

namespace programs {

// Runs the framework's message pump until the queue is empty.
void Pump();

// Posts a key press and release to the focus window, with Shift or Ctrl held if asked.
void PressKey(UINT vk, bool shift = false, bool ctrl = false);
// Types text into the focus window, one WM_CHAR each.
void Type(const std::u16string& text);

// What a message box showed, read while its own modal loop runs.
struct SeenBox {
  int count = 0;
  std::u16string text;
  std::u16string title;
  HWND owner = nullptr;
  BOOL ownerEnabled = TRUE;  // while the box was up
  DWORD exStyle = 0;
  HICON icon = nullptr;
};
// Arms a timer that reads the next message box into `seen` and closes it with OK.
void CloseNextMessageBox(SeenBox* seen);

// A control's window rectangle in its dialog's client coordinates.
RECT RectInParent(HWND control);

std::u16string TextOf(HWND h);
std::u16string ClassOf(HWND h);

}  // namespace programs
