// The state of the one GUI thread: windows, classes, focus, keyboard, hooks.
#pragma once

#include "core/window.h"

#include <memory>
#include <unordered_map>

namespace winapi {

struct Hook {
  HHOOK handle;
  int type;
  HOOKPROC proc;
  bool unicode;
};

struct State {
  std::unordered_map<uintptr_t, Window*> windows;
  uintptr_t nextHandle = 0x10010;
  WindowList<SiblingOrder> topLevel;  // Z order, top first
  std::vector<std::unique_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;
  std::vector<Window*> graveyard;  // destroyed, freed when no procedure runs
  int procDepth = 0;               // window procedures on the stack

  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  BYTE keys[256] = {};

  std::vector<Hook> hooks;
  uintptr_t nextHook = 1;
};

State& S();

// Frees destroyed windows once no window procedure is running.
void CollectGraveyard();

}  // namespace winapi
