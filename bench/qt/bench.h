// The plain Qt Widgets programs that the benchmark measures this platform
// against: the same windows and controls, written the way a Qt program writes them.
#pragma once

#include "measure.h"

namespace bench {

// `openedAsClicked`: the popups placed and opened as Corvane's (see popups.cpp).
void RunQtPopups(const Sizes& sizes, bool openedAsClicked);
void RunQtMessages(const Sizes& sizes);
// Shows the form of "mirelda" or "corvane" and runs the event loop.
int RunQtForm(const char* which);

}  // namespace bench
