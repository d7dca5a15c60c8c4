/*
 * Checks window handles, the order of destruction, the order and ids of children, and the chain of
 * WH_CBT hooks called on window creation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.h"

namespace {

TEST(Window, HandlesOfDestroyedWindowsStayInvalid) {
  HWND a = test::Recorder::Create();
  ASSERT_TRUE(IsWindow(a));
  DestroyWindow(a);
  EXPECT_FALSE(IsWindow(a));
  HWND b = test::Recorder::Create();
  // The new window gets a different handle, so the destroyed handle stays invalid instead of
  // naming the new window.
  EXPECT_NE(a, b);
  EXPECT_FALSE(IsWindow(a));
  DestroyWindow(b);
}

TEST(Window, DestroyGoesToOwnedWindowsFirstThenChildren) {
  HWND owner = test::Recorder::Create();
  HWND child = test::Recorder::Create(owner, 7);
  HWND owned = test::Recorder::Create(owner, 0, WS_POPUP);  // hidden, owned
  ASSERT_EQ(GetWindow(owned, GW_OWNER), owner);
  ASSERT_EQ(GetParent(child), owner);
  // Cleared so that the log holds only what the destruction sends.
  test::Recorder::Log().clear();
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_FALSE(IsWindow(child));
  // owned: WM_DESTROY, WM_NCDESTROY; owner: WM_DESTROY; child: WM_DESTROY, WM_NCDESTROY; owner: WM_NCDESTROY
  std::vector<UINT> expect{WM_DESTROY, WM_NCDESTROY, WM_DESTROY, WM_DESTROY, WM_NCDESTROY, WM_NCDESTROY};
  std::vector<UINT> got;
  // Other messages in the log are left out, so only the two kinds of destruction message are
  // compared.
  for (UINT m : test::Recorder::Log())
    if (m == WM_DESTROY || m == WM_NCDESTROY) got.push_back(m);
  EXPECT_EQ(got, expect);
}

TEST(Window, ChildrenKeepCreationOrder) {
  HWND p = test::Recorder::Create();
  HWND c1 = test::Recorder::Create(p, 1);
  HWND c2 = test::Recorder::Create(p, 2);
  // The first child created heads the list, and the second follows it.
  EXPECT_EQ(GetWindow(p, GW_CHILD), c1);
  EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
  EXPECT_EQ(GetDlgItem(p, 2), c2);
  EXPECT_EQ(GetDlgCtrlID(c2), 2);
  DestroyWindow(p);
}

}  // namespace

namespace {

std::vector<int> hookOrder;
// These are globals because each hook procedure must pass its own handle to CallNextHookEx.
HHOOK older = nullptr, newer = nullptr;

LRESULT CALLBACK OlderHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND) hookOrder.push_back(1);
  return CallNextHookEx(older, code, wp, lp);
}

LRESULT CALLBACK NewerHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND) {
    hookOrder.push_back(2);
    auto* cbt = reinterpret_cast<CBT_CREATEWNDW*>(lp);
    // A nonzero return at HCBT_CREATEWND makes the creation fail, and the older hook is not
    // called.
    if (cbt->lpcs->hMenu == reinterpret_cast<HMENU>(99)) return 1;  // refuses this creation
  }
  return CallNextHookEx(newer, code, wp, lp);
}

TEST(Window, CreationHooksChainNewestFirstAndMayRefuse) {
  HWND parent = test::Recorder::Create();
  older = SetWindowsHookExW(WH_CBT, OlderHook, nullptr, GetCurrentThreadId());
  newer = SetWindowsHookExW(WH_CBT, NewerHook, nullptr, GetCurrentThreadId());
  hookOrder.clear();
  HWND a = test::Recorder::Create(parent, 5);
  EXPECT_TRUE(a);
  // The hook installed last runs first, then passes on to the older one.
  EXPECT_EQ(hookOrder, (std::vector<int>{2, 1}));
  hookOrder.clear();
  EXPECT_EQ(test::Recorder::Create(parent, 99), nullptr);
  // The refusal ends the chain, so the older hook never sees this creation and no window with id
  // 99 exists.
  EXPECT_EQ(hookOrder, (std::vector<int>{2}));
  EXPECT_EQ(GetDlgItem(parent, 99), nullptr);
  UnhookWindowsHookEx(newer);
  UnhookWindowsHookEx(older);
  DestroyWindow(parent);
}

}  // namespace
