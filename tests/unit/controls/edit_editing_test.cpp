// What the user's keys and the clipboard commands make of an edit's text:
// line breaks, the room of a multi-line edit, undo, and words.
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::PostChars;
using ctltest::PostKey;
using ctltest::PostKeyWith;
using ctltest::Scope;
using ctltest::TextOf;

constexpr DWORD kSingle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kMulti = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;

LRESULT Sel(HWND e) { return SendMessageW(e, EM_GETSEL, 0, 0); }

// Puts text on the clipboard the way a user copies it from another edit.
void CopyToClipboard(HWND parent, const char16_t* text) {
  HWND source = Control(parent, u"Edit", kMulti, 99, text, 0, 200, 100, 20);
  SendMessageW(source, EM_SETSEL, 0, -1);
  SendMessageW(source, WM_COPY, 0, 0);
  DestroyWindow(source);
}

TEST(EditKeys, CtrlEnterBreaksTheLineOfAMultiLineEditOnly) {
  Scope s;
  HWND multi = Control(s.parent, u"Edit", kMulti, 1, u"", 10, 10, 200, 80);
  HWND single = Control(s.parent, u"Edit", kSingle, 2, u"", 10, 100, 200, 24);
  for (HWND e : {multi, single}) {
    SetFocus(e);
    PostChars(e, u"ab");
    PostKeyWith(e, VK_CONTROL, VK_RETURN);
    PostChars(e, u"c");
  }
  EXPECT_EQ(TextOf(multi), u"ab\r\nc");
  EXPECT_EQ(TextOf(single), u"abc");
  // The dialog leaves Ctrl+Enter to the multi-line edit, plain Enter not.
  MSG enter{multi, WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}, 0};
  auto wants = [&] {
    return (SendMessageW(multi, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS) != 0;
  };
  EXPECT_FALSE(wants());
  PostMessageW(multi, WM_KEYDOWN, VK_CONTROL, 1);
  ctltest::Pump();
  EXPECT_TRUE(wants());
  PostMessageW(multi, WM_KEYUP, VK_CONTROL, static_cast<LPARAM>(0xC0000001u));
  ctltest::Pump();
}

