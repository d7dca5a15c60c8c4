// The industry list built into the program: five groups of four texts, each a
// category followed by its three industries.
#pragma once

#include <afxwin.h>

const int kIndustryCount = 20;

// The text at position i (0 to 19).
LPCTSTR IndustryText(int i);

// Whether position i is a category (a top-level item): the first of each group.
inline bool IsIndustryCategory(int i) { return i % 4 == 0; }
