// Classes made from a control's procedure, and control procedures called on
// windows that are not theirs.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>

#include "control_fixture.h"

namespace {

using ctltest::Scope;

// One built-in class with a creation style, and a check that must pass on a window of that class
// or of a class made from its procedure.
struct Control {
  const char16_t* cls;
  DWORD style;
  std::function<void(HWND)> use;  // exercises the control and checks what it answers
};

// Each check must also hold on a superclass, because AWindowOfTheNewClassIsTheControl runs every
// entry on a class with the "Our" prefix.
const Control kControls[] = {
    {u"Button", BS_AUTOCHECKBOX,
     [](HWND b) {
       SendMessageW(b, BM_SETCHECK, BST_CHECKED, 0);
       EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
       // BM_CLICK on a checked auto checkbox toggles it, so it reads unchecked afterwards.
       SendMessageW(b, BM_CLICK, 0, 0);
       EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
     }},
    {u"Edit", WS_BORDER | ES_AUTOHSCROLL,
     [](HWND e) {
       SetWindowTextW(e, u"abcdef");
       SendMessageW(e, EM_SETSEL, 1, 3);
       // MAKELRESULT puts the selection start (1) in the low word and the end (3) in the high
       // word.
       EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(1, 3));
       SendMessageW(e, EM_LIMITTEXT, 6, 0);
       SetFocus(e);
       ctltest::PostChars(e, u"XYZ");  // replaces "bc"; the limit lets one more in
       EXPECT_EQ(ctltest::TextOf(e), u"aXYdef");
     }},
    {u"Static", SS_LEFT,
     [](HWND s) {
       SetWindowTextW(s, u"Name :");
       EXPECT_EQ(ctltest::TextOf(s), u"Name :");
       EXPECT_EQ(SendMessageW(s, STM_GETICON, 0, 0), 0);
     }},
    {u"ComboBox", CBS_DROPDOWNLIST | CBS_SORT,
     [](HWND c) {
       SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"France"));
       SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Belgium"));
       EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 2);
       // CBS_SORT puts "Belgium" at index 0 and "France" at index 1, so selecting 1 shows
       // "France".
       EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, 1, 0), 1);
       EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
       EXPECT_EQ(ctltest::TextOf(c), u"France");
     }},
    {PROGRESS_CLASSW, 0,
     [](HWND p) {
       SendMessageW(p, PBM_SETRANGE32, 0, 50);
       SendMessageW(p, PBM_SETPOS, 20, 0);
       EXPECT_EQ(SendMessageW(p, PBM_GETPOS, 0, 0), 20);
       // With wParam FALSE the answer is the high limit set just above.
       EXPECT_EQ(SendMessageW(p, PBM_GETRANGE, FALSE, 0), 50);
     }},
    {WC_TREEVIEWW, TVS_HASBUTTONS,
     [](HWND t) {
       TVINSERTSTRUCTW is{};
       is.hParent = TVI_ROOT;
       is.hInsertAfter = TVI_LAST;
       is.item.mask = TVIF_TEXT;
       is.item.pszText = const_cast<LPWSTR>(u"Banking");
       auto item = reinterpret_cast<HTREEITEM>(SendMessageW(t, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)));
       ASSERT_TRUE(item);
       EXPECT_EQ(SendMessageW(t, TVM_GETCOUNT, 0, 0), 1);
       EXPECT_TRUE(SendMessageW(t, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)));
       EXPECT_EQ(SendMessageW(t, TVM_GETNEXTITEM, TVGN_CARET, 0), reinterpret_cast<LRESULT>(item));
     }},
    {DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT,
     [](HWND d) {
       // Only the year, month and day are read back; wDayOfWeek is left at 0.
       SYSTEMTIME in{2001, 2, 0, 3, 0, 0, 0, 0}, out{};
       EXPECT_TRUE(SendMessageW(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&in)));
       EXPECT_EQ(SendMessageW(d, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&out)), GDT_VALID);
       EXPECT_EQ(out.wYear, 2001);
       EXPECT_EQ(out.wMonth, 2);
       EXPECT_EQ(out.wDay, 3);
     }},
};

// Keeps only the low byte of each UTF-16 unit, which is enough for the ASCII class names used in
// traces.
std::string Name(const char16_t* s) { return std::string(s, s + std::char_traits<char16_t>::length(s)); }

// Looks the class up with a null instance, which finds the system classes; returns nullptr if the
// class is not registered.
WNDPROC ProcOf(const char16_t* cls) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  return GetClassInfoExW(nullptr, cls, &wc) ? wc.lpfnWndProc : nullptr;
}

// A class made from a built-in one: its procedure, a name of its own.
struct Superclass {
  std::u16string name;
  // The name is "Our" followed by the base name, for example "OurButton". Only the name and the
  // instance are replaced in the copied class data, so the new class shares the base class's
  // procedure, styles and extra bytes.
  explicit Superclass(const char16_t* base) : name(u"Our") {
    name += base;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    EXPECT_TRUE(GetClassInfoExW(nullptr, base, &wc));
    wc.lpszClassName = name.c_str();
    wc.hInstance = GetModuleHandleW(nullptr);
    EXPECT_TRUE(RegisterClassExW(&wc));
  }
  // sc is declared before the Scope in the test, so the Scope and its windows are destroyed first
  // and no window of the class exists when it is unregistered.
  ~Superclass() { UnregisterClassW(name.c_str(), GetModuleHandleW(nullptr)); }
};

