// The industry tree and the progress fill.
#include <commctrl.h>

#include "IndustryList.h"
#include "form_fixture.h"

namespace {

// Reads an item's text, state and child count in one TVM_GETITEMW call; because the buffer starts
// zeroed, a failed call returns empty text.
std::u16string ItemText(HWND tree, HTREEITEM item, UINT* state = nullptr, int* children = nullptr) {
  char16_t buf[128] = {};
  TVITEMW it{};
  it.mask = TVIF_TEXT | TVIF_STATE | TVIF_CHILDREN | TVIF_HANDLE;
  it.hItem = item;
  it.stateMask = 0xFFFF;
  it.pszText = buf;
  it.cchTextMax = 128;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
  if (state) *state = it.state;
  if (children) *children = it.cChildren;
  return buf;
}

// Wraps TVM_GETNEXTITEM; a null result means there is no such item.
HTREEITEM Next(HWND tree, UINT how, HTREEITEM from) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(from)));
}

TEST_F(MireldaForm, TreeHoldsFiveCollapsedCategoriesOfThreeIndustries) {
  HWND tree = Item(1023);
  // The list counts categories and industries together, so the tree holds one item for each entry.
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), kIndustryCount);
  EXPECT_EQ(Next(tree, TVGN_CARET, nullptr), nullptr);  // nothing selected
  HTREEITEM cat = Next(tree, TVGN_ROOT, nullptr);
  EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE, nullptr), cat);
  // The program's own list: each category with the industries after it.
  for (int i = 0; i < kIndustryCount;) {
    // The flat list is walked once: each category is a root item, and the inner loop takes the
    // entries after it as that root's children, leaving i on the next category.
    ASSERT_TRUE(IsIndustryCategory(i));
    ASSERT_NE(cat, nullptr);
    UINT state;
    EXPECT_EQ(ItemText(tree, cat, &state), IndustryText(i));
    EXPECT_FALSE(state & (TVIS_EXPANDED | TVIS_SELECTED));
    HTREEITEM ind = Next(tree, TVGN_CHILD, cat);
    for (++i; i < kIndustryCount && !IsIndustryCategory(i); ++i) {
      ASSERT_NE(ind, nullptr);
      int children = -1;
      EXPECT_EQ(ItemText(tree, ind, nullptr, &children), IndustryText(i));
      EXPECT_EQ(children, 0);
      EXPECT_EQ(Next(tree, TVGN_CHILD, ind), nullptr);
      EXPECT_EQ(Next(tree, TVGN_PARENT, ind), cat);
      ind = Next(tree, TVGN_NEXT, ind);
    }
    // Null here shows the category has no more children than the list gives it.
    EXPECT_EQ(ind, nullptr);
    cat = Next(tree, TVGN_NEXT, cat);
  }
  // No root may follow the last category.
  EXPECT_EQ(cat, nullptr);
}

TEST_F(MireldaForm, TreeStyleGainsButtonsAndLinesKeepingTheTemplateBits) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(Item(1023), GWL_STYLE));
  // 0x0007 covers the button and line bits added at initialisation; the other mask holds the
  // template's own bits, which must survive.
  EXPECT_EQ(style & 0x0007u, 0x0007u);
  EXPECT_EQ(style & 0x50910000u, 0x50910000u);
}

TEST_F(MireldaForm, ProgressStartsEmptyOnItsRange) {
  PBRANGE r{};
  SendMessageW(Item(1022), PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&r));
  // The bar starts at its low end, 1, not at 0.
  EXPECT_EQ(r.iLow, 1);
  EXPECT_EQ(r.iHigh, 100);
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 1);
}

TEST_F(MireldaForm, FillMovesTheBarToTheTypedValue) {
  struct Case {
    const char16_t* text;
    int pos;
  } cases[] = {
      {u"50", 50},         {u"100", 100},       {u"1", 1},         {u"0", 1},      {u"-5", 1},
      {u"", 1},            {u"abc", 1},         {u"150", 100},     {u"2147483647", 100},
      {u"2147483648", 1},  {u"   70", 70},      {u"70%", 70},      {u"70.5", 70},  {u"-2147483648", 1},
  };
  // Values from 1 to 100 land as typed, after skipping blanks and stopping at a non-digit. Higher
  // values stop at 100. Zero, negatives, empty text, letters and 2147483648, one past the largest
  // int, all give 1.
  for (const Case& c : cases) {
    SetText(1020, u"100");
    Click(1021);  // a full bar first: unreadable text must empty it
    SetText(1020, c.text);
    Click(1021);
    std::u16string t(c.text);
    EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), c.pos) << std::string(t.begin(), t.end());
    EXPECT_EQ(Text(1020), c.text);
    Click(1021);  // the same text again leaves the bar where it is
    EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), c.pos);
  }
  // Fill must not write any text field.
  for (int id : {1000, 1002, 1003, 1004, 1005, 1006}) EXPECT_EQ(Text(id), u"") << id;
}

}  // namespace

namespace {

TEST_F(MireldaForm, SpaceOnFillFills) {
  SetText(1020, u"50");
  SetFocus(Item(1021));
  // Space pushes the focused button, so Fill runs without a click.
  programs::PressKey(VK_SPACE);
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 50);
}

}  // namespace
