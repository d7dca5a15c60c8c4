// Creating dialogs from templates, and running them modally.
#include <cstring>

#include "core/driver.h"
#include "core/state.h"
#include "core/text.h"
#include "dialog/dialog.h"
#include "dialog/dlgtemplate.h"

namespace winapi {
namespace {

// Horizontal units are scaled by bx/4 and vertical units by by/8, and the right edge comes from
// x+cx: with bx 6, x 10 and cx 50, the rect spans 15 to 90.
RECT ToPixels(int x, int y, int cx, int cy, int bx, int by) {
  return RECT{MulDiv(x, bx, 4), MulDiv(y, by, 8), MulDiv(x + cx, bx, 4), MulDiv(y + cy, by, 8)};
}

// Ordinals 0x80..0x85 name the built-in control classes. Any other ordinal becomes "#n" in
// storage, and the returned pointer is valid only while storage lives.
const char16_t* ClassName(const DlgString& c, std::u16string* storage) {
  if (!c.isOrdinal) return c.text.c_str();
  switch (c.ordinal) {
    case 0x80: return u"Button";
    case 0x81: return u"Edit";
    case 0x82: return u"Static";
    case 0x83: return u"ListBox";
    case 0x84: return u"ScrollBar";
    case 0x85: return u"ComboBox";
    default:
      *storage = u"#" + FromUtf8(std::to_string(c.ordinal));
      return storage->c_str();
  }
}

// The dialog window's styles from the template's: DS_MODALFRAME is a frame,
// and DS_CONTROL makes a child that tabs into its parent.
void FrameStyles(const DlgTemplate& t, DWORD* style, DWORD* exStyle) {
  *style = t.style;
  *exStyle = t.exStyle;
  if (*style & DS_MODALFRAME) *exStyle |= WS_EX_DLGMODALFRAME;
  if (*style & DS_CONTROL) {
    *style = (*style & ~(WS_CAPTION | WS_SYSMENU | WS_POPUP)) | WS_CHILD;
    *exStyle |= WS_EX_CONTROLPARENT;
  }
}

// The window rectangle: the template gives the client area in dialog units,
// from the owner's client area (unless DS_ABSALIGN), or centred on the work
// area of the owner's monitor (DS_CENTER).
RECT FrameRect(const DlgTemplate& t, DWORD style, DWORD exStyle, HWND owner, int bx, int by) {
  // The template gives the client area; the frame's insets are added on each side to get the
  // window size.
  RECT client = ToPixels(t.x, t.y, t.cx, t.cy, bx, by);
  RECT in = NonClientInsets(style, exStyle);
  int width = (client.right - client.left) + in.left + in.right;
  int height = (client.bottom - client.top) + in.top + in.bottom;
  int x = client.left, y = client.top;
  // A popup with an owner is placed relative to the owner's client origin unless DS_ABSALIGN is
  // set.
  if (!(style & WS_CHILD) && owner && !(style & DS_ABSALIGN)) {
    POINT o{0, 0};
    ClientToScreen(owner, &o);
    x += o.x, y += o.y;
  }
  if (style & DS_CENTER) {
    HMONITOR mon = owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY)
                         : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO mi{sizeof mi, {}, {}, 0};
    GetMonitorInfoW(mon, &mi);
    // Centring overrides the template position: a 1920-wide work area and a 400-wide window give x
    // = left + 760.
    x = mi.rcWork.left + ((mi.rcWork.right - mi.rcWork.left) - width) / 2;
    y = mi.rcWork.top + ((mi.rcWork.bottom - mi.rcWork.top) - height) / 2;
  }
  return RECT{x, y, x + width, y + height};
}

// The dialog window itself, with the dialog manager's state for it.
HWND CreateFrame(const DlgTemplate& t, HINSTANCE inst, HWND owner, DialogState st, LPARAM param) {
  DWORD style, exStyle;
  FrameStyles(t, &style, &exStyle);
  RECT r = FrameRect(t, style, exStyle, owner, st.baseX, st.baseY);
  std::u16string clsStore;
  // A template with no class uses the dialog class "#32770".
  const char16_t* cls = t.cls.isOrdinal || !t.cls.text.empty() ? ClassName(t.cls, &clsStore) : u"#32770";
  // st is published as pending for the duration of CreateWindowExW. If the new window has no
  // dialog state afterwards it adopts the pending one, and the pending pointer is cleared in both
  // cases.
  SetPendingDialogState(&st);
  // The frame is always created hidden; Create or RunDialogModal shows it later.
  HWND dlg = CreateWindowExW(exStyle, cls, t.title.c_str(), style & ~WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, owner, nullptr, inst, reinterpret_cast<LPVOID>(param));
  if (dlg && !DialogOf(dlg)) AdoptPendingDialogState(dlg);
  SetPendingDialogState(nullptr);
  if (!dlg) return nullptr;
  // The dialog procedure is stored in the window's extra bytes only when they reach DWLP_USER.
  if (Window* w = FromHandle(dlg); w && w->extra.size() >= DWLP_USER)
    std::memcpy(w->extra.data() + DWLP_DLGPROC, &st.proc, sizeof st.proc);
  if (t.style & DS_SETFONT) SendMessageW(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(st.font), FALSE);
  return dlg;
}

HWND CreateItem(HWND dlg, const DlgItem& it, HINSTANCE inst, const DialogState& st) {
  RECT r = ToPixels(it.x, it.y, it.cx, it.cy, st.baseX, st.baseY);
  std::u16string store;
  const char16_t* cls = ClassName(it.cls, &store);
  LPCWSTR name = it.text.isOrdinal ? reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(it.text.ordinal))
                                   : it.text.text.c_str();
  const void* data = it.creationData.empty() ? nullptr : it.creationData.data();
  // WS_CHILD is forced, only the low 16 bits of the id become the control id, and
  // WS_EX_NOPARENTNOTIFY is added to every control.
  HWND c = CreateWindowExW(it.exStyle | WS_EX_NOPARENTNOTIFY, cls, name, it.style | WS_CHILD, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, dlg,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(it.id & 0xFFFF)), inst,
                           const_cast<void*>(data));
  // Every control gets the dialog font, whether or not the template has DS_SETFONT.
  if (c) SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(st.font), FALSE);
  return c;
}

