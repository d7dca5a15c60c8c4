// A popup that cannot be made: its window cannot be created, or there is no
// memory for its object.
#include <algorithm>

#include "corvane_fixture.h"
#include "winapi_testing.h"

namespace {

constexpr WORD kDialog = 5, kFrench = 1036;

std::vector<unsigned char> Template(WORD id) {
  HMODULE m = GetModuleHandleW(nullptr);
  HRSRC r = FindResourceExW(m, MAKEINTRESOURCEW(kDialog), MAKEINTRESOURCEW(id), kFrench);
  const auto* p = static_cast<const unsigned char*>(LockResource(LoadResource(m, r)));
  return std::vector<unsigned char>(p, p + SizeofResource(m, r));
}

// The popup's template with its edit box naming a class that does not exist:
// the window is created and destroyed again during its creation.
std::vector<unsigned char> WithUnknownEditClass(WORD id) {
  std::vector<unsigned char> t = Template(id);
  const unsigned char edit[] = {0xFF, 0xFF, 0x81, 0x00};
  auto at = std::search(t.begin(), t.end(), std::begin(edit), std::end(edit));
  if (at != t.end()) at[2] = 0x89;
  return t;
}

// The main window as it was: same children texts, focus, popups.
struct Snapshot {
  std::vector<HWND> topLevel;
  HWND focus, active;
  std::u16string text;
  static Snapshot Of(HWND main) {
    Snapshot s{{}, GetFocus(), GetActiveWindow(), programs::TextOf(GetDlgItem(main, IDC_MAIN_TEXT))};
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) s.topLevel.push_back(h);
    return s;
  }
  bool operator==(const Snapshot& o) const {
    return topLevel == o.topLevel && focus == o.focus && active == o.active && text == o.text;
  }
};

TEST_F(CorvaneMain, FailedCreateFreesThePopupAndShowsNothing) {
  struct Case {
    const char* name;
    int button;
    WORD id;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"malformed template", IDC_POPUP1, 129, {1, 0, 0xFF, 0xFF, 0, 0, 0}},
      {"no template", IDC_POPUP2, 130, {}},
      {"control that cannot be created", IDC_POPUP1, 129, WithUnknownEditClass(129)},
      {"control that cannot be created", IDC_POPUP2, 130, WithUnknownEditClass(130)},
  };
  HWND open = Open(IDC_POPUP2);
  SetFocus(Item(IDC_MAIN_TEXT));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) ASSERT_NE(c.bytes, Template(c.id));
    winapi_testing::SetResource(kDialog, c.id, kFrench, c.bytes);
    Snapshot before = Snapshot::Of(Main());
    PopupAllocations allocations;
    Click(c.button);
    winapi_testing::RestoreResources();
    EXPECT_EQ(allocations.Count(), 1);
    EXPECT_EQ(LivePopupWindows(), 1);
    before.focus = Item(c.button);  // the click took the focus
    EXPECT_TRUE(Snapshot::Of(Main()) == before);
    SetFocus(Item(IDC_MAIN_TEXT));
  }
  EXPECT_TRUE(IsWindowVisible(open));
  // With its template back, the next click opens a popup as always.
  HWND p = Open(IDC_POPUP1);
  EXPECT_EQ(PopupText(p), u"Datas de la Popup1");
  EXPECT_EQ(Popups().size(), 2u);
}

TEST_F(CorvaneMain, NoMemoryForThePopupShowsOutOfMemoryAndChangesNothing) {
  HWND open = Open(IDC_POPUP1);
  SetFocus(Item(IDC_MAIN_TEXT));
  programs::Type(u"text");
  for (int button : {IDC_POPUP1, IDC_POPUP2}) {
    SCOPED_TRACE(button);
    programs::SeenBox box;
    programs::CloseNextMessageBox(&box);
    Snapshot before = Snapshot::Of(Main());
    {
      PopupAllocations refused(true);
      Click(button);
    }
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, u"Out of memory.");
    EXPECT_EQ(box.title, u"corvane_tests");
    EXPECT_TRUE(box.exStyle & WS_EX_TOPMOST);  // system modal
    EXPECT_EQ(box.icon, LoadIcon(nullptr, IDI_EXCLAMATION));
    before.focus = Item(button);  // the click took the focus
    EXPECT_TRUE(Snapshot::Of(Main()) == before);
    EXPECT_TRUE(IsWindowEnabled(Main()));
    EXPECT_EQ(LivePopupWindows(), 1);
    EXPECT_EQ(dlg->m_nModalResult, -1);
    SetFocus(Item(IDC_MAIN_TEXT));
  }
  EXPECT_TRUE(IsWindowVisible(open));
  EXPECT_EQ(PopupText(open), u"Datas de la Popup1");
  // Memory back, popups open again.
  EXPECT_EQ(PopupText(Open(IDC_POPUP2)), u"Datas de la Popup2");
}

}  // namespace
