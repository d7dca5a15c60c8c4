// The A/W conversion of the messages that a class names as carrying text
// reaches a class made from its procedure too.
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

using ctltest::Scope;

TEST(TextMessages, AnAnsiCallersItemTextReachesASuperclassedComboConverted) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  ASSERT_TRUE(GetClassInfoExW(nullptr, u"ComboBox", &wc));
  wc.lpszClassName = u"OurCombo";
  ASSERT_TRUE(RegisterClassExW(&wc));
  {
    Scope s;
    HWND c = ctltest::Control(s.parent, u"OurCombo", CBS_DROPDOWNLIST, 1, u"", 10, 10, 200, 130);
    ASSERT_TRUE(c);
    EXPECT_EQ(SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Z\xE9land")), 0);
    char buf[16] = {};
    EXPECT_EQ(SendMessageA(c, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buf)), 6);
    EXPECT_STREQ(buf, "Z\xE9land");
    char16_t wide[16] = {};
    SendMessageW(c, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(wide));
    EXPECT_EQ(std::u16string(wide), u"Z\u00E9land");
  }
  UnregisterClassW(u"OurCombo", nullptr);
}

}  // namespace