TEST(EditRoom, WithoutAutoVScrollNoLineGoesBelowTheLastVisibleOne) {
  Scope s;
  HWND fixed = Control(s.parent, u"Edit", kMulti, 1, u"", 10, 10, 200, 60);
  HWND scrolls = Control(s.parent, u"Edit", kMulti | ES_AUTOVSCROLL, 2, u"", 220, 10, 160, 60);
  for (HWND e : {fixed, scrolls}) {
    SetFocus(e);
    for (int i = 0; i < 12; ++i) {
      PostChars(e, u"x");
      PostKey(e, VK_RETURN);
    }
  }
  LRESULT shown = SendMessageW(fixed, EM_GETLINECOUNT, 0, 0);
  EXPECT_GE(shown, 2);
  EXPECT_LT(shown, 12);
  EXPECT_EQ(SendMessageW(scrolls, EM_GETLINECOUNT, 0, 0), 13);
  // The last line is full: typing on it goes on, a new line is refused.
  std::u16string full = TextOf(fixed);
  PostChars(fixed, u"yz");
  EXPECT_EQ(TextOf(fixed), full + u"yz");
  PostKey(fixed, VK_RETURN);
  EXPECT_EQ(TextOf(fixed), full + u"yz");

  // Pasted text that would not fit is refused whole, with no EN_CHANGE.
  SetWindowTextW(fixed, u"");
  CopyToClipboard(s.parent, u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
  ctltest::Notices().clear();
  SendMessageW(fixed, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(fixed), u"");
  EXPECT_TRUE(ctltest::Codes(1).empty());
  CopyToClipboard(s.parent, u"1\r\n2");
  SetFocus(fixed);
  PostKeyWith(fixed, VK_CONTROL, 'V');
  EXPECT_EQ(TextOf(fixed), u"1\r\n2");
  // A program's text is not held to the room.
  SetWindowTextW(fixed, u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
  EXPECT_EQ(SendMessageW(fixed, EM_GETLINECOUNT, 0, 0), 12);
}

TEST(EditUndo, OneLevelThatASecondUndoTakesBack) {
  Scope s;
  HWND e = Control(s.parent, u"Edit", kSingle, 1);
  SetFocus(e);
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
  PostChars(e, u"hello");  // one run of typing: one step
  EXPECT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
  PostKeyWith(e, VK_CONTROL, 'Z');
  EXPECT_EQ(TextOf(e), u"");
  PostKeyWith(e, VK_CONTROL, 'Z');
  EXPECT_EQ(TextOf(e), u"hello");
  PostKeyWith(e, VK_MENU, VK_BACK);  // Alt+Backspace undoes too
  EXPECT_EQ(TextOf(e), u"");
  PostKeyWith(e, VK_MENU, VK_BACK);
  EXPECT_EQ(TextOf(e), u"hello");
  PostKeyWith(e, VK_CONTROL, 'Y');  // no redo of its own
  EXPECT_EQ(TextOf(e), u"hello");

  // Deleting is a run of its own; typing elsewhere starts a new step.
  SendMessageW(e, EM_SETSEL, 5, 5);
  PostKey(e, VK_BACK);
  PostKey(e, VK_BACK);
  EXPECT_EQ(TextOf(e), u"hel");
  SendMessageW(e, WM_UNDO, 0, 0);
  EXPECT_EQ(TextOf(e), u"hello");
  SendMessageW(e, EM_SETSEL, 1, 1);
  PostChars(e, u"X");
  EXPECT_EQ(TextOf(e), u"hXello");
  EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
  EXPECT_EQ(TextOf(e), u"hello");

  // A program's new text leaves nothing to undo.
  SetWindowTextW(e, u"new");
  EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
  PostKeyWith(e, VK_CONTROL, 'Z');
  EXPECT_EQ(TextOf(e), u"new");
}

TEST(EditUndo, ClipboardCommandsAreUndoneLikeTyping) {
  Scope s;
  HWND e = Control(s.parent, u"Edit", kSingle, 1, u"hello world");
  struct Step {
    UINT msg;
    int selStart, selEnd;
    const char16_t* after;
  } steps[] = {
      {WM_CUT, 0, 6, u"world"},
      {WM_UNDO, -1, 0, u"hello world"},
      {WM_PASTE, 11, 11, u"hello worldhello "},
      {WM_CLEAR, 0, 6, u"worldhello "},
      {WM_UNDO, -1, 0, u"hello worldhello "},
      {WM_COPY, 6, 11, u"hello worldhello "},
      {WM_PASTE, 0, 0, u"worldhello worldhello "},
  };
  for (const Step& st : steps) {
    if (st.selStart >= 0) SendMessageW(e, EM_SETSEL, st.selStart, st.selEnd);
    SendMessageW(e, st.msg, 0, 0);
    EXPECT_EQ(TextOf(e), st.after) << "message " << st.msg;
  }
  // A read-only edit copies but does not change.
  SendMessageW(e, EM_SETREADONLY, TRUE, 0);
  SendMessageW(e, EM_SETSEL, 0, 5);
  for (UINT msg : {WM_CUT, WM_CLEAR, WM_PASTE, WM_UNDO}) SendMessageW(e, msg, 0, 0);
  EXPECT_EQ(TextOf(e), u"worldhello worldhello ");
}

TEST(EditMouse, DoubleClickSelectsTheWordUnderThePointer) {
  Scope s;
  HWND single = Control(s.parent, u"Edit", kSingle, 1, u"a bbbbbbbbbbbbbbbbbbbbbbbb c", 10, 10, 300, 24);
  HWND multi = Control(s.parent, u"Edit", kMulti, 2, u"x\r\na bbbbbbbbbbbbbbbbbbbbbbbb c", 10, 50, 300, 80);
  struct Case {
    HWND edit;
    int y;
    LRESULT sel;
  } cases[] = {{single, 12, MAKELRESULT(2, 26)}, {multi, 22, MAKELRESULT(5, 29)}};
  for (const Case& c : cases) {
    PostMessageW(c.edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, c.y));
    PostMessageW(c.edit, WM_LBUTTONUP, 0, MAKELPARAM(80, c.y));
    PostMessageW(c.edit, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(80, c.y));
    PostMessageW(c.edit, WM_LBUTTONUP, 0, MAKELPARAM(80, c.y));
    ctltest::Pump();
    EXPECT_EQ(GetFocus(), c.edit);
    EXPECT_EQ(Sel(c.edit), c.sel);
  }
}

}  // namespace
