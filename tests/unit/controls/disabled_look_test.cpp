// How disabled windows look: a control is drawn disabled only when it is
// itself disabled, not when the window that holds it is.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "winapi_testing.h"

namespace {

using ctltest::Control;
using ctltest::Scope;
using winapi_testing::PictureOf;

TEST(DisabledLook, OnlyADisabledControlIsDrawnDisabled) {
  struct Case {
    const char16_t* cls;
    DWORD style;
    const char16_t* text;
  } cases[] = {
      {u"Static", SS_LEFT, u"Contract Id :"},
      {u"Button", BS_PUSHBUTTON, u"Search"},
      {u"Button", BS_AUTOCHECKBOX, u"Flat screen"},
      {u"Edit", WS_BORDER | ES_AUTOHSCROLL, u"BASTRELLE"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE takes narrow text, so each char16_t is narrowed one by one. The case texts are
    // plain ASCII.
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    Scope s;
    HWND control = Control(s.parent, c.cls, c.style, 100, c.text);
    HWND other = Control(s.parent, u"Button", BS_PUSHBUTTON, 101, u"Fill", 10, 40);
    // The focus goes to the other button, so the control is pictured without it.
    SetFocus(other);
    ctltest::Pump();
    auto enabled = PictureOf(control);
    ASSERT_GT(enabled.width, 0);

    // Disabling the parent leaves the child's own enabled state set, and its picture must not
    // change.
    EnableWindow(s.parent, FALSE);
    ctltest::Pump();
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_EQ(PictureOf(control), enabled) << "drawn disabled with its window";

    EnableWindow(control, FALSE);
    ctltest::Pump();
    EXPECT_NE(PictureOf(control), enabled) << "a disabled control drawn as an enabled one";

    // Both are enabled again, and the picture must match the first one, so the disabled look
    // leaves nothing behind.
    EnableWindow(control, TRUE);
    EnableWindow(s.parent, TRUE);
    ctltest::Pump();
    EXPECT_EQ(PictureOf(control), enabled);
  }
}

}  // namespace
