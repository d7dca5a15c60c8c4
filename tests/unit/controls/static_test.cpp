#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

TEST(Static, LabelsKeepTheirTextAndLetClicksThrough) {
  Scope s;
  HWND label = Control(s.parent, u"Static", SS_LEFT | WS_GROUP, -1, u"Contract Id :");
  EXPECT_EQ(ctltest::TextOf(label), u"Contract Id :");
  SetWindowTextW(label, u"Firstname & \u00E9");
  EXPECT_EQ(ctltest::TextOf(label), u"Firstname & \u00E9");
  EXPECT_EQ(SendMessageW(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  EXPECT_EQ(SendMessageW(label, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  ctltest::PostClick(label, 5, 5);
  EXPECT_NE(GetFocus(), label);
  EXPECT_TRUE(ctltest::Notices().empty());
}

TEST(Static, IconStaticsTakeTheIconsSize) {
  Scope s;
  HWND icon = Control(s.parent, u"Static", SS_ICON, 5, u"", 10, 10, 100, 100);
  HICON h = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  ASSERT_TRUE(h);
  EXPECT_EQ(SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(h), 0), 0);
  EXPECT_EQ(SendMessageW(icon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(h));
  RECT r;
  GetWindowRect(icon, &r);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
}

}  // namespace
