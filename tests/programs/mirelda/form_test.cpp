// The contact form as first shown, its keyboard and its icon.
#include <commctrl.h>

#include <vector>

#include "DialogIcon.h"
#include "dialog_resource.h"
#include "form_fixture.h"
#include "winapi_testing.h"

namespace {

// The form is what its template in the compiled resources says; the tree
// gains its buttons and lines at initialisation.
TEST_F(MireldaForm, FirstShownAsTheTemplateSays) {
  HWND h = dlg->m_hWnd;
  programs::DialogResource t = programs::LoadDialogResource(IDD_MIRELDA_DIALOG);
  ASSERT_FALSE(t.items.empty());
  EXPECT_EQ(programs::TextOf(h), t.title);
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE)), t.style);
  programs::ExpectClientAsTemplate(h, t);
  // Only the tree gets extra style bits, the three the program adds at initialisation; every other
  // control must match its template exactly.
  programs::ExpectControlsAsTemplate(h, t, [](HWND, const programs::TemplateItem& it) -> DWORD {
    return it.id == IDC_INDUSTRY_TREE ? TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT : 0;
  });
}

TEST_F(MireldaForm, StartsEmptyWithFocusInTheContractField) {
  for (int id : {1000, 1002, 1003, 1004, 1005, 1006, 1007, 1018, 1019, 1020}) EXPECT_EQ(Text(id), u"") << id;
  // The option buttons 1008 to 1017 must all start unchecked.
  for (int id = 1008; id <= 1017; ++id) EXPECT_EQ(SendMessageW(Item(id), BM_GETCHECK, 0, 0), BST_UNCHECKED) << id;
  EXPECT_EQ(GetFocus(), Item(1000));
  EXPECT_EQ(GetActiveWindow(), dlg->m_hWnd);
}

TEST_F(MireldaForm, CountryListIsSortedWithNothingChosen) {
  HWND combo = Item(1027);
  // Sorted order puts the entries with a leading blank before "France", because the blank sorts
  // ahead of letters.
  const char16_t* want[] = {u" Germany", u" Italy", u" Spain", u" UK", u"France"};
  ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 5);
  for (int i = 0; i < 5; ++i) {
    char16_t buf[32] = {};
    ASSERT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0), static_cast<LRESULT>(std::char_traits<char16_t>::length(want[i])));
    SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::u16string(buf), want[i]);
  }
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(Text(1027), u"");
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(Text(1027), u" Germany");  // the blank belongs to the entry
}

// The open country list closed by Tab or Enter keeps the entry it shows; Enter
// does not reach the default button "Search" then.
TEST_F(MireldaForm, TheOpenCountryListKeepsItsEntryWhenTabOrEnterClosesIt) {
  struct Case {
    UINT closer;
    int focusAfter;
  } cases[] = {{VK_TAB, 1030}, {VK_RETURN, 1027}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closer);
    HWND combo = Item(1027);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetFocus(combo);
    programs::PressKey(VK_F4);
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // From no selection, the first Down picks index 0, " Germany", and the second picks index 1, "
    // Italy".
    programs::PressKey(VK_DOWN);
    programs::PressKey(VK_DOWN);
    EXPECT_EQ(Text(1027), u" Italy");
    programs::PressKey(c.closer);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Text(1027), u" Italy");
    EXPECT_EQ(GetFocus(), Item(c.focusAfter));
    EXPECT_EQ(Text(1002), u"");  // no search ran
  }
}

TEST_F(MireldaForm, CentredOnTheWorkArea) {
  RECT work, r;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(dlg->m_hWnd, &r);
  LONG w = r.right - r.left, h = r.bottom - r.top;
  // Worked example: a work area from 0 to 1920 and a window 501 wide give 960 - 250 = 710, with
  // integer halving rounding each half down.
  EXPECT_EQ(r.left, (work.left + work.right) / 2 - w / 2);
  EXPECT_EQ(r.top, (work.top + work.bottom) / 2 - h / 2);
}

TEST_F(MireldaForm, TabVisitsTheTemplatesTabStopsAndWraps) {
  // The stops come from the template's WS_TABSTOP items in template order, so the expected order
  // follows the template, not a list kept in the test.
  programs::ExpectTabOrder(programs::TabStops(programs::LoadDialogResource(IDD_MIRELDA_DIALOG)));
}

