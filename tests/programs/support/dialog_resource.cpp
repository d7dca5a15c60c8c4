/*
 * Reads DIALOGEX templates, resource type 5, straight from the module's bytes and checks live
 * dialogs against them. Reader moves one cursor and throws std::out_of_range on any read past the
 * end. Parse reads the header, the optional font block and the items in file order, and
 * LoadDialogResource turns a throw into a test failure and an empty result. The check helpers
 * compare the focus, the client size and each child window with the parsed items, converting
 * dialog units through base units measured on the dialog.
 */
#include "dialog_resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "dialog_units.h"
#include "program_fixture.h"

namespace programs {
namespace {

class Reader {
 public:
  Reader(const unsigned char* data, size_t size) : data_(data), size_(size) {}

  WORD Word() { return static_cast<WORD>(Byte() | (Byte() << 8)); }
  // The low word comes first in the data; reading it into its own variable before the high word
  // keeps that order.
  DWORD Dword() {
    DWORD low = Word();
    return low | (static_cast<DWORD>(Word()) << 16);
  }
  short Short() { return static_cast<short>(Word()); }
  std::u16string String() {
    std::u16string s;
    // Reads UTF-16 units up to the terminating zero, which is consumed but not kept.
    for (char16_t c = static_cast<char16_t>(Word()); c; c = static_cast<char16_t>(Word())) s += c;
    return s;
  }
  // A name, or an ordinal (0xFFFF, n) given as "#n".
  std::u16string NameOrOrdinal() {
    // Peek looks without moving the cursor; only the 0xFFFF marker switches to the ordinal form,
    // so FFFF followed by 128 becomes "#128".
    if (Peek() != 0xFFFF) return String();
    Word();
    return u"#" + ToU16(std::to_string(Word()));
  }
  void Skip(size_t n) { Need(n), pos_ += n; }
  // Pads to a 4-byte boundary: at position 6 it skips 2 bytes, at position 8 nothing; padding past
  // the end throws like any other read.
  void AlignDword() { Skip((4 - pos_ % 4) % 4); }

