/*
 * Runs the WH_CBT hook chain for window creation and destruction, newest hook first. RunChain
 * records the call's parameters in a thread-local CbtCall, so that CallNextHookEx, which receives
 * only a hook handle, can find the next hook and hand it the same parameters. A nested chain saves
 * the outer call and puts it back when it returns. Each hook gets the creation data in its own
 * character set, prepared once by CallCbtCreateHook.
 */
#include "core/hooks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/state.h"
#include "core/text.h"

namespace winapi {

namespace {

// The hook chain runs newest first; each hook passes on with CallNextHookEx.
// The parameters of the call under way, in both character sets.
struct CbtCall {
  int code;
  WPARAM wp;
  CBT_CREATEWNDW* wide;
  CBT_CREATEWNDA* ansi;
};
thread_local CbtCall* current = nullptr;

// `index` counts from the newest hook, which is the vector's last entry; other hook types are
// skipped, and past the end the chain yields 0.
LRESULT CallFrom(size_t index, const std::vector<Hook>& hooks) {
  for (size_t i = index; i < hooks.size(); ++i) {
    const Hook& k = hooks[hooks.size() - 1 - i];
    if (k.type != WH_CBT) continue;
    LPARAM lp = current->code == HCBT_CREATEWND
                    ? (k.unicode ? reinterpret_cast<LPARAM>(current->wide) : reinterpret_cast<LPARAM>(current->ansi))
                    : 0;
    return k.proc(current->code, current->wp, lp);
  }
  return 0;
}

LRESULT RunChain(int code, WPARAM wp, CBT_CREATEWNDW* wide, CBT_CREATEWNDA* ansi) {
  CbtCall call{code, wp, wide, ansi};
  CbtCall* outer = current;
  current = &call;
  std::vector<Hook> hooks = S().hooks;  // a hook may unhook itself
  LRESULT r = CallFrom(0, hooks);
  current = outer;
  return r;
}

}  // namespace

LRESULT CallCbtCreateHook(HWND h, CREATESTRUCTW* cs) {
  if (S().hooks.empty()) return 0;
  CREATESTRUCTA a;
  // The ANSI copy shares every field with the wide one except the two strings, which point into
  // locals that live until the chain returns; atoms pass through unchanged.
  std::memcpy(&a, cs, sizeof a);
  std::string name = IS_INTRESOURCE(cs->lpszName) ? std::string() : ToAnsi(cs->lpszName);
  std::string cls = IS_INTRESOURCE(cs->lpszClass) ? std::string() : ToAnsi(cs->lpszClass);
  if (!IS_INTRESOURCE(cs->lpszName)) a.lpszName = name.c_str();
  if (!IS_INTRESOURCE(cs->lpszClass)) a.lpszClass = cls.c_str();
  CBT_CREATEWNDW wide{cs, nullptr};
  CBT_CREATEWNDA ansi{&a, nullptr};
  return RunChain(HCBT_CREATEWND, reinterpret_cast<WPARAM>(h), &wide, &ansi);
}

void CallCbtDestroyHook(HWND h) {
  if (!S().hooks.empty()) RunChain(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(h), nullptr, nullptr);
}

LRESULT CallNextHook(HHOOK after) {
  if (!current) return 0;
  std::vector<Hook> hooks = S().hooks;
  for (size_t i = 0; i < hooks.size(); ++i)
    if (hooks[hooks.size() - 1 - i].handle == after) return CallFrom(i + 1, hooks);
  return 0;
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
  // Hook handles are successive counter values, so an unhooked handle is not handed out again by
  // the next call.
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

LRESULT WINAPI CallNextHookEx(HHOOK h, int, WPARAM, LPARAM) { return CallNextHook(h); }

}  // extern "C"
