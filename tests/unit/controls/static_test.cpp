/*
 * Checks two kinds of static control. A text label keeps its Unicode text, reports itself as
 * static and is transparent to hit testing, so a click on it neither takes the focus nor sends a
 * notice. An SS_ICON control resizes itself to the system icon size and, when it is given an icon
 * group, shows the deepest image of that size whatever order the group lists its images in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control_fixture.h"
#include "icon_group.h"
#include "winapi_testing.h"

namespace {

using ctltest::Control;
using ctltest::Scope;
using test::IconEntry;
using test::SetIconGroup;

TEST(Static, LabelsKeepTheirTextAndLetClicksThrough) {
  Scope s;
  HWND label = Control(s.parent, u"Static", SS_LEFT | WS_GROUP, -1, u"Contract Id :");
  EXPECT_EQ(ctltest::TextOf(label), u"Contract Id :");
  SetWindowTextW(label, u"Firstname & \u00E9");
  EXPECT_EQ(ctltest::TextOf(label), u"Firstname & \u00E9");
  EXPECT_EQ(SendMessageW(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  // HTTRANSPARENT sends the click through to the window underneath, which is why the posted click
  // below leaves the focus and the notices untouched.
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
  // The control was created at 100 by 100, but once it has an icon it takes the system icon
  // metrics.
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
}

TEST(Static, AnIconShowsTheDeepestImageOfItsSize) {
  // As Windows chooses on a true-colour display: of the images of one size
  // the one with the most colours, whatever their order in the group.
  const IconEntry red4{32, 4, 0xFF0000, 301}, blue32{32, 32, 0x0000FF, 302}, green4{16, 4, 0x00FF00, 303};
  // The same group is built in two orders so the expected choice cannot depend on which image
  // comes first.
  for (const auto& entries : {std::vector<IconEntry>{red4, blue32, green4}, {blue32, red4, green4}}) {
    // The group is replaced before LoadIconW reads resource 300, and a fresh Scope gives each pass
    // its own parent.
    SetIconGroup(300, entries);
    Scope s;
    HWND icon = Control(s.parent, u"Static", SS_ICON, 5, u"", 10, 10, 100, 100);
    HICON h = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(300));
    ASSERT_TRUE(h);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(h), 0);
    // Lets the control paint before its picture is read.
    ctltest::Pump();
    winapi_testing::Picture p = winapi_testing::PictureOf(icon);
    ASSERT_EQ(p.width, 32);
    // The index 16 * 32 + 16 is row 16, column 16, the centre of the 32-wide picture; it must hold
    // the deeper image's colour in both orders.
    EXPECT_EQ(p.pixels[16 * 32 + 16], 0xFF0000FFu) << "first image " << entries[0].bits << " bits";
  }
  // Puts the resources and the icon state back so the tests that follow do not see group 300.
  winapi_testing::RestoreResources();
  winapi_testing::ForgetIcons();
}

}  // namespace