TEST(Superclass, AWindowOfTheNewClassIsTheControl) {
  for (const Control& c : kControls) {
    SCOPED_TRACE(Name(c.cls));
    Superclass sc(c.cls);
    Scope s;
    // This is ctltest::Control; the local struct named Control hides that name.
    HWND h = ctltest::Control(s.parent, sc.name.c_str(), c.style, 1, u"", 10, 10, 160, 100);
    ASSERT_TRUE(h);
    char16_t buf[64];
    // The window must report the new class name, not the name of the base class.
    GetClassNameW(h, buf, 64);
    EXPECT_EQ(std::u16string(buf), sc.name);
    c.use(h);
    DestroyWindow(h);
  }
}

TEST(Superclass, AnAnsiClassOfAUnicodeControlKeepsItsText) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // The Edit class data is fetched through the ANSI call and registered again with
  // RegisterClassExA, so the new class is an ANSI class built on the Unicode control.
  ASSERT_TRUE(GetClassInfoExA(nullptr, "Edit", &wc));
  wc.lpszClassName = "AnsiEdit";
  ASSERT_TRUE(RegisterClassExA(&wc));
  {
    Scope s;
    // The literal is split so that \xE9 ends before the "e"; as a single literal, \xE9e would be
    // read as one hex escape.
    HWND e = CreateWindowExA(0, "AnsiEdit", "All\xE9"
                             "e", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, s.parent, nullptr, nullptr, nullptr);
    ASSERT_TRUE(e);
    // The ANSI byte reaches the stored text converted to U+00E9.
    EXPECT_EQ(ctltest::TextOf(e), u"All\u00E9e");
    char ansi[16];
    SetWindowTextA(e, "Cr\xE8me");
    // The answer is the 5 characters copied, not counting the terminator.
    EXPECT_EQ(GetWindowTextA(e, ansi, sizeof ansi), 5);
    EXPECT_STREQ(ansi, "Cr\xE8me");
  }
  // This runs after the block so the Scope has already destroyed the window of this class.
  UnregisterClassA("AnsiEdit", nullptr);
}

// What a control answers by itself, unchanged by any other control's procedure.
LRESULT Fingerprint(HWND h) {
  // Weighted sum of five read-only queries, one for each kind of control. Any change to the
  // window's own state between two calls shows up as a different sum.
  return SendMessageW(h, BM_GETCHECK, 0, 0) + 3 * SendMessageW(h, EM_GETLIMITTEXT, 0, 0) +
         5 * SendMessageW(h, CB_GETCOUNT, 0, 0) + 7 * SendMessageW(h, PBM_GETPOS, 0, 0) +
         11 * SendMessageW(h, TVM_GETCOUNT, 0, 0);
}

TEST(Superclass, AControlProcedureLeavesOtherWindowsAlone) {
  Scope s;
  // The parent window, followed by one window of each class in kControls.
  std::vector<HWND> windows{s.parent};  // a window of a program's own class
  for (const Control& c : kControls) windows.push_back(ctltest::Control(s.parent, c.cls, c.style, 1));
  SYSTEMTIME st{2001, 2, 0, 3, 0, 0, 0, 0};
  TVINSERTSTRUCTW is{};
  is.hParent = TVI_ROOT;
  // Messages that would change or query each of the controls; a procedure called on a window of
  // another class must answer 0 to every one of them and leave that window's state unchanged.
  const struct {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  } messages[] = {
      {BM_SETCHECK, BST_CHECKED, 0},         {BM_GETCHECK, 0, 0},
      {EM_LIMITTEXT, 3, 0},                  {EM_GETSEL, 0, 0},
      {CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"x")},
      {CB_SETCURSEL, 0, 0},                  {PBM_SETPOS, 9, 0},
      {PBM_DELTAPOS, 9, 0},                  {TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&is)},
      {TVM_GETCOUNT, 0, 0},                  {STM_GETICON, 0, 0},
      {DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st)},
      {DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)},
  };
  for (const Control& c : kControls) {
    WNDPROC proc = ProcOf(c.cls);
    ASSERT_TRUE(proc);
    for (HWND h : windows) {
      char16_t cls[64];
      GetClassNameW(h, cls, 64);
      // A window of the procedure's own class is skipped, since acting on it is expected.
      if (std::u16string(cls) == c.cls) continue;
      SCOPED_TRACE(Name(c.cls) + " on " + Name(cls));
      LRESULT before = Fingerprint(h);
      // CallWindowProcW runs proc directly on h, bypassing h's own class procedure.
      for (const auto& m : messages) EXPECT_EQ(CallWindowProcW(proc, h, m.msg, m.wp, m.lp), 0) << m.msg;
      EXPECT_EQ(Fingerprint(h), before);
    }
  }
}

}  // namespace
