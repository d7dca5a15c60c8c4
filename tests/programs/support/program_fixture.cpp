/*
 * Drives the focus window with posted key and character messages, each followed by a run of the
 * framework's pump so they pass through its message translation, and reads controls and message
 * boxes back through the Windows API. CloseNextMessageBox must be called before the code that
 * shows a box: it arms a thread timer whose callback, firing inside the box's own modal loop,
 * fills the SeenBox once and posts OK to close it.
 */
#include "program_fixture.h"

#include <afxwin.h>

namespace programs {

void Pump() {
  MSG m;
  CWinThread* thread = AfxGetThread();
  // The 10000 cap ends the loop if messages keep arriving; a WM_QUIT is taken off the queue rather
  // than handed to PumpMessage.
  for (int i = 0; i < 10000 && PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE); ++i) {
    if (m.message == WM_QUIT) {
      PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
      continue;
    }
    thread->PumpMessage();
  }
}

void PressKey(UINT vk, bool shift, bool ctrl) {
  HWND f = GetFocus();
  if (shift) PostMessageW(f, WM_KEYDOWN, VK_SHIFT, 0);
  if (ctrl) PostMessageW(f, WM_KEYDOWN, VK_CONTROL, 0);
  PostMessageW(f, WM_KEYDOWN, vk, 1);
  // The key-up lParam sets the repeat count to 1 with the previous-state and transition bits, as a
  // real release would.
  PostMessageW(f, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
  if (ctrl) PostMessageW(f, WM_KEYUP, VK_CONTROL, static_cast<LPARAM>(0xC0000001u));
  if (shift) PostMessageW(f, WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(0xC0000001u));
  Pump();
}

void Type(const std::u16string& text) {
  for (char16_t c : text) {
    PostMessageW(GetFocus(), WM_CHAR, c, 1);
    Pump();
  }
}

namespace {

SeenBox* watched = nullptr;

void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = GetActiveWindow();
  if (!box || !GetDlgItem(box, 0xFFFF) || !watched) return;  // not shown yet
  // The timer is killed and `watched` cleared before reading, so one arming reads and closes
  // exactly one box.
  KillTimer(nullptr, id);
  SeenBox* seen = watched;
  watched = nullptr;
  ++seen->count;
  seen->text = TextOf(GetDlgItem(box, 0xFFFF));
  seen->title = TextOf(box);
  seen->owner = GetWindow(box, GW_OWNER);
  seen->ownerEnabled = IsWindowEnabled(seen->owner);
  seen->exStyle = static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE));
  seen->icon = reinterpret_cast<HICON>(SendDlgItemMessageW(box, 20, STM_GETICON, 0, 0));
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

void CloseNextMessageBox(SeenBox* seen) {
  watched = seen;
  SetTimer(nullptr, 0, 20, ReadAndClose);
}

RECT RectInParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::u16string TextOf(HWND h) {
  int n = GetWindowTextLengthW(h);
  // One extra character makes room for the terminator GetWindowTextW writes, which resize then
  // trims; an empty text gives n 0 and an empty string.
  std::u16string s(static_cast<size_t>(n) + 1, u'\0');
  GetWindowTextW(h, s.data(), n + 1);
  s.resize(static_cast<size_t>(n));
  return s;
}

std::u16string ClassOf(HWND h) {
  char16_t buf[64] = {};
  GetClassNameW(h, buf, 64);
  return buf;
}

}  // namespace programs
