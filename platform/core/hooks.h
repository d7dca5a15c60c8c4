// Window hooks: the creation hook that a framework uses to attach its objects.
#pragma once

#include <windows.h>

namespace winapi {

// Nonzero: a hook refused the creation.
LRESULT CallCbtCreateHook(HWND h, CREATESTRUCTW* cs);
void CallCbtDestroyHook(HWND h);
// Calls the hook that comes after `after` in the chain under way.
LRESULT CallNextHook(HHOOK after);

}  // namespace winapi
