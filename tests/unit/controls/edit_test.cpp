/*
 * Checks single-line and multi-line edit controls: text round trips through the window text calls,
 * buffer truncation and ANSI conversion, the EN_SETFOCUS and EN_CHANGE notifications from typing
 * and setting text, selection offsets and replacement, the text limit, digit-only input, and
 * dialog codes. Input goes through ctltest's posting helpers, and notifications are read back from
 * the parent's record by control id.
 */
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

constexpr DWORD kSingle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kMulti = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;

TEST(Edit, KeepsAnyUtf16Text) {
  const std::u16string texts[] = {
      u"",
      u"12, All\u00E9e des pruniers",
      u"  leading and trailing  ",
      u"\U0001F600 astral, \u4E2D\u6587, e\u0301 combining",
      std::u16string(u"lone \xD800 surrogate"),
      u"tab\there",
      std::u16string(300, u'x'),
  };
  Scope s;
  HWND single = Control(s.parent, u"Edit", kSingle, 1);
  HWND multi = Control(s.parent, u"Edit", kMulti, 2, u"", 10, 50, 200, 80);
  for (const auto& t : texts) {
    for (HWND e : {single, multi}) {
      ASSERT_TRUE(SetWindowTextW(e, t.c_str()));
      // Lengths count UTF-16 units, so the astral character counts two and the lone surrogate one.
      EXPECT_EQ(GetWindowTextLengthW(e), static_cast<int>(t.size()));
      EXPECT_EQ(ctltest::TextOf(e), t);
    }
  }
  // A single-line edit keeps line breaks as characters; the lines of a
  // multi-line edit come back with their "\r\n".
  SetWindowTextW(single, u"a\r\nb\n");
  EXPECT_EQ(ctltest::TextOf(single), u"a\r\nb\n");
  SetWindowTextW(multi, u"first\r\n\r\nthird\r\n");
  EXPECT_EQ(ctltest::TextOf(multi), u"first\r\n\r\nthird\r\n");
  // The trailing "\r\n" starts an empty fourth line after "first", the empty line and "third".
  EXPECT_EQ(SendMessageW(multi, EM_GETLINECOUNT, 0, 0), 4);
}

TEST(Edit, GetTextFillsTheBufferAndNoMore) {
  Scope s;
  HWND e = Control(s.parent, u"Edit", kSingle, 1, u"abcdef");
  char16_t buf[8];
  std::fill(std::begin(buf), std::end(buf), u'#');
  // A buffer of 4 takes three characters and the terminator. buf[4] staying '#' shows that nothing
  // was written beyond it.
  EXPECT_EQ(GetWindowTextW(e, buf, 4), 3);
  EXPECT_EQ(std::u16string(buf), u"abc");
  EXPECT_EQ(buf[4], u'#');
  char ansi[16];
  SetWindowTextW(e, u"All\u00E9e");
  EXPECT_EQ(GetWindowTextA(e, ansi, sizeof ansi), 5);
  // The literal is split so that the hex escape cannot absorb the following 'e' as another hex
  // digit.
  EXPECT_STREQ(ansi, "All\xE9"
                     "e");
}

TEST(Edit, TypingEditsAndNotifies) {
  Scope s;
  HWND e = Control(s.parent, u"Edit", kSingle, 1);
  SetFocus(e);
  ctltest::PostChars(e, u"abc");
  EXPECT_EQ(ctltest::TextOf(e), u"abc");
  ctltest::PostKey(e, VK_LEFT);
  ctltest::PostChars(e, u"X");
  ctltest::PostKey(e, VK_BACK);
  ctltest::PostKey(e, VK_BACK);
  EXPECT_EQ(ctltest::TextOf(e), u"ac");
  ctltest::PostKey(e, VK_END);
  ctltest::PostKey(e, 'Z');  // a key with its character, through TranslateMessage
  EXPECT_EQ(ctltest::TextOf(e), u"acz");
  // One EN_CHANGE a change; focus came first.
  std::vector<int> codes = ctltest::Codes(1);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), EN_SETFOCUS);
  // There are seven changes: a, b and c, then X, two Backspaces, and z from the 'Z' key. Left and
  // End change nothing.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 7);
}

TEST(Edit, SetTextNotifiesForSingleLineEditsOnly) {
  Scope s;
  HWND single = Control(s.parent, u"Edit", kSingle, 1, u"start");
  HWND multi = Control(s.parent, u"Edit", kMulti, 2, u"start", 10, 50, 200, 80);
  // Parent cleared the record before these controls were created.
  EXPECT_TRUE(ctltest::Notices().empty());  // the creation text is no change
  SetWindowTextW(single, u"one");
  SetWindowTextW(multi, u"one");
  EXPECT_EQ(ctltest::Codes(1), std::vector<int>{EN_CHANGE});
  EXPECT_TRUE(ctltest::Codes(2).empty());
}