// False when the dialog is gone: destroyed by a procedure, or because a
// control failed without DS_NOFAILCREATE.
bool CreateItems(HWND dlg, const DlgTemplate& t, HINSTANCE inst, const DialogState& st) {
  for (const DlgItem& it : t.items) {
    // This is checked before each control, because a procedure answering a creation message may
    // have destroyed the dialog.
    if (!IsWindow(dlg)) return false;
    if (!CreateItem(dlg, it, inst, st) && !(t.style & DS_NOFAILCREATE)) {
      DestroyWindow(dlg);
      return false;
    }
  }
  return IsWindow(dlg);
}

// The template's first default push button is the dialog's default.
void FindDefaultButton(HWND dlg) {
  DialogState* st = DialogOf(dlg);
  if (!st) return;
  // The scan stops at the first child whose WM_GETDLGCODE answer includes DLGC_DEFPUSHBUTTON, and
  // it does not scan at all if defId is already set.
  for (HWND c = GetWindow(dlg, GW_CHILD); c && !st->defId; c = GetWindow(c, GW_HWNDNEXT))
    if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) st->defId = static_cast<WORD>(GetDlgCtrlID(c));
}

// WM_INITDIALOG, then the focus to the first tab stop unless the procedure
// set it. False when the dialog is gone.
bool Initialize(HWND dlg, LPARAM param) {
  HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
  // wParam carries the first tab stop, and a nonzero answer asks for the default focus.
  LRESULT focus = SendMessageW(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dlg)) return false;
  // The first tab stop is looked up again because WM_INITDIALOG may have changed the controls.
  if (focus && (first = GetNextDlgTabItem(dlg, nullptr, FALSE))) DialogSetFocus(dlg, first);
  return IsWindow(dlg) != FALSE;
}

// `show`: whether a template with WS_VISIBLE is shown here; a modal dialog is
// shown by its loop instead.
HWND Create(HINSTANCE inst, const void* tmpl, HWND parent, DLGPROC proc, LPARAM param, bool unicode, bool show = true) {
  RegisterDialogClass();
  auto t = ParseDialogTemplate(tmpl, TemplateLimit(tmpl));
  if (!t) {
    SetLastError(ERROR_DLG_INVALID_TEMPLATE);
    return nullptr;
  }
  Window* parentWin = FromHandle(parent);
  if (parent && !parentWin) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  DWORD style, exStyle;
  FrameStyles(*t, &style, &exStyle);
  // A DS_CONTROL child uses the parent itself; any other dialog is owned by the parent's top-level
  // window.
  HWND owner = parentWin ? (style & WS_CHILD ? parent : TopLevelOf(parentWin)->handle) : nullptr;

  DialogState st;
  st.proc = proc;
  st.procUnicode = unicode;
  st.font = (t->style & DS_SETFONT) ? TheDriver().DialogFont(t->face, t->pointSize, t->weight, t->italic != 0)
                                    : DefaultDialogFont();
  DialogBaseUnitsOf(st.font, &st.baseX, &st.baseY);
  HWND dlg = CreateFrame(*t, inst, owner, st, param);
  if (!dlg || !CreateItems(dlg, *t, inst, st)) return nullptr;
  FindDefaultButton(dlg);
  if (!Initialize(dlg, param)) return nullptr;
  DialogState* now = DialogOf(dlg);
  // A dialog that called EndDialog during WM_INITDIALOG is not shown.
  if (show && (t->style & WS_VISIBLE) && !(now && now->ended)) ShowWindow(dlg, SW_SHOWNORMAL);
  return IsWindow(dlg) ? dlg : nullptr;
}

