#include "core/hooks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/state.h"
#include "core/text.h"

namespace winapi {

LRESULT CallCbtCreateHook(HWND h, CREATESTRUCTW* cs) {
  std::vector<Hook> hooks = S().hooks;  // a hook may unhook itself
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
    if (it->type != WH_CBT) continue;
    if (it->unicode) {
      CBT_CREATEWNDW cbt{cs, nullptr};
      return it->proc(HCBT_CREATEWND, reinterpret_cast<WPARAM>(h), reinterpret_cast<LPARAM>(&cbt));
    }
    CREATESTRUCTA a;
    std::memcpy(&a, cs, sizeof a);
    std::string name = IS_INTRESOURCE(cs->lpszName) ? std::string() : ToAnsi(cs->lpszName);
    std::string cls = IS_INTRESOURCE(cs->lpszClass) ? std::string() : ToAnsi(cs->lpszClass);
    if (!IS_INTRESOURCE(cs->lpszName)) a.lpszName = name.c_str();
    if (!IS_INTRESOURCE(cs->lpszClass)) a.lpszClass = cls.c_str();
    CBT_CREATEWNDA cbt{&a, nullptr};
    return it->proc(HCBT_CREATEWND, reinterpret_cast<WPARAM>(h), reinterpret_cast<LPARAM>(&cbt));
  }
  return 0;
}

void CallCbtDestroyHook(HWND h) {
  std::vector<Hook> hooks = S().hooks;
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
    if (it->type == WH_CBT) {
      it->proc(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(h), 0);
      return;
    }
}

}  // namespace winapi

using namespace winapi;

extern "C" {

static HHOOK AddHook(int type, HOOKPROC proc, bool unicode) {
  if (type != WH_CBT || !proc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  State& s = S();
  HHOOK h = reinterpret_cast<HHOOK>(s.nextHook++);
  s.hooks.push_back(Hook{h, type, proc, unicode});
  return h;
}

HHOOK WINAPI SetWindowsHookExW(int type, HOOKPROC proc, HINSTANCE, DWORD) { return AddHook(type, proc, true); }
HHOOK WINAPI SetWindowsHookExA(int type, HOOKPROC proc, HINSTANCE, DWORD) { return AddHook(type, proc, false); }

BOOL WINAPI UnhookWindowsHookEx(HHOOK h) {
  auto& v = S().hooks;
  auto it = std::find_if(v.begin(), v.end(), [h](const Hook& k) { return k.handle == h; });
  if (it == v.end()) return FALSE;
  v.erase(it);
  return TRUE;
}

// Hooks run newest first; each decides alone here, so the chain ends at the caller.
LRESULT WINAPI CallNextHookEx(HHOOK, int, WPARAM, LPARAM) { return 0; }

}  // extern "C"
