/*
 * Tests the ComboBox class through its CB_ messages, window text calls and posted keys: sorted and
 * unsorted insertion, case-folded ordering and search, the field's text, item data, the dropped
 * list's keys, sizing, the ANSI entry points, and how filling time scales. Items reads every entry
 * back with CB_GETLBTEXTLEN and CB_GETLBTEXT, and ExpectSearches runs a table of find messages
 * with their start index. Notifications come from ctltest::Codes and ctltest::Notices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <initializer_list>

#include <QString>

#include "control_fixture.h"
#include "work_ratio.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

// An editable field with a drop list, a vertical scroll bar and a tab stop; tests add CBS_SORT or
// use CBS_DROPDOWNLIST instead.
constexpr DWORD kDropDown = WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN;

// Returns the index the item landed at, or an error value.
LRESULT Add(HWND c, const char16_t* s) { return SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s)); }

std::vector<std::u16string> Items(HWND c) {
  std::vector<std::u16string> v;
  LRESULT n = SendMessageW(c, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    // The buffer holds the reported length plus a terminator, the copy must return that same
    // length, and the item is then built from the buffer up to its first null.
    std::u16string s(static_cast<size_t>(SendMessageW(c, CB_GETLBTEXTLEN, i, 0)), u'\0');
    std::vector<char16_t> buf(s.size() + 1);
    EXPECT_EQ(SendMessageW(c, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf.data())), static_cast<LRESULT>(s.size()));
    v.emplace_back(buf.data());
  }
  return v;
}

// CB_FINDSTRING and CB_FINDSTRINGEXACT after `start`, and what each finds.
struct Search {
  UINT msg;
  // Passed as wParam: the search starts after this item, and -1 starts at the top.
  int start;
  const char16_t* text;
  // The expected index, or CB_ERR for no match.
  LRESULT found;
};
void ExpectSearches(HWND c, std::initializer_list<Search> searches) {
  for (const Search& k : searches)
    EXPECT_EQ(SendMessageW(c, k.msg, static_cast<WPARAM>(k.start), reinterpret_cast<LPARAM>(k.text)), k.found)
        << k.msg << " " << k.start;
}

TEST(ComboBox, SortedListPutsABlankBeforeAnyLetter) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1027, u"", 10, 10, 200, 130);
  struct Step {
    const char16_t* text;
    LRESULT index;  // where it went, at that moment
  } steps[] = {{u"France", 0}, {u" Germany", 0}, {u" UK", 1}, {u" Spain", 1}, {u" Italy", 1}};
  for (const Step& st : steps) EXPECT_EQ(Add(c, st.text), st.index) << std::string(st.text, st.text + 3);
  EXPECT_EQ(Items(c), (std::vector<std::u16string>{u" Germany", u" Italy", u" Spain", u" UK", u"France"}));
  // Nothing is selected and the field is empty until a choice is made.
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ctltest::TextOf(c), u"");
  // Case does not count; equal texts keep their order of arrival.
  HWND d = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 2, u"", 10, 40, 200, 130);
  // Texts equal ignoring case keep arrival order, Alpha before alpha and beta before BETA, and the
  // digit comes first.
  for (const char16_t* t : {u"beta", u"Alpha", u"alpha", u"BETA", u"2"}) Add(d, t);
  EXPECT_EQ(Items(d), (std::vector<std::u16string>{u"2", u"Alpha", u"alpha", u"beta", u"BETA"}));
}

// Beyond ASCII, case is what Qt's Unicode tables fold (the Kelvin sign is a
// "k", a Deseret capital has its small letter), surrogate pairs included; the
// order and the whole-text matches are Qt's comparison ignoring case.
TEST(ComboBox, SortedListIgnoresCaseAsQtFoldsIt) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1, u"", 10, 10, 200, 130);
  std::vector<std::u16string> texts = {
      u"zeta",     u"\u00C9clair", u"eclair", u"\u00E9clair", u"Stra\u00DFe", u"STRASSE", u"\u212Aelvin", u"kelvin",
      u"KELVIN",   u"\U00010400x", u"\U00010428X", u"\U0001D400", u"[bracket", u"_under", u"Zed", u"ab", u"AB",
      u"abc",      u"a\u00E9",     u"A\u00C9", u"\u03C3\u03BF\u03C6", u"\u03A3\u039F\u03A6", u"\u03C2", u"", u" space",
      u"x\U00010400", u"X\U00010428", u"x\U00010401"};
  // Qt is the reference: a stable sort by QString::compare ignoring case, so ties keep insertion
  // order as the control must.
  auto qt = [](const std::u16string& t) { return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())); };
  auto compare = [&](const std::u16string& x, const std::u16string& y) {
    return QString::compare(qt(x), qt(y), Qt::CaseInsensitive);
  };
  for (const auto& t : texts) Add(c, t.c_str());
  std::vector<std::u16string> sorted = texts;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& x, const auto& y) { return compare(x, y) < 0; });
  EXPECT_EQ(Items(c), sorted);
  // Each text is upper-cased by Qt and searched exactly from the top; the expected index is the
  // first sorted entry equal to it ignoring case, or CB_ERR.
  for (const auto& t : texts) {
    std::u16string upper = qt(t).toUpper().toStdU16String();
    auto same = std::find_if(sorted.begin(), sorted.end(), [&](const auto& x) { return compare(x, upper) == 0; });
    LRESULT want = same == sorted.end() ? CB_ERR : same - sorted.begin();
    EXPECT_EQ(SendMessageW(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(upper.c_str())),
              want)
        << qt(upper).toStdString();
  }
}

TEST(ComboBox, UnsortedListKeepsTheOrderGiven) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown, 1, u"", 10, 10, 200, 130);
  EXPECT_EQ(Add(c, u"b"), 0);
  EXPECT_EQ(Add(c, u"a"), 1);
  EXPECT_EQ(SendMessageW(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"c")), 0);
  EXPECT_EQ(SendMessageW(c, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"d")), 3);
  // Index 9 is past the count of 3, so the insert fails; -1 appends, at 3.
  EXPECT_EQ(SendMessageW(c, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(u"e")), CB_ERR);
  EXPECT_EQ(Items(c), (std::vector<std::u16string>{u"c", u"b", u"a", u"d"}));
}

TEST(ComboBox, ChoosingAnEntryPutsItsExactTextInTheField) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"France", u" Germany", u" UK"}) Add(c, t);
  EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, 0, 0), 0);
  EXPECT_EQ(ctltest::TextOf(c), u" Germany");
  // Items coming and going keep the field and follow the selection.
  SendMessageW(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"first"));
  // Inserting at 0 moves the selected " Germany" to 1; deleting it returns the new count 3 and
  // leaves no selection but the field's text.
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(c, CB_DELETESTRING, 1, 0), 3);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ctltest::TextOf(c), u" Germany");
  // Selecting -1 clears both selection and field and returns CB_ERR.
  EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
  EXPECT_EQ(ctltest::TextOf(c), u"");
  SetWindowTextW(c, u"typed");
  EXPECT_EQ(ctltest::TextOf(c), u"typed");
  EXPECT_EQ(SendMessageW(c, CB_RESETCONTENT, 0, 0), CB_OKAY);
  EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(ctltest::TextOf(c), u"");
  // No notification came from what the program did.
  EXPECT_TRUE(ctltest::Notices().empty());
}

TEST(ComboBox, FindAndSelectStrings) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown, 1, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"Spain", u"spa", u" Spain", u"Sweden"}) Add(c, t);
  // Items are Spain, spa, " Spain", Sweden; a search starts after `start` and wraps, so from 1
  // "sp" passes 2 and 3 and finds 0; matches ignore case, but the blank counts.
  ExpectSearches(c, {
      {CB_FINDSTRING, -1, u"SP", 0},        {CB_FINDSTRING, 0, u"sp", 1},       {CB_FINDSTRING, 1, u"sp", 0},
      {CB_FINDSTRING, -1, u" ", 2},         {CB_FINDSTRING, -1, u"x", CB_ERR},  {CB_FINDSTRINGEXACT, -1, u"SPA", 1},
      {CB_FINDSTRINGEXACT, -1, u"Swe", CB_ERR}, {CB_FINDSTRINGEXACT, 1, u"spain", 0},
  });
  // The prefix match is selected and its text fills the field; a failed select keeps selection 3.
  EXPECT_EQ(SendMessageW(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"sw")), 3);
  EXPECT_EQ(ctltest::TextOf(c), u"Sweden");
  EXPECT_EQ(SendMessageW(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"q")), CB_ERR);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 3);
}

TEST(ComboBox, SearchesGoAroundALongListFromTheStart) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown, 1, u"", 10, 10, 200, 130);
  for (int i = 0; i < 700; ++i) {
    // Three digits keep every text the same length, item 000 to item 699.
    char16_t digits[] = {char16_t(u'0' + i / 100), char16_t(u'0' + i / 10 % 10), char16_t(u'0' + i % 10), 0};
    ASSERT_EQ(Add(c, (u"item " + std::u16string(digits)).c_str()), i);
  }
  // From 699, exact "item 000" wraps to 0; prefix "item 69" from 695 finds 696 and from 699 wraps
  // to 690; "item 7" matches nothing, the last being item 699.
  ExpectSearches(c, {
      {CB_FINDSTRINGEXACT, -1, u"ITEM 071", 71}, {CB_FINDSTRINGEXACT, 71, u"item 071", 71},
      {CB_FINDSTRINGEXACT, 600, u"item 506", 506}, {CB_FINDSTRINGEXACT, 699, u"item 000", 0},
      {CB_FINDSTRING, 500, u"item 69", 690},      {CB_FINDSTRING, 695, u"item 69", 696},
      {CB_FINDSTRING, 699, u"item 69", 690},      {CB_FINDSTRING, 300, u"Item 1", 100},
      {CB_FINDSTRING, -1, u"item 7", CB_ERR},
  });
}

TEST(ComboBox, ItemDataStaysWithItsItem) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, 1, u"", 10, 10, 200, 130);
  auto data = [&](int i) { return SendMessageW(c, CB_GETITEMDATA, i, 0); };
  EXPECT_EQ(Add(c, u"m"), 0);
  // Item data travels with its item: "a" sorts before "m", so m's data ends up at index 1.
  EXPECT_EQ(SendMessageW(c, CB_SETITEMDATA, 0, 0x7FFF1234), TRUE);
  EXPECT_EQ(Add(c, u"a"), 0);
  EXPECT_EQ(SendMessageW(c, CB_SETITEMDATA, 0, -5), TRUE);
  EXPECT_EQ(Add(c, u"z"), 2);
  EXPECT_EQ(data(0), -5);
  EXPECT_EQ(data(1), 0x7FFF1234);
  EXPECT_EQ(data(2), 0);  // a new item's
  // Index 3 is past the end, so both the read and the write report CB_ERR.
  EXPECT_EQ(data(3), CB_ERR);
  EXPECT_EQ(SendMessageW(c, CB_SETITEMDATA, 3, 1), CB_ERR);
  EXPECT_EQ(SendMessageW(c, CB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(data(0), 0x7FFF1234);
  SendMessageW(c, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(Add(c, u"m"), 0);
  // CB_RESETCONTENT drops the data with the items, so a new "m" reads 0.
  EXPECT_EQ(data(0), 0);
}

TEST(ComboBox, TheDroppedListServesEnterAndEscape) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1027, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"France", u" Germany", u" UK"}) Add(c, t);
  SetFocus(c);
  auto code = [&](UINT vk) {
    // The MSG in lParam lets the control answer per key, as the dialog manager asks it.
    MSG m{c, WM_KEYDOWN, vk, 0, 0, {0, 0}, 0};
    return SendMessageW(c, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&m));
  };
  EXPECT_EQ(code(VK_RETURN), DLGC_WANTCHARS | DLGC_WANTARROWS);
  EXPECT_EQ(code(VK_ESCAPE), DLGC_WANTCHARS | DLGC_WANTARROWS);

  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  // Only with the list dropped does the control claim Enter and Escape with DLGC_WANTMESSAGE,
  // keeping them from the dialog manager; Tab stays the dialog's.
  EXPECT_EQ(code(VK_RETURN), DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTMESSAGE);
  EXPECT_EQ(code(VK_ESCAPE), DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTMESSAGE);
  EXPECT_EQ(code(VK_TAB), DLGC_WANTCHARS | DLGC_WANTARROWS);
  // Escape only closes the list.
  ctltest::PostKey(c, VK_ESCAPE);
  EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(ctltest::TextOf(c), u"");

  // Down and Enter in the list choose the entry, blank and all.
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  ctltest::PostKey(c, VK_DOWN);
  ctltest::PostKey(c, VK_RETURN);
  EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(ctltest::TextOf(c), u" Germany");
  std::vector<int> codes = ctltest::Codes(1027);
  // Two openings and two closings, but the Escape round chose nothing, so one selection change.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_DROPDOWN), 2);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_CLOSEUP), 2);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 1);
}

TEST(ComboBox, TheFieldFollowsTheEntryTheKeysMoveToInTheOpenList) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"France", u" Germany", u" UK"}) Add(c, t);
  SetFocus(c);
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  // Sorted order is " Germany", " UK", "France"; each Down moves one entry and the field follows.
  for (const char16_t* want : {u" Germany", u" UK", u"France"}) {
    ctltest::PostKey(c, VK_DOWN);
    EXPECT_EQ(ctltest::TextOf(c), want);
  }
  ctltest::PostKey(c, VK_UP);
  EXPECT_EQ(ctltest::TextOf(c), u" UK");
  // Escape leaves the choice as it was, and the field as it was too.
  ctltest::PostKey(c, VK_ESCAPE);
  // Escape undoes the moves: no selection and the field empty as before opening.
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ctltest::TextOf(c), u"");
}

TEST(ComboBox, TheListOpensOnTheEntryThatTheTypedTextBegins) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"France", u" Germany", u" UK", u"Finland"}) Add(c, t);
  // Sorted order is " Germany", " UK", "Finland", "France", so index 1 is " UK".
  SendMessageW(c, CB_SETCURSEL, 1, 0);  // " UK" chosen before
  SetFocus(c);
  SetWindowTextW(c, u"");
  ctltest::PostChars(c, u"fr");
  ctltest::PostKey(c, VK_F4);
  ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(ctltest::TextOf(c), u"fr");  // the typed text stays until a key moves in the list
  ctltest::PostKey(c, VK_RETURN);
  // The list opened on "France" at 3, the first entry "fr" begins, and Enter takes it rather than
  // " UK".
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(ctltest::TextOf(c), u"France");
}

TEST(ComboBox, LosingTheFocusClosesTheList) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown, 1, u"", 10, 10, 200, 130);
  HWND e = Control(s.parent, u"Edit", WS_TABSTOP, 2, u"", 10, 60);
  Add(c, u"one");
  SetFocus(c);
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  SetFocus(e);
  EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  // CBN_KILLFOCUS is the last notice, after the list closed.
  EXPECT_EQ(ctltest::Codes(1).back(), CBN_KILLFOCUS);
}

TEST(ComboBox, TheFieldKeepsOneLineOfTheHeightGiven) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown, 1, u"", 10, 10, 200, 130);
  RECT r;
  GetWindowRect(c, &r);
  EXPECT_EQ(r.right - r.left, 200);
  // The 130 given covers the list; the field keeps one line, between 10 and 40 pixels, and a new
  // height changes only the width.
  EXPECT_LT(r.bottom - r.top, 40);
  EXPECT_GT(r.bottom - r.top, 10);
  MoveWindow(c, 10, 10, 150, 200, TRUE);
  RECT after;
  GetWindowRect(c, &after);
  EXPECT_EQ(after.right - after.left, 150);
  EXPECT_EQ(after.bottom - after.top, r.bottom - r.top);
}

TEST(ComboBox, DropDownListShowsTheSelectedItem) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, 1, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"one", u"two"}) Add(c, t);
  EXPECT_EQ(ctltest::TextOf(c), u"");
  // Setting text selects the entry equal ignoring case and shows that entry's own text; text
  // matching no entry returns CB_ERR and keeps the selection.
  EXPECT_TRUE(SetWindowTextW(c, u"TWO"));
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(ctltest::TextOf(c), u"two");
  EXPECT_EQ(SendMessageW(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"three")), CB_ERR);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
}

TEST(ComboBox, ADropDownListChoosesTheEntryATypedLetterBegins) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, 1027, u"", 10, 10, 200, 130);
  for (const char16_t* t : {u"France", u"Germany", u"Finland", u"Spain"}) Add(c, t);
  SetFocus(c);
  ctltest::PostChars(c, u"g");
  // Sorted order is Finland, France, Germany, Spain: "g" chooses Germany at 2, Down moves to
  // Spain, two selection changes.
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(ctltest::TextOf(c), u"Germany");
  ctltest::PostKey(c, VK_DOWN);
  EXPECT_EQ(ctltest::TextOf(c), u"Spain");
  std::vector<int> codes = ctltest::Codes(1027);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 2);
}

TEST(ComboBox, AnsiCallersGetCodePage1252) {
  Scope s;
  HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1, u"", 10, 10, 200, 130);
  // Read back wide, byte 0xE9 is é, so ANSI text goes through code page 1252; " UK" sorts first,
  // pushing "Zéland" to 1, and its ANSI read returns 6 characters.
  EXPECT_EQ(SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Z\xE9land")), 0);
  EXPECT_EQ(SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(" UK")), 0);
  char buf[16];
  EXPECT_EQ(SendMessageA(c, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buf)), 6);
  EXPECT_STREQ(buf, "Z\xE9land");
  EXPECT_EQ(Items(c)[1], u"Z\u00E9land");
}

}  // namespace

// The processor time this thread has used, in seconds: what the work costs,
// whatever else the machine runs.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Filling a sorted list costs little more per item as it grows: sixteen times
// the items take at most 150 times as long. A search for each place measured
// about 40 on a quiet machine, and up to about three times that with every core
// busy; a scan for each place is quadratic: over 400 measured. The
// texts share a long start, so that comparing them is most of the work. The
// best of three runs evens out noise.
TEST(ComboBox, SortedInsertionCostGrowsWithTheItemsNotTheirSquare) {
  Scope s;
  auto fill = [&](int n) {
    HWND c = Control(s.parent, u"ComboBox", kDropDown | CBS_SORT, 1, u"", 10, 10, 200, 130);
    unsigned seed = 12345;
    std::vector<std::u16string> texts;
    for (int i = 0; i < n; ++i) {
      // A fixed linear congruential seed gives the same texts on every run.
      seed = seed * 1103515245u + 12345u;
      // Sixty x's then two letters and a digit give 26 × 26 × 10 = 6760 endings, so 16,000 items
      // repeat some, and every comparison first walks 60 equal characters.
      texts.push_back(std::u16string(60, u'x') + std::u16string(1, char16_t(u'a' + seed % 26)) +
                      std::u16string(1, char16_t(u'a' + (seed >> 8) % 26)) + char16_t(u'0' + (seed >> 16) % 10));
    }
    // Only the adds are timed; making the texts and the window is not.
    double start = ThreadSeconds();
    for (const auto& t : texts) Add(c, t.c_str());
    double took = ThreadSeconds() - start;
    EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), n);
    DestroyWindow(c);
    return took;
  };
  double small = 1e30, large = 1e30;
  for (int run = 0; run < 3; ++run) {
    // Each size keeps its fastest of three fills; at 16 times the items a linear cost gives 16 and
    // a quadratic one 256, with the bound of 150 between.
    small = std::min(small, fill(1000));
    large = std::min(large, fill(16000));
  }
  EXPECT_LT(large / small, 150.0) << "1,000 items: " << small << " s, 16,000: " << large << " s";
}

// Filling a combo box item by item costs about the same per item in a long
// list as in a short one, sorted or not: 64 times the items take at most 128
// times as long. Sorted, 50 to 95 times measured, also with four runs at
// once; a list that moves every later item along for each new one measured
// 165 to 185 times.
TEST(ComboBox, FillingALongListCostsLittleMorePerItem) {
  // Debug and sanitizer builds skip, as their checks would dominate the timing.
  if (test::kChecksDistortRatios) GTEST_SKIP() << "a bound of twice linear holds only in a build without checks";
  Scope s;
  std::vector<std::u16string> texts;
  unsigned seed = 12345;
  // Made once and shared, so every fill adds the same leading texts whatever its size.
  for (int i = 0; i < 64000; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::u16string t = u"item ";
    // Each letter takes four seed bits at a three-bit step, giving a through p.
    for (int d = 0; d < 8; ++d) t += static_cast<char16_t>(u'a' + ((seed >> (d * 3)) & 15));
    texts.push_back(t);
  }
  // Sorted first, then unsorted, each with its own ratio.
  for (DWORD sort : {DWORD(CBS_SORT), DWORD(0)}) {
    auto fill = [&](int n) {
      HWND c = Control(s.parent, u"ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST | sort, 1, u"", 10, 10, 200, 130);
      for (int i = 0; i < n; ++i) Add(c, texts[static_cast<size_t>(i)].c_str());
      DestroyWindow(c);
    };
    // WorkRatio warms up with one fill of 1000, then divides the fastest of three 64,000 fills by
    // the fastest of three 1000 fills; linear gives 64, so 128 allows twice that.
    double ratio = test::WorkRatio(fill, 1000, 64000, 3);
    EXPECT_LT(ratio, 128.0) << (sort ? "sorted" : "unsorted");
  }
}
