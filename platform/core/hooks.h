// Window hooks: the creation hook that a framework uses to attach its objects.
#pragma once

#include <windows.h>

namespace winapi {

// Nonzero: a hook refused the creation.
LRESULT CallCbtCreateHook(HWND h, CREATESTRUCTW* cs);
void CallCbtDestroyHook(HWND h);

}  // namespace winapi