 private:
  static std::u16string ToU16(const std::string& s) { return std::u16string(s.begin(), s.end()); }
  unsigned Byte() {
    Need(1);
    return data_[pos_++];
  }
  WORD Peek() {
    Need(2);
    return static_cast<WORD>(data_[pos_] | (data_[pos_ + 1] << 8));
  }
  void Need(size_t n) const {
    if (pos_ + n > size_) throw std::out_of_range("the template ends early");
  }
  const unsigned char* data_;
  size_t size_;
  size_t pos_ = 0;
};

std::u16string PredefinedClass(const std::u16string& cls) {
  static const std::pair<const char16_t*, const char16_t*> kOrdinals[] = {
      {u"#128", u"Button"}, {u"#129", u"Edit"},      {u"#130", u"Static"},
      {u"#131", u"ListBox"}, {u"#132", u"ScrollBar"}, {u"#133", u"ComboBox"}};
  for (auto [ordinal, name] : kOrdinals)
    if (cls == ordinal) return name;
  return cls;
}

DialogResource Parse(Reader& r) {
  DialogResource t;
  EXPECT_EQ(r.Word(), 1);       // version
  EXPECT_EQ(r.Word(), 0xFFFF);  // extended
  r.Dword();                    // help id
  t.exStyle = r.Dword();
  t.style = r.Dword();
  int count = r.Word();
  short x = r.Short(), y = r.Short(), cx = r.Short(), cy = r.Short();
  t.units = RECT{x, y, x + cx, y + cy};
  r.NameOrOrdinal();  // menu
  r.NameOrOrdinal();  // class
  t.title = r.String();
  // Without DS_SETFONT the template has no font fields, so reading them anyway would shift every
  // item.
  if (t.style & DS_SETFONT) {
    r.Word(), r.Word(), r.Skip(2);  // points, weight, italic and character set
    r.String();                     // face
  }
  for (int i = 0; i < count; ++i) {
    // Each item starts on a DWORD boundary, so the reader aligns before reading it.
    r.AlignDword();
    TemplateItem it;
    r.Dword();  // help id
    it.exStyle = r.Dword();
    it.style = r.Dword();
    short ix = r.Short(), iy = r.Short(), icx = r.Short(), icy = r.Short();
    it.units = RECT{ix, iy, ix + icx, iy + icy};
    // The id is a DWORD; keeping its low word as a short sign-extends 0xFFFF to -1.
    it.id = static_cast<short>(static_cast<WORD>(r.Dword()));
    it.cls = PredefinedClass(r.NameOrOrdinal());
    it.text = r.NameOrOrdinal();
    r.Skip(r.Word());  // creation data
    t.items.push_back(it);
  }
  return t;
}

}  // namespace

DialogResource LoadDialogResource(WORD id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
  EXPECT_TRUE(found) << "no dialog template " << id;
  // When the template is missing, an empty result comes back after the failure, so callers see no
  // items.
  if (!found) return {};
  auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
  Reader r(data, SizeofResource(module, found));
  try {
    return Parse(r);
  } catch (const std::out_of_range& e) {
    ADD_FAILURE() << "dialog template " << id << ": " << e.what();
    return {};
  }
}

std::vector<int> TabStops(const DialogResource& t) {
  std::vector<int> ids;
  for (const TemplateItem& it : t.items)
    if (it.style & WS_TABSTOP) ids.push_back(it.id);
  return ids;
}

void ExpectTabOrder(const std::vector<int>& stops) {
  ASSERT_FALSE(stops.empty());
  const int n = static_cast<int>(stops.size());
  ASSERT_EQ(GetDlgCtrlID(GetFocus()), stops[0]);
  // Worked example with three stops: Tabs 1 to 6 expect stops 1, 2, 0, 1, 2, 0, then Shift+Tabs
  // with i from 5 down to 0 expect 2, 1, 0, 2, 1, 0, ending where the walk began.
  for (int i = 1; i <= 2 * n; ++i) {
    PressKey(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), stops[i % n]) << "Tab " << i;
  }
  for (int i = 2 * n - 1; i >= 0; --i) {
    PressKey(VK_TAB, true);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), stops[i % n]) << "Shift+Tab to stop " << i % n + 1;
  }
}

void ExpectClientAsTemplate(HWND dlg, const DialogResource& t) {
  RECT size = dialog_units::ToPixels(RECT{0, 0, t.units.right - t.units.left, t.units.bottom - t.units.top},
                                     dialog_units::MeasuredBaseUnits(dlg));
  RECT client;
  GetClientRect(dlg, &client);
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
}

void ExpectControlsAsTemplate(HWND dlg, const DialogResource& t,
                              const std::function<DWORD(HWND, const TemplateItem&)>& added) {
  SIZE base = dialog_units::MeasuredBaseUnits(dlg);
  size_t n = 0;
  // Children are walked in window order, which follows template order; ASSERT_LT stops before
  // indexing past the items, and the final count check catches too few children.
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), ++n) {
    ASSERT_LT(n, t.items.size());
    const TemplateItem& it = t.items[n];
    SCOPED_TRACE("item " + std::to_string(n + 1) + ", id " + std::to_string(it.id));
    EXPECT_EQ(ClassOf(c), it.cls);
    EXPECT_EQ(static_cast<short>(GetDlgCtrlID(c)), it.id);
    if (it.cls != u"SysDateTimePick32") EXPECT_EQ(TextOf(c), it.text);  // a date picker shows its date
    // The window may carry only the template's bits plus whatever `added` names for that control.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(c, GWL_STYLE)), it.style | (added ? added(c, it) : 0));
    // WS_EX_NOPARENTNOTIFY is masked on the window's side only, so that bit never fails a control.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(c, GWL_EXSTYLE)) & ~WS_EX_NOPARENTNOTIFY, it.exStyle);
    RECT want = dialog_units::ToPixels(it.units, base);
    RECT got = RectInParent(c);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    if (it.cls != u"ComboBox") EXPECT_EQ(got.bottom, want.bottom);  // a combo box's height is its closed field
  }
  EXPECT_EQ(n, t.items.size());
}

}  // namespace programs
