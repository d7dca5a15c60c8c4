#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "control_fixture.h"
#include "winapi_testing.h"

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

struct IconEntry {
  int size, bits;
  unsigned rgb;
  WORD id;
};

// An icon image as an icon group holds it: a DIB of one colour, its height
// doubled for the mask; `bits` 4 (a 16-colour palette) or 32 (opaque BGRA).
std::vector<unsigned char> IconImage(int size, int bits, unsigned rgb) {
  std::vector<unsigned char> b;
  auto dword = [&](unsigned v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); };
  dword(40), dword(size), dword(2 * size), dword(1 | (bits << 16)), dword(0), dword(0), dword(0), dword(0);
  dword(bits == 4 ? 16 : 0), dword(0);
  int row = (size * bits + 31) / 32 * 4;
  if (bits == 4) {
    dword(0), dword(rgb);  // colour 1 is the one drawn
    for (int i = 2; i < 16; ++i) dword(0);
    b.insert(b.end(), static_cast<size_t>(row * size), 0x11);
  } else {
    for (int i = 0; i < size * size; ++i) dword(0xFF000000u | rgb);
  }
  b.insert(b.end(), static_cast<size_t>((size + 31) / 32 * 4 * size), 0);  // mask: every pixel shown
  return b;
}

// An icon group of `entries`, as the resource compiler writes it, with its images.
void SetIconGroup(WORD id, const std::vector<IconEntry>& entries) {
  std::vector<unsigned char> group{0, 0, 1, 0, static_cast<unsigned char>(entries.size()), 0};
  for (const IconEntry& e : entries) {
    std::vector<unsigned char> image = IconImage(e.size, e.bits, e.rgb);
    winapi_testing::SetResource(3, e.id, 1033, image);
    unsigned char dir[14] = {static_cast<unsigned char>(e.size), static_cast<unsigned char>(e.size),
                             static_cast<unsigned char>(e.bits == 4 ? 16 : 0), 0, 1, 0,
                             static_cast<unsigned char>(e.bits), 0};
    unsigned n = static_cast<unsigned>(image.size());
    std::memcpy(dir + 8, &n, 4);
    std::memcpy(dir + 12, &e.id, 2);
    group.insert(group.end(), dir, dir + 14);
  }
  winapi_testing::SetResource(14, id, 1033, group);
  winapi_testing::ForgetIcons();
}

TEST(Static, AnIconShowsTheDeepestImageOfItsSize) {
  // As Windows chooses on a true-colour display: of the images of one size
  // the one with the most colours, whatever their order in the group.
  const IconEntry red4{32, 4, 0xFF0000, 301}, blue32{32, 32, 0x0000FF, 302}, green4{16, 4, 0x00FF00, 303};
  for (const auto& entries : {std::vector<IconEntry>{red4, blue32, green4}, {blue32, red4, green4}}) {
    SetIconGroup(300, entries);
    Scope s;
    HWND icon = Control(s.parent, u"Static", SS_ICON, 5, u"", 10, 10, 100, 100);
    HICON h = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(300));
    ASSERT_TRUE(h);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(h), 0);
    ctltest::Pump();
    winapi_testing::Picture p = winapi_testing::PictureOf(icon);
    ASSERT_EQ(p.width, 32);
    EXPECT_EQ(p.pixels[16 * 32 + 16], 0xFF0000FFu) << "first image " << entries[0].bits << " bits";
  }
  winapi_testing::RestoreResources();
  winapi_testing::ForgetIcons();
}

}  // namespace
