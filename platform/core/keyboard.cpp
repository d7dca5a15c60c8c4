/*
 * Keeps the thread's key table as input messages are read, answers GetKeyState from it and gives
 * TranslateMessage characters for keys. Each entry holds 0x80 while the key is down and 0x01 as
 * its toggle, so a key-down that repeats while the key is held leaves the toggle alone.
 */
#include "core/keyboard.h"

#include "core/driver.h"
#include "core/state.h"

namespace winapi {
namespace {

void Set(int vk, bool down) {
  BYTE& k = S().keys[vk & 0xFF];
  if (down) {
    if (!(k & 0x80)) k ^= 0x01;  // toggled on each new press
    k |= 0x80;
  } else {
    k &= static_cast<BYTE>(~0x80);
  }
}

bool Down(int vk) { return (S().keys[vk] & 0x80) != 0; }

}  // namespace

void UpdateKeyState(const MSG& m, const InputToken* token) {
  switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
      int vk = static_cast<int>(m.wParam & 0xFF);
      Set(vk, down);
      // The generic modifier also moves its left-hand key, so VK_LSHIFT follows VK_SHIFT.
      if (vk == VK_SHIFT) Set(VK_LSHIFT, down);
      if (vk == VK_CONTROL) Set(VK_LCONTROL, down);
      if (vk == VK_MENU) Set(VK_LMENU, down);
      break;
    }
    case WM_LBUTTONDOWN:
      Set(VK_LBUTTON, true);
      break;
    case WM_LBUTTONUP:
      Set(VK_LBUTTON, false);
      break;
    default:
      break;
  }
  // Real input knows the modifiers, also those pressed before the window had the focus.
  if (token && token->knowsModifiers) {
    auto sync = [](int vk, bool on) {
      if (on != Down(vk)) Set(vk, on);
    };
    // A key message about a modifier has just set that modifier, so the token does not override
    // it.
    int vk = static_cast<int>(m.wParam & 0xFF);
    if (vk != VK_SHIFT) sync(VK_SHIFT, token->shift);
    if (vk != VK_CONTROL) sync(VK_CONTROL, token->control);
    if (vk != VK_MENU) sync(VK_MENU, token->alt);
  }
}

char16_t CharFromVirtualKey(UINT vk) {
  bool shift = Down(VK_SHIFT);
  bool ctrl = Down(VK_CONTROL);
  if (vk >= 'A' && vk <= 'Z') {
    // Control gives the control code, Ctrl+A 1 through Ctrl+Z 26; otherwise Shift and Caps Lock
    // cancel out, so 'A' with both gives 'a' (vk + 32).
    if (ctrl) return char16_t(vk - 'A' + 1);
    bool caps = (S().keys[VK_CAPITAL] & 0x01) != 0;
    return (shift != caps) ? char16_t(vk) : char16_t(vk + 32);
  }
  // Shifted digits fall through to the switch and give 0.
  if (vk >= '0' && vk <= '9' && !shift) return char16_t(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return char16_t(u'0' + (vk - VK_NUMPAD0));
  switch (vk) {
    case VK_SPACE:
      return u' ';
    case VK_RETURN:
      return u'\r';
    case VK_ESCAPE:
      return 0x1B;
    case VK_BACK:
      return 0x08;
    case VK_TAB:
      return u'\t';
    case VK_CANCEL:
      return ctrl ? 0x03 : 0;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
      return shift && vk == VK_OEM_MINUS ? u'_' : u'-';
    case VK_OEM_PERIOD:
    case VK_DECIMAL:
      return u'.';
    case VK_OEM_COMMA:
      return u',';
    default:
      return 0;
  }
}

}  // namespace winapi

using namespace winapi;

extern "C" {

SHORT WINAPI GetKeyState(int vk) {
  BYTE k = S().keys[vk & 0xFF];
  // Down maps to 0x8000 and the toggle to bit 0.
  return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT WINAPI GetAsyncKeyState(int vk) { return static_cast<SHORT>(GetKeyState(vk) & 0x8000); }

}  // extern "C"
