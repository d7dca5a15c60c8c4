// The parts of the benchmark that run on this platform, and what they share.
#pragma once

#include <windows.h>

#include "measure.h"

namespace bench {

// Runs the framework's message pump until the queue is empty, as the
// program's loop does between two user actions.
void Pump();

void RunPopups(const Sizes& sizes, bool instructionsOnly);
void RunMessages(const Sizes& sizes);
void RunDialogs(const Sizes& sizes, bool instructionsOnly);
void RunCombos(const Sizes& sizes);

}  // namespace bench
