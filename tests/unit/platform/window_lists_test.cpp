// Sibling Z order and ownership, as windows come, move and go.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dialog_template.h"
#include "fixtures.h"
#include "work_ratio.h"

namespace {

// The siblings from the first on top, walked down; the same walked up must mirror it.
std::vector<HWND> SiblingsOf(HWND any) {
  std::vector<HWND> down, up;
  for (HWND h = GetWindow(any, GW_HWNDFIRST); h; h = GetWindow(h, GW_HWNDNEXT)) down.push_back(h);
  for (HWND h = GetWindow(any, GW_HWNDLAST); h; h = GetWindow(h, GW_HWNDPREV)) up.insert(up.begin(), h);
  EXPECT_EQ(down, up);
  return down;
}

TEST(WindowLists, SiblingsKeepTheirOrderAsTheyMoveAndGo) {
  HWND p = test::Recorder::Create();
  std::vector<HWND> c;
  for (int i = 0; i < 5; ++i) c.push_back(test::Recorder::Create(p, i + 1));
  EXPECT_EQ(SiblingsOf(c[0]), c);

  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> order;  // indexes into c, top first
  };
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  Step steps[] = {
      {"the middle one destroyed", [&] { DestroyWindow(c[2]); }, {0, 1, 3, 4}},
      {"the last one to the top", [&] { SetWindowPos(c[4], HWND_TOP, 0, 0, 0, 0, keep); }, {4, 0, 1, 3}},
      {"the top one to the bottom", [&] { SetWindowPos(c[4], HWND_BOTTOM, 0, 0, 0, 0, keep); }, {0, 1, 3, 4}},
      {"one put after another", [&] { SetWindowPos(c[0], c[3], 0, 0, 0, 0, keep); }, {1, 3, 0, 4}},
      {"put after itself: to the top", [&] { SetWindowPos(c[0], c[0], 0, 0, 0, 0, keep); }, {0, 1, 3, 4}},
      {"the first destroyed", [&] { DestroyWindow(c[0]); }, {1, 3, 4}},
      {"the last destroyed", [&] { DestroyWindow(c[4]); }, {1, 3}},
  };
  for (Step& s : steps) {
    s.act();
    std::vector<HWND> expect;
    for (int i : s.order) expect.push_back(c[static_cast<size_t>(i)]);
    EXPECT_EQ(SiblingsOf(expect.front()), expect) << s.what;
    EXPECT_EQ(GetWindow(p, GW_CHILD), expect.front()) << s.what;
  }
  DestroyWindow(p);
  EXPECT_FALSE(IsWindow(c[1]));
}

TEST(WindowLists, OwnedWindowsComeAndGoWithoutTheirSiblings) {
  HWND owner = test::Recorder::Create();
  std::vector<HWND> owned;
  for (int i = 0; i < 4; ++i) owned.push_back(test::Recorder::Create(owner, 0, WS_POPUP));
  // The newest is on top of the top-level windows, the owner below its owned ones.
  EXPECT_EQ(GetTopWindow(nullptr), owned.back());
  DestroyWindow(owned[1]);
  for (HWND h : {owned[0], owned[2], owned[3]}) EXPECT_EQ(GetWindow(h, GW_OWNER), owner);
  HWND other = test::Recorder::Create();
  DestroyWindow(owner);
  for (HWND h : owned) EXPECT_FALSE(IsWindow(h));
  EXPECT_TRUE(IsWindow(other));
  EXPECT_EQ(GetTopWindow(nullptr), other);
  DestroyWindow(other);
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A dialog of `count` buttons, edits and static texts, created and destroyed.
void DialogOfItems(int count) {
  test::DialogTemplate t(WS_POPUP | WS_CAPTION, 400, 300, u"Items");
  const WORD classes[] = {0x0080, 0x0081, 0x0082};
  for (int i = 0; i < count; ++i)
    t.AddItem(classes[i % 3], WS_TABSTOP, static_cast<short>(i % 40 * 10), static_cast<short>(i / 40 % 30 * 10), 9, 9,
              static_cast<DWORD>(1000 + i), u"x");
  HWND d = CreateDialogIndirectParamW(nullptr, t.Get(), nullptr, QuietDialogProc, 0);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(GetDlgItem(d, 999 + count) != nullptr, true);
  test::Pump();
  DestroyWindow(d);
  test::Pump();  // the peers are freed here
}

// Linear work gives about 10 on a quiet machine. The bound leaves room for a
// loaded one, where the larger dialog's memory is slower to reach; work that
// grew with the square of the items would give about 100.
TEST(WindowLists, ADialogOfTenTimesTheItemsCostsAboutTenTimesTheWork) {
  double ratio = test::WorkRatio(DialogOfItems, 1000, 10000);
  EXPECT_LE(ratio, 25.0) << "creating and destroying 10,000 items against 1,000";
}

// An owner with `count` hidden owned windows, destroyed with all of them, as
// a program ends with many popups open.
void OwnerOfWindows(int count) {
  HWND owner = test::Recorder::Create();
  for (int i = 0; i < count; ++i) ASSERT_NE(test::Recorder::Create(owner, 0, WS_POPUP), nullptr);
  DestroyWindow(owner);
  test::Pump();
}

TEST(WindowLists, TenTimesTheOwnedWindowsCostAboutTenTimesTheWork) {
  double ratio = test::WorkRatio(OwnerOfWindows, 500, 5000);
  EXPECT_LE(ratio, 16.0) << "5,000 owned windows against 500";
}

}  // namespace