const void* LoadTemplate(HINSTANCE inst, const void* name, bool unicode) {
  HRSRC r = unicode ? FindResourceW(inst, static_cast<LPCWSTR>(name), MAKEINTRESOURCEW(5))
                    : FindResourceA(inst, static_cast<LPCSTR>(name), MAKEINTRESOURCEA(5));
  return r ? LockResource(LoadResource(inst, r)) : nullptr;
}

}  // namespace

INT_PTR RunDialogModal(HWND dlg, HWND owner) {
  DialogState* st = DialogOf(dlg);
  if (!st) return -1;
  // modalLoop is set before the owner is disabled and the dialog is shown.
  st->modalLoop = true;
  if (owner) EnableWindow(owner, FALSE);
  // Shown whatever its template says, once its owner is disabled: the window
  // manager then sees a dialog that is modal for its owner.
  if ((st = DialogOf(dlg)) && !st->ended) ShowWindow(dlg, SW_SHOWNORMAL);
  MSG m;
  // The loop ends when the dialog is destroyed, loses its state, or is ended.
  while (IsWindow(dlg) && (st = DialogOf(dlg)) && !st->ended) {
    if (!GetMessageW(&m, nullptr, 0, 0)) {
      // WM_QUIT is posted again so that the enclosing message loop sees it too.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    // IsDialogMessageW gets each message first, so keyboard navigation works inside the dialog.
    if (!IsDialogMessageW(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
  }
  st = DialogOf(dlg);
  // A dialog destroyed without EndDialog yields -1.
  INT_PTR result = st && st->ended ? st->result : -1;
  // The owner is enabled again before the dialog is destroyed.
  if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dlg)) DestroyWindow(dlg);
  return result;
}

}  // namespace winapi

using namespace winapi;

extern "C" {

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE inst, LPCDLGTEMPLATEW t, HWND parent, DLGPROC proc, LPARAM lp) {
  return Create(inst, t, parent, proc, lp, true);
}

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE inst, LPCDLGTEMPLATEA t, HWND parent, DLGPROC proc, LPARAM lp) {
  return Create(inst, t, parent, proc, lp, false);
}

HWND WINAPI CreateDialogParamW(HINSTANCE inst, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM lp) {
  const void* t = LoadTemplate(inst, name, true);
  return t ? Create(inst, t, parent, proc, lp, true) : nullptr;
}

HWND WINAPI CreateDialogParamA(HINSTANCE inst, LPCSTR name, HWND parent, DLGPROC proc, LPARAM lp) {
  const void* t = LoadTemplate(inst, name, false);
  return t ? Create(inst, t, parent, proc, lp, false) : nullptr;
}

static INT_PTR Modal(HINSTANCE inst, const void* t, HWND parent, DLGPROC proc, LPARAM lp, bool unicode) {
  if (!t) return -1;
  HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
  // show is false because RunDialogModal shows the dialog itself, after disabling the owner.
  HWND dlg = Create(inst, t, owner, proc, lp, unicode, false);
  if (!dlg) return -1;
  return RunDialogModal(dlg, owner);
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE inst, LPCDLGTEMPLATEW t, HWND parent, DLGPROC proc, LPARAM lp) {
  return Modal(inst, t, parent, proc, lp, true);
}

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE inst, LPCDLGTEMPLATEA t, HWND parent, DLGPROC proc, LPARAM lp) {
  return Modal(inst, t, parent, proc, lp, false);
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE inst, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM lp) {
  return Modal(inst, LoadTemplate(inst, name, true), parent, proc, lp, true);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE inst, LPCSTR name, HWND parent, DLGPROC proc, LPARAM lp) {
  return Modal(inst, LoadTemplate(inst, name, false), parent, proc, lp, false);
}

}  // extern "C"
