// Many items: creating and destroying a dialog of many controls, and filling a
// sorted combo box.
#include <string>
#include <vector>

#include "bench.h"
#include "dialog_template.h"

namespace bench {
namespace {

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Buttons, edits and static texts in turn, in rows of 40.
test::DialogTemplate ManyItems(int count) {
  test::DialogTemplate t(WS_POPUP | WS_CAPTION, 400, 300, u"Items");
  const WORD classes[] = {0x0080, 0x0081, 0x0082};
  const DWORD styles[] = {BS_PUSHBUTTON | WS_TABSTOP, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, SS_LEFT};
  for (int i = 0; i < count; ++i) {
    short x = static_cast<short>(2 + (i % 40) * 10), y = static_cast<short>(2 + (i / 40 % 300) * 10);
    t.AddItem(classes[i % 3], styles[i % 3], x, y, 9, 9, static_cast<DWORD>(1000 + i), u"x");
  }
  return t;
}

enum class Measure { Nothing, Time, Instructions };

// Created, and its queued work done, as a program's loop would before the
// user acts; then destroyed. Under callgrind, one dump for each.
void RunDialog(int count, Measure measure) {
  test::DialogTemplate t = ManyItems(count);
  bool counting = measure == Measure::Instructions;
  // A client request reads its name after the statement that passes it: the names live here.
  const std::string createdName = "dialog_create-" + std::to_string(count);
  const std::string destroyedName = "dialog_destroy-" + std::to_string(count);
  if (counting) {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
  }
  double start = Seconds();
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr, QuietDialogProc, 0);
  Pump();
  double created = Seconds();
  if (counting) CALLGRIND_DUMP_STATS_AT(createdName.c_str());
  DestroyWindow(dialog);
  Pump();
  double destroyed = Seconds();
  if (counting) {
    CALLGRIND_DUMP_STATS_AT(destroyedName.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  if (measure != Measure::Time) return;
  Report(("dialog_create_ms_" + std::to_string(count)).c_str(), (created - start) * 1e3);
  Report(("dialog_destroy_ms_" + std::to_string(count)).c_str(), (destroyed - created) * 1e3);
}

void RunSortedCombo(int count) {
  std::vector<std::u16string> texts;
  unsigned seed = 12345;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::u16string s = u"item ";
    for (int d = 0; d < 8; ++d) s += static_cast<char16_t>(u'a' + ((seed >> (d * 3)) & 15));
    texts.push_back(s);
  }
  HWND parent = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  HWND combo = CreateWindowExW(0, u"ComboBox", u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
                               0, 0, 150, 200, parent, reinterpret_cast<HMENU>(1), nullptr, nullptr);
  double start = Seconds();
  for (const std::u16string& s : texts) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
  Report(("combo_sorted_ms_" + std::to_string(count)).c_str(), (Seconds() - start) * 1e3);
  DestroyWindow(parent);
  Pump();
}

}  // namespace

void RunDialogs(const Sizes& sizes, bool instructionsOnly) {
  RunDialog(10, Measure::Nothing);  // what the first dialog of a process sets up
  for (int count : sizes.dialogItems) RunDialog(count, instructionsOnly ? Measure::Instructions : Measure::Time);
}

void RunCombos(const Sizes& sizes) {
  for (int count : sizes.comboItems) RunSortedCombo(count);
}

}  // namespace bench