TEST(Edit, SelectionCountsTwoUnitsForALineBreak) {
  struct Case {
    DWORD style;
    const char16_t* text;
    int start, end;          // EM_SETSEL
    int getStart, getEnd;    // EM_GETSEL
    const char16_t* replace; // EM_REPLACESEL
    const char16_t* after;
  } cases[] = {
      {kSingle, u"abcdef", 0, -1, 0, 6, u"x", u"x"},
      {kSingle, u"abcdef", 4, 1, 1, 4, u"-", u"a-ef"},
      {kSingle, u"abcdef", 2, 2, 2, 2, u"\u00E9", u"ab\u00E9cdef"},
      {kSingle, u"abcdef", 3, 100, 3, 6, u"", u"abc"},
      {kMulti, u"ab\r\ncd", 0, -1, 0, 6, u"z", u"z"},
      {kMulti, u"ab\r\ncd", 4, 6, 4, 6, u"x\r\ny", u"ab\r\nx\r\ny"},
      {kMulti, u"ab\r\ncd", 1, 5, 1, 5, u"", u"ad"},
      {kMulti, u"ab\r\ncd\r\nef", 8, 10, 8, 10, u"!", u"ab\r\ncd\r\n!"},
  };
  Scope s;
  for (const Case& c : cases) {
    HWND e = Control(s.parent, u"Edit", c.style, 1, c.text, 10, 10, 200, 80);
    // An end of -1 means the end of the text. The pairs (4,1) and (3,100) come back ordered as
    // (1,4) and clamped to (3,6).
    SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    DWORD a = 99, b = 99;
    // EM_GETSEL fills both DWORDs and also returns the start and end packed into the low and high
    // words.
    LRESULT r = SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, static_cast<DWORD>(c.getStart)) << c.start << "," << c.end;
    EXPECT_EQ(b, static_cast<DWORD>(c.getEnd)) << c.start << "," << c.end;
    EXPECT_EQ(r, MAKELRESULT(c.getStart, c.getEnd));
    // TRUE makes the replacement undoable. Removing 1..5 of "ab\r\ncd" takes "b\r\nc" and leaves
    // "ad", so the break counts as two units.
    SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.replace));
    EXPECT_EQ(ctltest::TextOf(e), c.after) << c.start << "," << c.end;
    // Each case is destroyed so that the next can reuse id 1.
    DestroyWindow(e);
  }
  // -1 as the start drops the selection and keeps the caret.
  HWND e = Control(s.parent, u"Edit", kSingle, 1, u"abcdef");
  SendMessageW(e, EM_SETSEL, 1, 3);
  SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  DWORD a, b;
  SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(a, b);
}

TEST(Edit, LimitHoldsForTypingAndReplacingButNotForSetText) {
  Scope s;
  HWND e = Control(s.parent, u"Edit", kSingle, 1);
  SendMessageW(e, EM_LIMITTEXT, 3, 0);
  EXPECT_EQ(SendMessageW(e, EM_GETLIMITTEXT, 0, 0), 3);
  SetFocus(e);
  ctltest::PostChars(e, u"abcd");
  EXPECT_EQ(ctltest::TextOf(e), u"abc");
  SendMessageW(e, EM_SETSEL, 1, 2);
  // With "abc" at the limit of 3, replacing the one selected character leaves room for one, so
  // only X goes in.
  SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(u"XYZ"));
  EXPECT_EQ(ctltest::TextOf(e), u"aXc");
  SetWindowTextW(e, u"longer than the limit");
  EXPECT_EQ(ctltest::TextOf(e), u"longer than the limit");
}

TEST(Edit, NumberEditsTakeDigitsOnly) {
  Scope s;
  HWND e = Control(s.parent, u"Edit", kSingle | ES_NUMBER, 1);
  SetFocus(e);
  // The letter and the minus sign are refused.
  ctltest::PostChars(e, u"1a2-3");
  EXPECT_EQ(ctltest::TextOf(e), u"123");
}

TEST(Edit, DialogCodes) {
  Scope s;
  HWND single = Control(s.parent, u"Edit", kSingle, 1);
  HWND multi = Control(s.parent, u"Edit", kMulti, 2);
  HWND wantReturn = Control(s.parent, u"Edit", kMulti | ES_WANTRETURN, 3);
  const LRESULT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  struct Case {
    HWND edit;
    UINT vk;  // 0: asked in general
    LRESULT code;
  } cases[] = {
      {single, 0, base},
      {single, VK_RETURN, base},
      {multi, 0, base | DLGC_WANTALLKEYS},
      {multi, 'A', base | DLGC_WANTALLKEYS},
      {multi, VK_ESCAPE, base | DLGC_WANTALLKEYS},  // the framework sends IDCANCEL for it
      {multi, VK_RETURN, base},                     // the default button's
      {multi, VK_TAB, base},                        // moves the focus on
      {wantReturn, VK_RETURN, base | DLGC_WANTALLKEYS},
      {wantReturn, VK_TAB, base},
  };
  for (const Case& c : cases) {
    MSG m{c.edit, WM_KEYDOWN, c.vk, 0, 0, {0, 0}, 0};
    // A vk of 0 passes no MSG, which asks for the edit's general codes.
    LRESULT code = SendMessageW(c.edit, WM_GETDLGCODE, c.vk, c.vk ? reinterpret_cast<LPARAM>(&m) : 0);
    EXPECT_EQ(code, c.code) << "vk " << c.vk;
  }
}

}  // namespace
