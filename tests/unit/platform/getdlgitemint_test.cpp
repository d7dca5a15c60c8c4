/*
 * Checks GetDlgItemInt against a table: a Recorder window stands in for the dialog, and its child
 * with id 1000 holds each text. Each text is read signed, both with and without the success flag.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

struct Case {
  const char16_t* text;
  int value;
  BOOL ok;
};

// The reading rule: blanks, one minus sign, the digits up to the first other
// character; no digit or a value outside 32 bits reads 0.
const Case kCases[] = {
    {u"", 0, FALSE},          {u"0", 0, TRUE},           {u"-1", -1, TRUE},
    {u"-8", -8, TRUE},        {u"9", 9, TRUE},           {u"abc", 0, FALSE},
    {u"-", 0, FALSE},         {u"   5", 5, TRUE},        {u"\t5", 5, TRUE},
    {u"5abc", 5, TRUE},       {u"5 7", 5, TRUE},         {u"5.9", 5, TRUE},
    {u"05", 5, TRUE},         {u"0005", 5, TRUE},        {u"2147483647", 2147483647, TRUE},
    {u"2147483648", 0, FALSE}, {u"4294967297", 0, FALSE}, {u"-2147483648", INT32_MIN, TRUE},
    {u"-2147483649", 0, FALSE}, {u"+5", 0, FALSE},        {u"--5", 0, FALSE},
    {u"70%", 70, TRUE},       {u"\u0665", 0, FALSE},     {u"00000000000000000000012", 12, TRUE},
};

TEST(GetDlgItemInt, ReadsByTheRule) {
  HWND dlg = test::Recorder::Create();
  HWND edit = test::Recorder::Create(dlg, 1000);
  ASSERT_TRUE(edit);
  for (const Case& c : kCases) {
    SetWindowTextW(edit, c.text);
    // Set to -1, neither TRUE nor FALSE, so the check proves the call wrote it.
    BOOL ok = -1;
    int v = static_cast<int>(GetDlgItemInt(dlg, 1000, &ok, TRUE));
    EXPECT_EQ(v, c.value) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_EQ(ok, c.ok);
    // Passing no flag pointer must not change the value read.
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(dlg, 1000, nullptr, TRUE)), c.value);
  }
  SetWindowTextW(edit, u"-5");
  // Read unsigned, the text that reads -5 signed gives 0.
  EXPECT_EQ(GetDlgItemInt(dlg, 1000, nullptr, FALSE), 0u);  // unsigned: no sign
  SetWindowTextW(edit, u"4294967295");
  // Unsigned reading takes the full 32-bit range, which the signed table rejects past 2147483647.
  EXPECT_EQ(GetDlgItemInt(dlg, 1000, nullptr, FALSE), 4294967295u);
  EXPECT_EQ(GetDlgItemInt(dlg, 4242, nullptr, TRUE), 0u);  // no such control
  DestroyWindow(dlg);
}

}  // namespace
