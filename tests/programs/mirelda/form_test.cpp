// The contact form as first shown, its keyboard and its icon.
#include <commctrl.h>

#include <vector>

#include "DialogIcon.h"
#include "form_fixture.h"
#include "winapi_testing.h"

namespace {

constexpr DWORD kLabel = 0x50020000, kEdit = 0x50810080, kDefButton = 0x50010001, kButton = 0x50010000,
                kGroup = 0x50000007, kRadio = 0x50000009, kCheck = 0x50010003, kProgress = 0x50800001,
                kTree = 0x50910000, kCombo = 0x50210102, kDate = 0x50010020;

struct TemplateItem {
  const char16_t* cls;
  int id;
  const char16_t* text;
  int x, y, cx, cy;
  DWORD style;
};

const TemplateItem kItems[44] = {
    {u"Static", -1, u"Contract Id :", 18, 22, 42, 8, kLabel},
    {u"Edit", 1000, u"", 63, 20, 80, 13, kEdit},
    {u"Button", 1001, u"Search", 149, 19, 52, 14, kDefButton},
    {u"Static", -1, u"Name :", 18, 38, 42, 8, kLabel},
    {u"Static", -1, u"Firstname", 18, 54, 42, 8, kLabel},
    {u"Static", -1, u"Address :", 18, 70, 42, 8, kLabel},
    {u"Static", -1, u"ZIP Code :", 18, 86, 42, 8, kLabel},
    {u"Static", -1, u"City :", 18, 102, 42, 8, kLabel},
    {u"Edit", 1002, u"", 63, 52, 138, 13, kEdit},
    {u"Edit", 1003, u"", 63, 36, 138, 13, kEdit},
    {u"Edit", 1004, u"", 63, 68, 138, 13, kEdit},
    {u"Edit", 1005, u"", 63, 84, 138, 13, kEdit},
    {u"Edit", 1006, u"", 63, 100, 138, 13, kEdit},
    {u"Button", -1, u"Age", 307, 9, 89, 93, kGroup},
    {u"Button", 1008, u"18-24 years", 314, 21, 70, 10, kRadio},
    {u"Button", 1009, u"25-34 years", 314, 33, 70, 10, kRadio},
    {u"Button", 1010, u"35-50 years", 314, 45, 70, 10, kRadio},
    {u"Button", 1011, u"> 50 years", 314, 57, 70, 10, kRadio},
    {u"Button", -1, u"Equipements", 212, 9, 89, 91, kGroup},
    {u"Button", 1012, u"Flat screen", 218, 25, 75, 10, kCheck},
    {u"Button", 1013, u"Game console", 218, 37, 75, 10, kCheck},
    {u"Button", 1014, u"NAS", 218, 49, 75, 10, kCheck},
    {u"Button", 1015, u"Internet box", 218, 61, 75, 10, kCheck},
    {u"Button", 1016, u"Sound bar", 218, 73, 75, 10, kCheck},
    {u"Button", 1017, u"Home Theater", 218, 85, 75, 10, kCheck},
    {u"Edit", 1007, u"", 63, 132, 117, 13, kEdit},
    {u"Button", -1, u"Contact profile", 7, 7, 199, 176, kGroup},
    {u"Static", -1, u"Field 1 :", 18, 134, 42, 8, kLabel},
    {u"Static", -1, u"Field 2 :", 18, 150, 42, 8, kLabel},
    {u"Edit", 1018, u"", 63, 148, 116, 13, kEdit},
    {u"Static", -1, u"Field 3 :", 18, 166, 42, 8, kLabel},
    {u"Edit", 1019, u"", 63, 164, 116, 13, kEdit},
    {u"Edit", 1020, u"", 13, 186, 23, 14, kEdit},
    {u"Button", 1021, u"Fill", 40, 186, 37, 14, kButton},
    {u"msctls_progress32", 1022, u"", 82, 186, 123, 14, kProgress},
    {u"SysTreeView32", 1023, u"", 217, 117, 172, 77, kTree | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT},
    {u"Button", 1024, u"1", 182, 131, 17, 14, kButton},
    {u"ComboBox", 1027, u"", 63, 116, 138, 79, kCombo},
    {u"SysDateTimePick32", 1030, nullptr, 313, 81, 73, 15, kDate},
    {u"Static", -1, u"Country :", 18, 118, 42, 8, kLabel},
    {u"Static", -1, u"Birth date :", 315, 71, 37, 8, kLabel},
    {u"Button", 1025, u"2", 182, 147, 17, 14, kButton},
    {u"Button", 1026, u"3", 182, 163, 17, 14, kButton},
    {u"Button", -1, u"Industry", 211, 105, 185, 96, kGroup},
};

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST_F(MireldaForm, FirstShownAsTheTemplateSays) {
  HWND h = dlg->m_hWnd;
  EXPECT_EQ(programs::TextOf(h), u"Mirelda");
  EXPECT_TRUE(IsWindowVisible(h));
  int n = 0;
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), ++n) {
    ASSERT_LT(n, 44);
    const TemplateItem& it = kItems[n];
    SCOPED_TRACE("item " + std::to_string(n + 1) + " " + Narrow(it.text ? it.text : u""));
    EXPECT_EQ(programs::ClassOf(c), it.cls);
    EXPECT_EQ(static_cast<int>(static_cast<short>(GetDlgCtrlID(c))), it.id);
    if (it.text) EXPECT_EQ(programs::TextOf(c), it.text);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(c, GWL_STYLE)), it.style);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(c, GWL_EXSTYLE)) & ~WS_EX_NOPARENTNOTIFY,
              it.id == 1022 ? 0x220u : 0u);
    RECT want{it.x, it.y, it.x + it.cx, it.y + it.cy};
    MapDialogRect(h, &want);
    RECT got = programs::RectInParent(c);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    if (it.id != 1027) EXPECT_EQ(got.bottom, want.bottom);  // a combo box's height is its closed field
  }
  EXPECT_EQ(n, 44);
}

