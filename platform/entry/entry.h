// The start-up that the C run-time does on Windows: the command line without
// the program's name, then the program's WinMain or wWinMain.
#pragma once

#include <windows.h>

#include <string>

namespace winapi {

// Stores the command line (the arguments joined, quoted where they hold blanks)
// and returns the part after the program's name.
std::u16string StartUp(int argc, char** argv);

}  // namespace winapi