TEST_F(MireldaForm, EnterOnButtonOneChangesNothing) {
  SetText(1000, u"5");
  // With 1024 focused, Enter goes to that button; the contract text is set so that a search run by
  // mistake would show a record.
  SetFocus(Item(1024));
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(Text(1002), u"");  // no search ran
  EXPECT_TRUE(IsWindow(dlg->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(dlg->m_hWnd));
}

TEST_F(MireldaForm, ChoosingOneRadioClearsTheOthers) {
  // After each click, exactly the chosen one of 1008 to 1011 must be checked, so these four act as
  // one group.
  for (int chosen : {1009, 1011, 1008}) {
    Click(chosen);
    for (int id = 1008; id <= 1011; ++id)
      EXPECT_EQ(SendMessageW(Item(id), BM_GETCHECK, 0, 0), id == chosen ? BST_CHECKED : BST_UNCHECKED);
  }
  // 1012 and 1014 are checked one after the other; both stay checked and 1008 is untouched, which
  // shows they are independent of the group.
  Click(1012);
  Click(1014);
  EXPECT_EQ(SendMessageW(Item(1012), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Item(1014), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Item(1008), BM_GETCHECK, 0, 0), BST_CHECKED);  // check boxes are another matter
}

TEST_F(MireldaForm, WindowIconsAreTheLoadedIconBigFirst) {
  HICON icon = dlg->Icon();
  ASSERT_NE(icon, nullptr);
  // LoadIconW returns the same shared handle for the same resource, so equality shows the form
  // holds that very icon.
  EXPECT_EQ(icon, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)));
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dlg->m_hWnd, WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dlg->m_hWnd, WM_GETICON, ICON_SMALL, 0)), icon);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dlg->m_hWnd, WM_QUERYDRAGICON, 0, 0)), icon);
}

TEST_F(MireldaForm, MinimisedFormDrawsTheIconCentred) {
  winapi_testing::ClearDrawIconCalls();
  // WM_PAINT is sent directly so the paint runs at once; the icon-drawing calls are recorded
  // instead of drawn.
  SendMessageW(dlg->m_hWnd, WM_PAINT, 0, 0);
  EXPECT_TRUE(winapi_testing::DrawIconCalls().empty());  // not minimised: no icon
  ShowWindow(dlg->m_hWnd, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(dlg->m_hWnd));
  SendMessageW(dlg->m_hWnd, WM_PAINT, 0, 0);
  ASSERT_EQ(winapi_testing::DrawIconCalls().size(), 1u);
  RECT c;
  GetClientRect(dlg->m_hWnd, &c);
  const auto& call = winapi_testing::DrawIconCalls()[0];
  EXPECT_EQ(call.icon, dlg->Icon());
  // The +1 before halving rounds an odd remainder up: a client 101 wide gives (101 - 32 + 1) / 2 =
  // 35.
  EXPECT_EQ(call.x, (c.right - c.left - 32 + 1) / 2);
  EXPECT_EQ(call.y, (c.bottom - c.top - 32 + 1) / 2);
}

TEST(DialogIcon, CentringTruncatesTowardZero) {
  struct Case {
    RECT client;
    int icon;
    POINT at;
  } cases[] = {
      {{0, 0, 100, 50}, 32, {34, 9}},
      {{0, 0, 37, 50}, 32, {3, 9}},
      {{0, 0, 0, 0}, 32, {-15, -15}},
      {{0, 0, 33, 33}, 32, {1, 1}},
  };
  // The third case gives (0 - 32 + 1) / 2 = -31 / 2, which C++ truncates to -15 instead of
  // flooring to -16; the first case gives (100 - 32 + 1) / 2 = 34 and (50 - 32 + 1) / 2 = 9.
  for (const Case& c : cases) {
    POINT p = CentredIconOrigin(c.client, c.icon, c.icon);
    EXPECT_EQ(p.x, c.at.x);
    EXPECT_EQ(p.y, c.at.y);
  }
}

}  // namespace
