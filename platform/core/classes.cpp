// Window classes: registration and lookup.
#include <algorithm>

#include "core/driver.h"
#include "core/state.h"
#include "core/text.h"

namespace winapi {
namespace {

// Predefined classes are addressed by these atoms in dialog templates.
ATOM PredefinedAtom(const std::u16string& name) {
  // Fixed atoms for the predefined class names. Any other platform class gets the next free atom.
  static const struct {
    const char16_t* name;
    ATOM atom;
  } kAtoms[] = {{u"Button", 0x80}, {u"Edit", 0x81}, {u"Static", 0x82},
                {u"ListBox", 0x83}, {u"ScrollBar", 0x84}, {u"ComboBox", 0x85}};
  // Names match ignoring ASCII case.
  for (const auto& a : kAtoms)
    if (SameAsciiNoCase(name, a.name)) return a.atom;
  // This name is compared exactly and is the only one given this atom.
  if (name == u"#32770") return 0x8002;
  // 0 tells RegisterPlatformClass to take the next atom instead.
  return 0;
}

// The platform's class whose procedure `proc` is, if any.
const WindowClass* SystemClassOfProc(WNDPROC proc) {
  // Only platform classes are searched, so a program class sharing a procedure is never matched.
  for (auto& c : S().classes)
    if (c->system && c->proc == proc) return c.get();
  return nullptr;
}

}  // namespace

WindowClass* FindClass(const std::u16string& name, HINSTANCE) {
  // A name of the form "#digits" is read as a decimal atom, except "#32770", which is looked up by
  // name.
  if (!name.empty() && name[0] == u'#' && name != u"#32770") {
    unsigned v = 0;
    // Parsing stops at the first non-digit, so "#12x" gives atom 12 and "#" alone gives 0.
    for (size_t i = 1; i < name.size() && name[i] >= u'0' && name[i] <= u'9'; ++i) v = v * 10 + (name[i] - u'0');
    return FindClassAtom(static_cast<ATOM>(v));
  }
  // The instance plays no part in the lookup. The first class with a matching name wins.
  for (auto& c : S().classes)
    if (SameAsciiNoCase(c->name, name)) return c.get();
  return nullptr;
}

WindowClass* FindClassAtom(ATOM atom) {
  for (auto& c : S().classes)
    if (c->atom == atom) return c.get();
  return nullptr;
}

WindowClass* RegisterPlatformClass(const char16_t* name, WNDPROC proc, int wndExtra,
                                   const ClassTextMessages& textMessages) {
  // Registering an existing name returns the class already there, so repeated calls add nothing.
  if (WindowClass* existing = FindClass(name, nullptr)) return existing;
  auto c = std::make_unique<WindowClass>();
  c->name = name;
  c->proc = proc;
  c->wndExtra = wndExtra;
  c->textMessages = textMessages;
  c->system = true;
  c->style = CS_GLOBALCLASS;
  c->atom = PredefinedAtom(c->name);
  // Atoms come from one shared counter, so no two classes get the same one.
  if (!c->atom) c->atom = S().nextAtom++;
  S().classes.push_back(std::move(c));
  return S().classes.back().get();
}

}  // namespace winapi

using namespace winapi;

