// IsDialogMessage: the dialog meaning of Tab, Shift+Tab, arrows, Enter and Escape.
#include "core/state.h"
#include "core/text.h"
#include "dialog/dialog.h"

using namespace winapi;

namespace {

LRESULT DlgCode(HWND h, MSG* m) {
  // The key message goes along so that a control can answer per key; without a message, wParam is
  // 0.
  return h ? SendMessageW(h, WM_GETDLGCODE, m ? m->wParam : 0, reinterpret_cast<LPARAM>(m)) : 0;
}

void Command(HWND dlg, int id) {
  HWND ctl = GetDlgItem(dlg, id);
  // A disabled target beeps instead of getting WM_COMMAND; a missing control still sends, with a
  // null lParam.
  if (ctl && !IsWindowEnabled(ctl)) {
    MessageBeep(0);
    return;
  }
  SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(ctl));
}

void Dispatch(MSG* m) {
  TranslateMessage(m);
  DispatchMessageW(m);
}

}  // namespace

extern "C" {

BOOL WINAPI IsDialogMessageW(HWND dlg, LPMSG m) {
  Window* d = FromHandle(dlg);
  if (!d || !m) return FALSE;
  Window* target = FromHandle(m->hwnd);
  if (!target || (target != d && !IsDescendant(d, target))) return FALSE;

  if (m->message == WM_KEYDOWN) {
    HWND focus = GetFocus();
    Window* f = FromHandle(focus);
    // A focus outside this dialog counts as none, so the tab and group searches get no starting
    // control.
    if (f && f != d && !IsDescendant(d, f)) focus = nullptr;
    LRESULT code = DlgCode(m->hwnd, m);
    bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    switch (m->wParam) {
      case VK_TAB:
        // A control that wants Tab, or every message, gets the key dispatched to it instead.
        if (code & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) break;
        if (HWND next = GetNextDlgTabItem(dlg, focus, shift)) DialogSetFocus(dlg, next);
        return TRUE;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (code & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) break;
        // Left and Up search backward in the group, Right and Down forward; a radio button reached
        // this way is also clicked, once it is checked to still exist after the focus change.
        if (HWND next = GetNextDlgGroupItem(dlg, focus, m->wParam == VK_LEFT || m->wParam == VK_UP)) {
          LRESULT nc = DlgCode(next, nullptr);
          DialogSetFocus(dlg, next);
          if ((nc & DLGC_RADIOBUTTON) && IsWindow(next)) SendMessageW(next, BM_CLICK, 0, 0);
        }
        return TRUE;
      case VK_RETURN: {
        if (code & DLGC_WANTMESSAGE) break;
        LRESULT fc = DlgCode(focus, nullptr);
        // A focused, enabled push button is pressed itself; otherwise the dialog's default id is
        // used, or IDOK when DM_GETDEFID reports none.
        if (focus && (fc & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && IsWindowEnabled(focus)) {
          Command(dlg, GetDlgCtrlID(focus));
          return TRUE;
        }
        LRESULT def = SendMessageW(dlg, DM_GETDEFID, 0, 0);
        Command(dlg, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
        return TRUE;
      }
      case VK_ESCAPE:
      case VK_CANCEL:
        if (code & DLGC_WANTMESSAGE) break;
        Command(dlg, IDCANCEL);
        return TRUE;
      default:
        break;
    }
  }
  // Keys left unhandled, and every other message, are dispatched here, so any message aimed at
  // this dialog returns TRUE.
  Dispatch(m);
  return TRUE;
}

BOOL WINAPI IsDialogMessageA(HWND dlg, LPMSG m) {
  // GetMessageA gave the character in the code page; what is dispatched from
  // here goes to the window as DispatchMessageA would give it.
  if (m && (m->message == WM_CHAR || m->message == WM_SYSCHAR)) {
    MSG w = *m;
    // Only the character code is converted; the other fields are copied unchanged.
    w.wParam = AnsiToWide(static_cast<unsigned char>(m->wParam));
    return IsDialogMessageW(dlg, &w);
  }
  return IsDialogMessageW(dlg, m);
}

}  // extern "C"
