// The dialog class and its default procedure.
#include <cstring>
#include <map>

#include "core/state.h"
#include "core/text.h"
#include "dialog/dialog.h"

namespace winapi {
namespace {

std::map<HWND, DialogState>& States() {
  static auto* m = new std::map<HWND, DialogState>;
  return *m;
}

thread_local DialogState* pendingState = nullptr;

LRESULT CallDlgProc(DialogState* st, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (!st || !st->proc) return 0;
  Window* w = FromHandle(h);
  if (!w) return 0;
  // A dialog procedure has the window procedure's shape.
  return CallProc(w, reinterpret_cast<WNDPROC>(st->proc), st->procUnicode, msg, wp, lp);
}

bool ReturnsDirectly(UINT msg) {
  switch (msg) {
    case WM_INITDIALOG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

// The dialog's own default button, which keeps that place while the default
// emphasis follows a focused push button.
HWND DefaultButton(HWND dlg) {
  DialogState* st = DialogOf(dlg);
  return st && st->defId ? GetDlgItem(dlg, st->defId) : nullptr;
}

void RestoreFocus(HWND h) {
  Window* w = FromHandle(h);
  if (!w) return;
  HWND f = w->savedFocus;
  Window* fw = FromHandle(f);
  if (!fw || !IsDescendant(w, fw) || !IsWindowEnabled(f)) f = GetNextDlgTabItem(h, nullptr, FALSE);
  if (f) DialogSetFocus(h, f);
}

}  // namespace

DialogState* DialogOf(HWND h) {
  auto it = States().find(h);
  return it == States().end() ? nullptr : &it->second;
}

void SetPendingDialogState(DialogState* st) { pendingState = st; }

void AdoptPendingDialogState(HWND h) {
  if (!pendingState) return;
  States()[h] = *pendingState;
  pendingState = nullptr;
}

void DialogSetFocus(HWND dlg, HWND ctl) {
  if (!ctl) return;
  LRESULT code = SendMessageW(ctl, WM_GETDLGCODE, 0, 0);
  HWND old = GetFocus();
  LRESULT oldCode = old ? SendMessageW(old, WM_GETDLGCODE, 0, 0) : 0;
  // The default emphasis follows a focused push button and returns to the
  // dialog's default button when the focus leaves push buttons.
  bool toButton = code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
  HWND def = DefaultButton(dlg);
  if (toButton) {
    if ((oldCode & DLGC_DEFPUSHBUTTON) && old != ctl && IsChild(dlg, old))
      SendMessageW(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (def && def != ctl) SendMessageW(def, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (code & DLGC_UNDEFPUSHBUTTON) SendMessageW(ctl, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  } else if ((oldCode & DLGC_DEFPUSHBUTTON) && old && old != def && IsChild(dlg, old)) {
    SendMessageW(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (def) SendMessageW(def, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  }
  SetFocus(ctl);
  if (IsWindow(ctl) && (code & DLGC_HASSETSEL)) SendMessageW(ctl, EM_SETSEL, 0, -1);
}

}  // namespace winapi

using namespace winapi;

namespace {

// The dialog procedure's answer, when it gave one: the value it returns for
// the messages that return directly, else DWLP_MSGRESULT.
bool AskDialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT* answer) {
  DialogState* st = DialogOf(h);
  if (!st || !st->proc) return false;
  if (Window* w = FromHandle(h)) {
    LONG_PTR zero = 0;
    if (w->extra.size() >= sizeof zero) std::memcpy(w->extra.data() + DWLP_MSGRESULT, &zero, sizeof zero);
  }
  LRESULT r = CallDlgProc(st, h, msg, wp, lp);
  if (ReturnsDirectly(msg)) {
    *answer = r;
    return r || msg == WM_INITDIALOG;
  }
  *answer = r && FromHandle(h) ? GetWindowLongPtrW(h, DWLP_MSGRESULT) : 0;
  return r != 0;
}

// Closing a dialog is its Cancel button, unless that is disabled.
void CloseAsCancel(HWND h) {
  HWND cancel = GetDlgItem(h, IDCANCEL);
  if (!cancel || IsWindowEnabled(cancel))
    PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

// The emphasis moves from the old default button to the new one.
BOOL SetDefId(HWND h, DialogState* st, WORD id) {
  HWND old = DefaultButton(h);
  st->defId = id;
  HWND now = DefaultButton(h);
  if (old && old != now) SendMessageW(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  if (now) SendMessageW(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  return TRUE;
}

}  // namespace

extern "C" {

// One case a message, each answered in a few lines or by a helper above.
LRESULT WINAPI DefDlgProcW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The first message of a dialog that CreateDialog makes brings its state.
  if (pendingState && !DialogOf(h)) AdoptPendingDialogState(h);
  LRESULT answer;
  if (AskDialogProc(h, msg, wp, lp, &answer)) return answer;
  DialogState* st = DialogOf(h);
  Window* w = FromHandle(h);
  if (!w) return 0;
  switch (msg) {
    case WM_CLOSE:
      CloseAsCancel(h);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE) {
        Window* f = FromHandle(GetFocus());
        if (f && IsDescendant(w, f)) w->savedFocus = f->handle;
      } else {
        RestoreFocus(h);
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus(h);
      return 0;
    case WM_NEXTDLGCTL: {
      HWND target = lp ? reinterpret_cast<HWND>(wp) : GetNextDlgTabItem(h, GetFocus(), wp != 0);
      if (target) DialogSetFocus(h, target);
      return 0;
    }
    case DM_GETDEFID:
      return st && st->defId ? MAKELONG(st->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
      return st ? SetDefId(h, st, static_cast<WORD>(wp)) : FALSE;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(st ? st->font : nullptr);
    case WM_SETFONT:
      if (st) st->font = reinterpret_cast<HFONT>(wp);
      return 0;
    case WM_NCDESTROY:
      States().erase(h);
      return DefWindowProcW(h, msg, wp, lp);
    default:
      return DefWindowProcW(h, msg, wp, lp);
  }
}

LRESULT WINAPI DefDlgProcA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  return CallUnicodeProc(DefDlgProcW, h, msg, wp, lp);
}

BOOL WINAPI EndDialog(HWND h, INT_PTR result) {
  DialogState* st = DialogOf(h);
  if (!st) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  st->ended = true;
  st->result = result;
  Window* w = FromHandle(h);
  if (w && w->owner && st->modalLoop) EnableWindow(w->owner->handle, TRUE);
  ShowWindow(h, SW_HIDE);
  return TRUE;
}

}  // extern "C"

namespace winapi {

void RegisterDialogClass() { RegisterPlatformClass(u"#32770", DefDlgProcW, DLGWINDOWEXTRA); }

}  // namespace winapi
