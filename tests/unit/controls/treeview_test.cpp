/*
 * Exercises the tree-view control through its messages: sorted and placed insertion, navigation
 * codes, expand and select state, handle lifetime, later style bits, ANSI text, keys, mouse clicks
 * and item rectangles. The helpers Insert, Next, Text, State and Level wrap the TVM_ messages, and
 * each test builds its own tree under a fresh Scope. The last tests read the same tree through Qt
 * accessibility on the view shown for id 1023, so every tree is created with that id.
 */
#include <gtest/gtest.h>

#include <commctrl.h>

#include <QAccessible>
#include <QApplication>
#include <QTreeView>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

// Id 1023 is the one Reported looks up.
HWND Tree(HWND parent) {
  return Control(parent, WC_TREEVIEWW, WS_BORDER | WS_HSCROLL | WS_TABSTOP, 1023, u"", 10, 10, 250, 200);
}

// By default, each item is inserted in sorted order among its siblings.
HTREEITEM Insert(HWND t, HTREEITEM parent, const char16_t* text, HTREEITEM after = TVI_SORT) {
  TVINSERTSTRUCTW is{};
  is.hParent = parent;
  is.hInsertAfter = after;
  is.item.mask = TVIF_TEXT;
  // copy is overwritten with '#' right after the insert, so a later read returns the original text
  // only if the tree stored its own copy when the item was inserted.
  std::u16string copy = text;  // the tree keeps its own copy
  is.item.pszText = copy.data();
  auto h = reinterpret_cast<HTREEITEM>(SendMessageW(t, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)));
  copy.assign(copy.size(), u'#');
  return h;
}

