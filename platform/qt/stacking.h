// The stacking of child peers: Qt draws and hit-tests overlapping sibling
// widgets in the order of their parent's list of children, so that order
// follows the windows' Z order wherever it can be seen.
#pragma once

#include "core/window.h"

namespace winapi::qt {

void StackAfterGeometry(Window* child);  // its peer has new geometry (a new peer, its first)
void StackAfterZOrder(Window* child);    // its place among its siblings changed
void ForgetStacking(Window* w);          // its peer goes

}  // namespace winapi::qt
