// The benchmark on this platform: Corvane's popups, messages, and dialogs and
// combo boxes with many items. Arguments: the parts to run (popups, messages,
// dialogs, combos; all when none is named), --quick for small counts, --instructions to
// run only the popup and dialog figures that callgrind counts.
#include <afxwin.h>
#include <commctrl.h>

#include <cstring>

#include "bench.h"

namespace bench {

void Pump() {
  MSG m;
  CWinThread* thread = AfxGetThread();
  while (PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE)) {
    if (m.message == WM_QUIT) {
      PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
      continue;
    }
    thread->PumpMessage();
  }
}

}  // namespace bench

int main(int argc, char** argv) {
  static TCHAR cmd[] = "";
  AfxWinInit(GetModuleHandleW(nullptr), nullptr, cmd, SW_SHOWDEFAULT);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);

  bench::Sizes sizes = bench::SizesFor(argc, argv);
  bool instructions = bench::HasFlag(argc, argv, "--instructions");
  bool named = false;
  for (const char* part : {"popups", "messages", "dialogs", "combos"}) named = named || bench::HasFlag(argc, argv, part);
  auto wanted = [&](const char* part) { return !named || bench::HasFlag(argc, argv, part); };

  if (instructions) {
    if (wanted("popups")) bench::RunPopups(sizes, true);
    if (wanted("dialogs")) bench::RunDialogs(sizes, true);
    return 0;
  }
  if (wanted("popups")) bench::RunPopups(sizes, false);
  if (wanted("messages")) bench::RunMessages(sizes);
  if (wanted("dialogs")) bench::RunDialogs(sizes, false);
  if (wanted("combos")) bench::RunCombos(sizes);
  return 0;
}