static ATOM Register(const std::u16string& name, UINT style, WNDPROC proc, int clsExtra, int wndExtra, HINSTANCE inst,
                     HICON icon, HICON iconSm, HCURSOR cursor, HBRUSH bg, bool unicode) {
  // The platform classes are registered first. If a program registered "Button" before them,
  // RegisterPlatformClass would return the program's class rather than its own.
  TheDriver();  // the platform's classes come first
  if (!proc || name.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Instances are ignored, so the same name cannot be registered by two modules.
  if (FindClass(name, inst)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto c = std::make_unique<WindowClass>();
  c->name = name;
  c->style = style;
  c->proc = proc;
  c->unicode = unicode;
  c->clsExtra = clsExtra;
  c->wndExtra = wndExtra;
  c->instance = inst;
  c->icon = icon;
  c->iconSmall = iconSm;
  c->cursor = cursor;
  c->background = bg;
  // A class made from a platform class's procedure (a superclass) takes the
  // procedure's character set and its text messages with it.
  if (const WindowClass* base = SystemClassOfProc(proc)) {
    c->unicode = base->unicode;
    c->textMessages = base->textMessages;
  }
  // Program classes always get a counter atom, never a predefined one.
  c->atom = S().nextAtom++;
  ATOM a = c->atom;
  S().classes.push_back(std::move(c));
  return a;
}

extern "C" {

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* wc) {
  // Classes named by an integer atom are rejected.
  if (!wc || IS_INTRESOURCE(wc->lpszClassName)) return SetLastError(ERROR_INVALID_PARAMETER), 0;
  return Register(wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
                  wc->hIcon, wc->hIconSm, wc->hCursor, wc->hbrBackground, true);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || IS_INTRESOURCE(wc->lpszClassName)) return SetLastError(ERROR_INVALID_PARAMETER), 0;
  // The ANSI name is converted before lookup, and the class is marked non-Unicode unless its
  // procedure belongs to a platform class.
  return Register(ToWide(wc->lpszClassName), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra,
                  wc->hInstance, wc->hIcon, wc->hIconSm, wc->hCursor, wc->hbrBackground, false);
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || IS_INTRESOURCE(wc->lpszClassName)) return SetLastError(ERROR_INVALID_PARAMETER), 0;
  // The older structure has no small icon, so it is stored as null.
  return Register(wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
                  wc->hIcon, nullptr, wc->hCursor, wc->hbrBackground, true);
}

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || IS_INTRESOURCE(wc->lpszClassName)) return SetLastError(ERROR_INVALID_PARAMETER), 0;
  return Register(ToWide(wc->lpszClassName), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra,
                  wc->hInstance, wc->hIcon, nullptr, wc->hCursor, wc->hbrBackground, false);
}

BOOL WINAPI UnregisterClassW(LPCWSTR name, HINSTANCE inst) {
  if (IS_INTRESOURCE(name)) return FALSE;
  WindowClass* c = FindClass(name, inst);
  // Platform classes cannot be unregistered.
  if (!c || c->system) return FALSE;
  for (auto& [h, w] : S().windows)
    if (w->cls == c) return FALSE;  // still in use
  auto& v = S().classes;
  // Erasing the unique_ptr destroys the class. Pointers to it from FindClass are no longer valid
  // after this.
  v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
  return TRUE;
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE inst) {
  if (IS_INTRESOURCE(name)) return FALSE;
  return UnregisterClassW(ToWide(name).c_str(), inst);
}

static BOOL Info(HINSTANCE, const std::u16string& name, WindowClass** out) {
  TheDriver();  // the platform's classes come first
  *out = FindClass(name, nullptr);
  if (!*out) SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
  return *out != nullptr;
}

BOOL WINAPI GetClassInfoExW(HINSTANCE inst, LPCWSTR name, WNDCLASSEXW* wc) {
  WindowClass* c;
  // On success the menu name is null, and lpszClassName points back at the caller's own string.
  if (IS_INTRESOURCE(name) || !wc || !Info(inst, name, &c)) return FALSE;
  *wc = WNDCLASSEXW{sizeof(WNDCLASSEXW), c->style, c->proc, c->clsExtra, c->wndExtra, c->instance, c->icon,
                    c->cursor, c->background, nullptr, name, c->iconSmall};
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE inst, LPCSTR name, WNDCLASSEXA* wc) {
  WindowClass* c;
  // The ANSI name is converted only for the lookup. The caller's original pointer is what ends up
  // in lpszClassName.
  if (IS_INTRESOURCE(name) || !wc || !Info(inst, ToWide(name), &c)) return FALSE;
  *wc = WNDCLASSEXA{sizeof(WNDCLASSEXA), c->style, c->proc, c->clsExtra, c->wndExtra, c->instance, c->icon,
                    c->cursor, c->background, nullptr, name, c->iconSmall};
  return TRUE;
}

}  // extern "C"
