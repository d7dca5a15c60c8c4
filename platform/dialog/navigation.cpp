// Tab order and groups: GetNextDlgTabItem and GetNextDlgGroupItem.
#include "core/state.h"

using namespace winapi;

namespace {

// Only the control's own style bits are read, so a visible, enabled control counts even when its
// parent is hidden or disabled.
bool Usable(Window* c) { return (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED); }

// Copies the children in the order the container yields them; both searches index this copy and
// wrap with modulo.
std::vector<Window*> Controls(Window* dlg) { return {dlg->children.begin(), dlg->children.end()}; }

}  // namespace

extern "C" {

HWND WINAPI GetNextDlgTabItem(HWND dlgH, HWND ctlH, BOOL previous) {
  Window* dlg = FromHandle(dlgH);
  if (!dlg) return nullptr;
  auto list = Controls(dlg);
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  int start = -1;
  Window* ctl = FromHandle(ctlH);
  // A control inside a child of the dialog counts from that child.
  while (ctl && ctl->parent && ctl->parent != dlg) ctl = ctl->parent;
  for (int i = 0; i < n; ++i)
    if (list[i] == ctl) start = i;
  // An unknown control starts the search at one end: with n = 4, next tries index 0 first and
  // previous tries index 3 first.
  if (start < 0) start = previous ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    // C++ % keeps the sign, so the sum is taken % n again: start 0, k 1, n 4 gives -1 + 4 = 3.
    int i = previous ? ((start - k) % n + n) % n : (start + k) % n;
    if ((list[i]->style & WS_TABSTOP) && Usable(list[i])) return list[i]->handle;
  }
  // With no usable tab stop, the search returns the control it started from (raised to a direct
  // child of the dialog) if it is usable, else null.
  return ctl && Usable(ctl) ? ctl->handle : nullptr;
}

}  // extern "C"

namespace winapi {

// first is the nearest index at or before at whose control has WS_GROUP, else 0; last is one past
// the group. Styles [G, -, -, G] with at 2 give {0, 3}.
std::pair<size_t, size_t> GroupAround(const std::vector<Window*>& list, size_t at) {
  size_t first = at;
  while (first > 0 && !(list[first]->style & WS_GROUP)) --first;
  size_t last = at + 1;
  while (last < list.size() && !(list[last]->style & WS_GROUP)) ++last;
  return {first, last};
}

}  // namespace winapi

extern "C" {

HWND WINAPI GetNextDlgGroupItem(HWND dlgH, HWND ctlH, BOOL previous) {
  Window* dlg = FromHandle(dlgH);
  Window* ctl = FromHandle(ctlH);
  if (!dlg) return nullptr;
  auto list = Controls(dlg);
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (list[i] == ctl) at = i;
  auto [groupFirst, groupLast] = GroupAround(list, static_cast<size_t>(at));
  int first = static_cast<int>(groupFirst);
  int size = static_cast<int>(groupLast - groupFirst);
  for (int k = 1; k <= size; ++k) {
    int off = at - first;
    // Offsets wrap inside the group: with size 3 and offset 0, previous gives 2 and next gives 1.
    int j = previous ? ((off - k) % size + size) % size : (off + k) % size;
    if (Usable(list[first + j])) return list[first + j]->handle;
  }
  // Unlike the tab search, this returns the control even when it is not usable.
  return ctl ? ctl->handle : nullptr;
}

}  // extern "C"
