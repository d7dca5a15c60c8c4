// The industry list built into the program.
#include "IndustryList.h"

namespace {
// Twenty texts in groups of four, each group led by its category. IsIndustryCategory (i % 4 == 0)
// and the form's tree depend on this layout.
const LPCTSTR kIndustries[kIndustryCount] = {
    _T("Category 1"), _T("Agriculture, Forestry & Fishing"), _T("Banking, Finance & Insurance"), _T("Business Services"),
    _T("Category 2"), _T("Communications"),                  _T("Construction"),                 _T("Education"),
    _T("Category 3"), _T("Energy & Mining"),                 _T("Healthcare"),                   _T("High Tech"),
    _T("Category 4"), _T("Life Sciences"),                   _T("Manufacturing"),                _T("Media & Entertainment"),
    _T("Category 5"), _T("Retail & Wholesale"),              _T("Transportation"),               _T("Utilities"),
};
}  // namespace

// i must lie in 0 to kIndustryCount - 1, because the array is read directly.
LPCTSTR IndustryText(int i) { return kIndustries[i]; }
