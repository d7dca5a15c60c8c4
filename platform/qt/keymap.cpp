/*
 * Translates between Qt key codes and Windows virtual keys in both directions. Contiguous ranges
 * (letters, digits, function keys) are mapped arithmetically, the rest by a shared table, and
 * either direction returns 0 for a key it does not know. The reverse direction takes the first
 * table entry with a matching virtual key, so VK_TAB gives Key_Tab, VK_RETURN gives Key_Return,
 * VK_MENU gives Key_Alt and VK_OEM_PLUS gives Key_Plus.
 */
#include "qt/keymap.h"

#include <Qt>

namespace winapi::qt {
namespace {

// Several Qt keys share one virtual key, so the order of entries decides what QtKeyFromVirtualKey
// returns.
const struct {
  int qt;
  UINT vk;
} kKeys[] = {
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Home, VK_HOME},       {Qt::Key_End, VK_END},         {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},        {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_Meta, VK_LWIN},       {Qt::Key_Menu, VK_APPS},
    {Qt::Key_Cancel, VK_CANCEL},   {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Plus, VK_OEM_PLUS},   {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Slash, VK_OEM_2},     {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_Percent, '5'},        {Qt::Key_Help, VK_HELP},
};

}  // namespace

UINT VirtualKeyFromQt(int key, bool keypad) {
  // Qt letter codes are uppercase and contiguous, so Key_C gives 'C'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
  // The keypad flag picks the numpad keys: Key_7 with it gives VK_NUMPAD7, without it '7'.
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return keypad ? static_cast<UINT>(VK_NUMPAD0 + (key - Qt::Key_0)) : static_cast<UINT>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<UINT>(VK_F1 + (key - Qt::Key_F1));
  // Checked before the table, so every code from 0xC0 to 0xFF becomes VK_OEM_3.
  if (key >= 0xC0 && key <= 0xFF) return VK_OEM_3;  // Latin-1 letters of other layouts
  for (const auto& k : kKeys)
    if (k.qt == key) return k.vk;
  return 0;
}

int QtKeyFromVirtualKey(UINT vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
  // This range catches '5' before the table, so '5' gives Key_5 and never Key_Percent.
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
  // Numpad digits map back to plain digit keys; the keypad flag is lost.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
  // Only F1 to F12 are mapped here; higher function keys fall through to the table, which has
  // none, and give 0.
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  for (const auto& k : kKeys)
    if (k.vk == vk) return k.qt;
  return 0;
}

}  // namespace winapi::qt
