/*
 * Checks that each control class the tests use can be created by its name in any case, reports its
 * canonical name and is registered, and that Edit answers to its dialog template ordinal.
 */
#include <gtest/gtest.h>

#include <commctrl.h>

#include "control_fixture.h"

namespace {

TEST(BuiltinClasses, EveryControlClassIsThereUnderItsNameInAnyCase) {
  InitCommonControls();
  InitCommonControls();  // once is enough; again changes nothing
  ctltest::Scope s;
  const char16_t* names[][2] = {
      {u"Button", u"BUTTON"},          {u"Edit", u"edit"},
      {u"Static", u"STATIC"},          {u"ComboBox", u"COMBOBOX"},
      {PROGRESS_CLASSW, u"MSCTLS_PROGRESS32"}, {WC_TREEVIEWW, u"systreeview32"},
      {DATETIMEPICK_CLASSW, u"SYSDATETIMEPICK32"},
  };
  for (auto& n : names) {
    HWND c = ctltest::Control(s.parent, n[1], 0, 1);
    // The failure message narrows the first three characters of the name into a std::string.
    ASSERT_TRUE(c) << std::string(n[1], n[1] + 3);
    char16_t buf[32];
    GetClassNameW(c, buf, 32);
    EXPECT_EQ(std::u16string(buf), n[0]);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    EXPECT_TRUE(GetClassInfoExW(nullptr, n[0], &wc));
    DestroyWindow(c);
  }
  // The predefined classes answer to the atoms that dialog templates use.
  HWND edit = ctltest::Control(s.parent, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(0x81)), 0, 2);
  ASSERT_TRUE(edit);
  char16_t buf[32];
  GetClassNameW(edit, buf, 32);
  EXPECT_EQ(std::u16string(buf), u"Edit");
}

}  // namespace