TEST_F(MireldaForm, StartsEmptyWithFocusInTheContractField) {
  for (int id : {1000, 1002, 1003, 1004, 1005, 1006, 1007, 1018, 1019, 1020}) EXPECT_EQ(Text(id), u"") << id;
  for (int id = 1008; id <= 1017; ++id) EXPECT_EQ(SendMessageW(Item(id), BM_GETCHECK, 0, 0), BST_UNCHECKED) << id;
  EXPECT_EQ(GetFocus(), Item(1000));
  EXPECT_EQ(GetActiveWindow(), dlg->m_hWnd);
}

TEST_F(MireldaForm, CountryListIsSortedWithNothingChosen) {
  HWND combo = Item(1027);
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

TEST_F(MireldaForm, CentredOnTheWorkArea) {
  RECT work, r;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(dlg->m_hWnd, &r);
  LONG w = r.right - r.left, h = r.bottom - r.top;
  EXPECT_EQ(r.left, (work.left + work.right) / 2 - w / 2);
  EXPECT_EQ(r.top, (work.top + work.bottom) / 2 - h / 2);
}

TEST_F(MireldaForm, TabVisitsTheTwentyFourStopsAndWraps) {
  const int stops[24] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1012, 1013, 1014, 1015, 1016,
                         1017, 1007, 1018, 1019, 1020, 1021, 1023, 1024, 1027, 1030, 1025, 1026};
  ASSERT_EQ(GetDlgCtrlID(GetFocus()), 1000);
  for (int i = 1; i <= 24; ++i) {
    programs::PressKey(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), stops[i % 24]) << "Tab " << i;
  }
  for (int i = 23; i >= 0; --i) {
    programs::PressKey(VK_TAB, true);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), stops[i]) << "Shift+Tab to stop " << i + 1;
  }
}

TEST_F(MireldaForm, EnterOnButtonOneChangesNothing) {
  SetText(1000, u"5");
  SetFocus(Item(1024));
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(Text(1002), u"");  // no search ran
  EXPECT_TRUE(IsWindow(dlg->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(dlg->m_hWnd));
}

TEST_F(MireldaForm, ChoosingOneRadioClearsTheOthers) {
  for (int chosen : {1009, 1011, 1008}) {
    Click(chosen);
    for (int id = 1008; id <= 1011; ++id)
      EXPECT_EQ(SendMessageW(Item(id), BM_GETCHECK, 0, 0), id == chosen ? BST_CHECKED : BST_UNCHECKED);
  }
  Click(1012);
  Click(1014);
  EXPECT_EQ(SendMessageW(Item(1012), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Item(1014), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Item(1008), BM_GETCHECK, 0, 0), BST_CHECKED);  // check boxes are another matter
}

TEST_F(MireldaForm, WindowIconsAreTheLoadedIconBigFirst) {
  HICON icon = dlg->Icon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)));
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dlg->m_hWnd, WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dlg->m_hWnd, WM_GETICON, ICON_SMALL, 0)), icon);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dlg->m_hWnd, WM_QUERYDRAGICON, 0, 0)), icon);
}

TEST_F(MireldaForm, MinimisedFormDrawsTheIconCentred) {
  winapi_testing::ClearDrawIconCalls();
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
  for (const Case& c : cases) {
    POINT p = CentredIconOrigin(c.client, c.icon, c.icon);
    EXPECT_EQ(p.x, c.at.x);
    EXPECT_EQ(p.y, c.at.y);
  }
}

}  // namespace