// item stays null for codes that need no item, such as TVGN_ROOT and TVGN_CARET.
HTREEITEM Next(HWND t, UINT code, HTREEITEM item = nullptr) {
  return reinterpret_cast<HTREEITEM>(SendMessageW(t, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

std::u16string Text(HWND t, HTREEITEM item) {
  char16_t buf[64] = u"?";
  TVITEMW it{};
  it.mask = TVIF_TEXT | TVIF_HANDLE;
  it.hItem = item;
  it.pszText = buf;
  it.cchTextMax = 64;
  if (!SendMessageW(t, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it))) return u"<none>";
  return buf;
}

UINT State(HWND t, HTREEITEM item) {
  TVITEMW it{};
  it.mask = TVIF_STATE | TVIF_HANDLE;
  it.hItem = item;
  // Asks for every state bit in the low word, so callers mask out the bit they test.
  it.stateMask = 0xFFFF;
  SendMessageW(t, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
  return it.state;
}

// Texts of the children of `parent` (null: the top level), in order.
std::vector<std::u16string> Level(HWND t, HTREEITEM parent) {
  std::vector<std::u16string> v;
  // With a null parent, the walk starts at TVGN_ROOT; otherwise it starts at the first TVGN_CHILD.
  // It then follows TVGN_NEXT until the answer is null.
  for (HTREEITEM i = parent ? Next(t, TVGN_CHILD, parent) : Next(t, TVGN_ROOT); i; i = Next(t, TVGN_NEXT, i))
    v.push_back(Text(t, i));
  return v;
}

TEST(TreeView, SortedInsertionOrdersSiblingsIgnoringCase) {
  Scope s;
  HWND t = Tree(s.parent);
  // Categories and their industries, each inserted sorted, in a shuffled order.
  struct Row {
    const char16_t* category;
    std::vector<const char16_t*> industries;
  } rows[] = {
      {u"Category 2", {u"Education", u"Communications", u"Construction"}},
      {u"Category 1", {u"Business Services", u"Agriculture, Forestry & Fishing", u"Banking, Finance & Insurance"}},
      {u"category 3", {u"high Tech", u"Energy & Mining", u"Healthcare"}},
  };
  for (const Row& r : rows) {
    HTREEITEM c = Insert(t, TVI_ROOT, r.category);
    ASSERT_TRUE(c);
    for (const char16_t* i : r.industries) ASSERT_TRUE(Insert(t, c, i));
  }
  EXPECT_EQ(Level(t, nullptr), (std::vector<std::u16string>{u"Category 1", u"Category 2", u"category 3"}));
  HTREEITEM first = Next(t, TVGN_ROOT);
  EXPECT_EQ(Level(t, first), (std::vector<std::u16string>{u"Agriculture, Forestry & Fishing",
                                                           u"Banking, Finance & Insurance", u"Business Services"}));
  // The third category is reached by two TVGN_NEXT steps from the first.
  HTREEITEM third = Next(t, TVGN_NEXT, Next(t, TVGN_NEXT, first));
  EXPECT_EQ(Level(t, third), (std::vector<std::u16string>{u"Energy & Mining", u"Healthcare", u"high Tech"}));
  // 3 categories plus 9 industries make 12 items.
  EXPECT_EQ(SendMessageW(t, TVM_GETCOUNT, 0, 0), 12);
}

TEST(TreeView, InsertionPlaces) {
  Scope s;
  HWND t = Tree(s.parent);
  // Both nullptr and TVI_ROOT as the parent mean the top level: "b" and "d" go last, "a" goes
  // first, "c" goes after "b", and "e" goes last, giving a, b, c, d, e.
  HTREEITEM b = Insert(t, nullptr, u"b", TVI_LAST);
  Insert(t, nullptr, u"d", TVI_LAST);
  Insert(t, nullptr, u"a", TVI_FIRST);
  Insert(t, nullptr, u"c", b);
  Insert(t, TVI_ROOT, u"e", TVI_LAST);
  EXPECT_EQ(Level(t, nullptr), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"}));
  EXPECT_EQ(Insert(t, reinterpret_cast<HTREEITEM>(0x7777), u"x"), nullptr);  // no such parent
}

TEST(TreeView, NavigationAndItemState) {
  Scope s;
  HWND t = Tree(s.parent);
  HTREEITEM c1 = Insert(t, TVI_ROOT, u"Category 1");
  HTREEITEM c2 = Insert(t, TVI_ROOT, u"Category 2");
  HTREEITEM i1 = Insert(t, c1, u"Agriculture");
  HTREEITEM i2 = Insert(t, c1, u"Banking");
  EXPECT_EQ(Next(t, TVGN_ROOT), c1);
  // A null item and TVI_ROOT both name the top level for TVGN_CHILD.
  EXPECT_EQ(Next(t, TVGN_CHILD, nullptr), c1);
  EXPECT_EQ(Next(t, TVGN_CHILD, TVI_ROOT), c1);
  EXPECT_EQ(Next(t, TVGN_NEXT, c1), c2);
  EXPECT_EQ(Next(t, TVGN_NEXT, c2), nullptr);
  EXPECT_EQ(Next(t, TVGN_PREVIOUS, c2), c1);
  EXPECT_EQ(Next(t, TVGN_CHILD, c1), i1);
  EXPECT_EQ(Next(t, TVGN_CHILD, c2), nullptr);
  EXPECT_EQ(Next(t, TVGN_PARENT, i2), c1);
  // A top-level item has no parent, so the answer is null.
  EXPECT_EQ(Next(t, TVGN_PARENT, c1), nullptr);
  EXPECT_EQ(Next(t, TVGN_FIRSTVISIBLE), c1);
  // Items come collapsed and unselected; children are counted.
  EXPECT_EQ(State(t, c1), 0u);
  EXPECT_EQ(Next(t, TVGN_CARET), nullptr);
  EXPECT_EQ(Next(t, TVGN_NEXTVISIBLE, c1), c2);
  TVITEMW it{};
  it.mask = TVIF_CHILDREN | TVIF_HANDLE;
  it.hItem = c1;
  ASSERT_TRUE(SendMessageW(t, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it)));
  // c1 has two children, yet cChildren is 1: it tells whether there are children, not how many.
  EXPECT_EQ(it.cChildren, 1);
  it.hItem = c2;
  SendMessageW(t, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
  EXPECT_EQ(it.cChildren, 0);

  // TVE_EXPAND returns nonzero when the item opens.
  EXPECT_TRUE(SendMessageW(t, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(c1)));
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_EQ(Next(t, TVGN_NEXTVISIBLE, c1), i1);
  EXPECT_FALSE(SendMessageW(t, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(c2)));  // nothing to show
  // Toggling an item that is open closes it.
  SendMessageW(t, TVM_EXPAND, TVE_TOGGLE, reinterpret_cast<LPARAM>(c1));
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, 0u);

  // Selecting an item opens its parents.
  EXPECT_TRUE(SendMessageW(t, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(i2)));
  EXPECT_EQ(Next(t, TVGN_CARET), i2);
  EXPECT_EQ(State(t, i2) & TVIS_SELECTED, static_cast<UINT>(TVIS_SELECTED));
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, static_cast<UINT>(TVIS_EXPANDED));
}

TEST(TreeView, HandlesStayValidAndAreNeverReused) {
  Scope s;
  HWND t = Tree(s.parent);
  HTREEITEM a = Insert(t, TVI_ROOT, u"a");
  HTREEITEM child = Insert(t, a, u"child");
  HTREEITEM b = Insert(t, TVI_ROOT, u"b");
  Insert(t, TVI_ROOT, u"0 first");  // inserting elsewhere moves nothing a handle names
  EXPECT_EQ(Text(t, a), u"a");
  EXPECT_EQ(Text(t, b), u"b");
  EXPECT_TRUE(SendMessageW(t, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a)));
  // Deleting "a" also removes its child, so both handles now fail.
  EXPECT_EQ(Text(t, a), u"<none>");
  EXPECT_EQ(Text(t, child), u"<none>");
  // Only "b" and "0 first" are left.
  EXPECT_EQ(SendMessageW(t, TVM_GETCOUNT, 0, 0), 2);
  HTREEITEM again = Insert(t, TVI_ROOT, u"a");
  EXPECT_NE(again, a);
  EXPECT_NE(again, child);
  // TVI_ROOT as the item deletes every item.
  EXPECT_TRUE(SendMessageW(t, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)));
  EXPECT_EQ(SendMessageW(t, TVM_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(Next(t, TVGN_ROOT), nullptr);
}

TEST(TreeView, StyleBitsSetLaterAreKept) {
  Scope s;
  HWND t = Tree(s.parent);
  LONG before = GetWindowLongW(t, GWL_STYLE);
  SetWindowLongW(t, GWL_STYLE, before | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
  LONG after = GetWindowLongW(t, GWL_STYLE);
  // 0x7 is the three bits just set: TVS_HASBUTTONS, TVS_HASLINES and TVS_LINESATROOT.
  EXPECT_EQ(after & 0x7, 0x7);
  // No bit the tree had before the change is lost.
  EXPECT_EQ(after & before, before);
  EXPECT_EQ(SendMessageW(t, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST(TreeView, AnsiInsertAndGetUseCodePage1252) {
  Scope s;
  HWND t = Tree(s.parent);
  // A char array rather than a literal, because pszText is a non-const LPSTR.
  char text[] = "Caf\xE9 & Bar";
  TVINSERTSTRUCTA is{};
  is.hParent = TVI_ROOT;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT;
  is.item.pszText = text;
  auto h = reinterpret_cast<HTREEITEM>(SendMessageA(t, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&is)));
  ASSERT_TRUE(h);
  EXPECT_EQ(Text(t, h), u"Caf\u00E9 & Bar");
  char buf[32] = {};
  TVITEMA it{};
  it.mask = TVIF_TEXT;
  it.hItem = h;
  it.pszText = buf;
  // The limit of 5 includes the terminator, so four characters come back.
  it.cchTextMax = 5;  // the text is cut to fit
  ASSERT_TRUE(SendMessageA(t, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it)));
  EXPECT_STREQ(buf, "Caf\xE9");
}

TEST(TreeView, KeysMoveTheSelectionAndOpenItems) {
  Scope s;
  HWND t = Tree(s.parent);
  HTREEITEM c1 = Insert(t, TVI_ROOT, u"Category 1");
  HTREEITEM c2 = Insert(t, TVI_ROOT, u"Category 2");
  HTREEITEM i1 = Insert(t, c1, u"Agriculture");
  SetFocus(t);
  SendMessageW(t, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(c1));
  ctltest::PostKey(t, VK_DOWN);
  EXPECT_EQ(Next(t, TVGN_CARET), c2);
  ctltest::PostKey(t, VK_UP);
  // VK_UP returns the selection to c1, VK_RIGHT opens it, and the next VK_DOWN moves into its
  // first child.
  ctltest::PostKey(t, VK_RIGHT);
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, static_cast<UINT>(TVIS_EXPANDED));
  ctltest::PostKey(t, VK_DOWN);
  EXPECT_EQ(Next(t, TVGN_CARET), i1);
}

// TVM_GETITEMRECT reads the item handle from the start of the RECT and overwrites it with the
// rectangle. With textOnly TRUE the result covers the label; with FALSE it covers the whole row.
RECT ItemRect(HWND t, HTREEITEM item, BOOL textOnly) {
  RECT r{};
  *reinterpret_cast<HTREEITEM*>(&r) = item;
  EXPECT_TRUE(SendMessageW(t, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&r)));
  return r;
}

// Buttons and lines are drawn to the left of each label, so with these bits set the label starts
// to the right of them.
constexpr DWORD kDecorated = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;

// The label of an item is its text: it starts right of the item's button and
// lines and is as wide as its own text, whatever the widest item is.
TEST(TreeView, AnItemsTextRectangleHoldsItsTextOnly) {
  Scope s;
  HWND t = Control(s.parent, WC_TREEVIEWW, WS_BORDER | WS_TABSTOP | kDecorated, 1023, u"", 10, 10, 250, 200);
  HTREEITEM c1 = Insert(t, TVI_ROOT, u"Category 1");
  HTREEITEM a = Insert(t, TVI_ROOT, u"A");
  HTREEITEM wide = Insert(t, c1, u"Agriculture, Forestry & Fishing");
  SendMessageW(t, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(c1));
  RECT row = ItemRect(t, c1, FALSE), text = ItemRect(t, c1, TRUE);
  RECT child = ItemRect(t, wide, TRUE), shortText = ItemRect(t, a, TRUE);
  // The text starts more than 8 pixels right of the row's left edge.
  EXPECT_GT(text.left, row.left + 8) << "the text starts after the button";
  EXPECT_GT(child.left, text.left) << "a child's text is indented";
  EXPECT_LT(text.right, child.right) << "the category's text is narrower than its child's";
  EXPECT_LT(shortText.right - shortText.left, text.right - text.left);
  EXPECT_GT(shortText.right - shortText.left, 0);
  EXPECT_EQ(text.top, row.top);
  EXPECT_EQ(text.bottom, row.bottom);
}

// A double click on an item that has children opens it, a second one closes
// it; on a leaf it changes nothing.
TEST(TreeView, DoubleClickTogglesAnItemWithChildren) {
  Scope s;
  HWND t = Control(s.parent, WC_TREEVIEWW, WS_BORDER | WS_TABSTOP | kDecorated, 1023, u"", 10, 10, 250, 200);
  HTREEITEM c1 = Insert(t, TVI_ROOT, u"Category 1");
  HTREEITEM leaf = Insert(t, c1, u"Agriculture");
  // Posts the messages a real double click produces (down, up, down, double click, up) at the
  // centre of the item's label, then Pump dispatches them in order.
  auto doubleClick = [&](HTREEITEM item) {
    RECT r = ItemRect(t, item, TRUE);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageW(t, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(t, WM_LBUTTONUP, 0, at);
    PostMessageW(t, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(t, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(t, WM_LBUTTONUP, 0, at);
    ctltest::Pump();
  };
  doubleClick(c1);
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_EQ(GetFocus(), t);
  EXPECT_EQ(Next(t, TVGN_CARET), c1);
  // On a leaf, the double click moves the caret but opens nothing.
  doubleClick(leaf);
  EXPECT_EQ(State(t, leaf) & TVIS_EXPANDED, 0u);
  EXPECT_EQ(Next(t, TVGN_CARET), leaf);
  doubleClick(c1);
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, 0u);
}

// What an item of the shown tree with id 1023 reports through Qt's
// accessibility interface (the desktop's screen readers see the same).
QAccessible::State Reported(const QString& name) {
  ctltest::Pump();  // the view lays its rows out
  // If there is no QTreeView shown for id 1023, the lookup falls through to the failure below.
  if (auto* view = qobject_cast<QTreeView*>(ctltest::ShownPeer(1023))) {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    // Children are matched by their accessible name, and the first match wins.
    for (int i = 0; tree && i < tree->childCount(); ++i)
      if (QAccessibleInterface* c = tree->child(i); c && c->text(QAccessible::Name) == name) return c->state();
  }
  ADD_FAILURE() << "no item " << name.toStdString();
  // An empty State has every flag false, so the caller's comparison fails as well.
  return QAccessible::State();
}

// The selected item keeps its selection without the focus, but only while
// the tree has the focus does it report the focus.
TEST(TreeView, OnlyTheFocusedTreeReportsItsItemFocused) {
  Scope s;
  HWND t = Control(s.parent, WC_TREEVIEWW, WS_BORDER | WS_TABSTOP | kDecorated, 1023, u"", 10, 10, 250, 200);
  HWND e = Control(s.parent, u"Edit", WS_TABSTOP, 2, u"", 10, 220);
  HTREEITEM c1 = Insert(t, TVI_ROOT, u"Category 1");
  HTREEITEM c2 = Insert(t, TVI_ROOT, u"Category 2");
  SetFocus(t);
  SendMessageW(t, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(c1));
  struct Seen {
    bool focused, selected;
  };
  // Returns {focused, selected} as a vector so a failing EXPECT_EQ prints both flags.
  auto seen = [](const char* name) {
    QAccessible::State st = Reported(QString::fromLatin1(name));
    return std::vector<bool>{static_cast<bool>(st.focused), static_cast<bool>(st.selected)};
  };
  EXPECT_EQ(seen("Category 1"), (std::vector<bool>{true, true}));
  SetFocus(e);
  // With the focus in the edit, Category 1 stays selected but no longer reports the focus.
  EXPECT_EQ(seen("Category 1"), (std::vector<bool>{false, true}));
  EXPECT_EQ(Next(t, TVGN_CARET), c1);
  EXPECT_EQ(State(t, c1) & TVIS_SELECTED, static_cast<UINT>(TVIS_SELECTED));
  // Selected by the program while the focus is elsewhere.
  SendMessageW(t, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(c2));
  EXPECT_EQ(seen("Category 1"), (std::vector<bool>{false, false}));
  EXPECT_EQ(seen("Category 2"), (std::vector<bool>{false, true}));
  EXPECT_EQ(Next(t, TVGN_CARET), c2);
  SetFocus(t);
  EXPECT_EQ(seen("Category 2"), (std::vector<bool>{true, true}));
  // VK_UP moves the caret from Category 2 back to Category 1, which reports both flags again.
  ctltest::PostKey(t, VK_UP);
  EXPECT_EQ(Next(t, TVGN_CARET), c1);
  EXPECT_EQ(seen("Category 1"), (std::vector<bool>{true, true}));
}

// A leaf neither opens nor reports that it could, whatever a program sets.
TEST(TreeView, ALeafIsNeitherExpandableNorExpanded) {
  Scope s;
  HWND t = Control(s.parent, WC_TREEVIEWW, WS_BORDER | WS_TABSTOP | kDecorated, 1023, u"", 10, 10, 250, 200);
  HTREEITEM c1 = Insert(t, TVI_ROOT, u"Category 1");
  HTREEITEM leaf = Insert(t, c1, u"Agriculture");
  SendMessageW(t, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(c1));
  TVITEMW it{};
  it.mask = TVIF_STATE | TVIF_HANDLE;
  it.hItem = leaf;
  // The program forces TVIS_EXPANDED onto an item that has no children.
  it.state = it.stateMask = TVIS_EXPANDED;
  SendMessageW(t, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&it));
  auto seen = [](const char* name) {
    QAccessible::State st = Reported(QString::fromLatin1(name));
    return std::vector<bool>{static_cast<bool>(st.expandable), static_cast<bool>(st.expanded)};
  };
  // c1 was opened above and has a child, so it reports both flags.
  EXPECT_EQ(seen("Category 1"), (std::vector<bool>{true, true}));
  EXPECT_EQ(seen("Agriculture"), (std::vector<bool>{false, false}));
  // The last child gone, the category is a leaf.
  SendMessageW(t, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(leaf));
  EXPECT_EQ(seen("Category 1"), (std::vector<bool>{false, false}));
  // Once the category has become a leaf, its own state loses TVIS_EXPANDED as well.
  EXPECT_EQ(State(t, c1) & TVIS_EXPANDED, 0u);
}

}  // namespace
