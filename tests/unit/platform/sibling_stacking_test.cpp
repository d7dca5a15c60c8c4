// Overlapping child windows: Qt draws them and finds the one under a point in
// their Z order, through creation, moves, SetWindowPos and destruction.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "fixtures.h"
#include "qt/peer.h"
#include "winapi_testing.h"

namespace {

// Goes from the handle to its window object, and from that to its Qt widget.
QWidget* PeerOf(HWND h) { return winapi::qt::WidgetOf(winapi::FromHandle(h)); }

// Each pair of siblings whose peers overlap is stacked in Qt as in the Z
// order: the later in the parent's list of children is the higher window.
void ExpectOverlapsInZOrder(HWND parent, const std::string& when) {
  std::vector<HWND> z;  // from the top
  // GW_CHILD gives the first child, and GW_HWNDNEXT gives each one below it.
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) z.push_back(h);
  const QObjectList& qtOrder = PeerOf(parent)->children();
  // Checks every pair, so 48 children give 48 * 47 / 2 = 1128 pairs per call.
  for (size_t upper = 0; upper < z.size(); ++upper) {
    for (size_t lower = upper + 1; lower < z.size(); ++lower) {
      QWidget *a = PeerOf(z[upper]), *b = PeerOf(z[lower]);
      QRect ra = a->geometry(), rb = b->geometry();
      if (ra.isEmpty() || rb.isEmpty() || !ra.intersects(rb)) continue;  // an empty widget shows nothing
      // The upper window's peer must come later in Qt's children list. For example, if ids 1 and 3
      // overlap and 1 is on top, indexOf(peer of 1) must exceed indexOf(peer of 3).
      EXPECT_GT(qtOrder.indexOf(a), qtOrder.indexOf(b))
          << when << ": id " << GetDlgCtrlID(z[upper]) << " is above id " << GetDlgCtrlID(z[lower]);
    }
  }
}

// Makes a visible static child whose menu handle carries `id`, with r turned into a position, a
// width and a height.
HWND Child(HWND parent, int id, RECT r) {
  return CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                         nullptr);
}

// Flags for a change of Z order alone, keeping position and size.
const UINT keep = SWP_NOMOVE | SWP_NOSIZE;

TEST(SiblingStacking, OverlappingPeersFollowTheZOrder) {
  struct Case {
    const char* what;
    std::vector<RECT> children;  // ids 1, 2, ... in creation order
    std::function<void(const std::vector<HWND>&)> act;
  };
  // Moves a window without changing its size or Z order.
  auto move = [](HWND h, int x, int y) { SetWindowPos(h, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
  const std::vector<Case> cases = {
      {"a frame made before its contents", {{0, 0, 100, 100}, {10, 10, 30, 30}, {40, 40, 60, 60}}, nullptr},
      {"a frame made after its contents", {{10, 10, 30, 30}, {40, 40, 60, 60}, {0, 0, 100, 100}}, nullptr},
      {"a frame between its contents", {{10, 10, 30, 30}, {0, 0, 100, 100}, {40, 40, 60, 60}}, nullptr},
      {"a frame as large as many cells", {{10, 10, 30, 30}, {0, 0, 3000, 3000}, {2900, 2900, 2950, 2950}}, nullptr},
      {"far to the left and above", {{-500, -500, -400, -400}, {-450, -450, -300, -300}, {5, 5, 10, 10}}, nullptr},
      {"a lone one moved onto a lone one", {{0, 0, 20, 20}, {50, 0, 70, 20}},
       [&](auto& c) { move(c[1], 10, 10); }},
      {"a lone one moved onto a stacked pair", {{0, 0, 20, 20}, {10, 10, 30, 30}, {100, 0, 120, 20}},
       [&](auto& c) { move(c[2], 5, 5); }},
      {"a stacked one moved onto a lone one", {{0, 0, 20, 20}, {10, 10, 30, 30}, {100, 0, 120, 20}},
       [&](auto& c) { move(c[0], 95, 5); }},
      {"a lone one grows over the others", {{0, 0, 20, 20}, {30, 0, 50, 20}, {60, 0, 80, 20}},
       [&](auto& c) { SetWindowPos(c[1], nullptr, 0, 0, 100, 30, SWP_NOZORDER); }},
      // 1 and 3 overlap, 2 overlaps neither; then 2 comes over both.
      {"a lone one in the middle of the Z order joins", {{0, 0, 20, 20}, {100, 0, 120, 20}, {10, 10, 30, 30}},
       [&](auto& c) { move(c[1], 5, 5); }},
      {"the bottom one to the top", {{0, 0, 20, 20}, {10, 10, 30, 30}, {15, 15, 40, 40}},
       [&](auto& c) { SetWindowPos(c[2], HWND_TOP, 0, 0, 0, 0, keep); }},
      {"the top one to the bottom", {{0, 0, 20, 20}, {10, 10, 30, 30}, {15, 15, 40, 40}},
       [&](auto& c) { SetWindowPos(c[0], HWND_BOTTOM, 0, 0, 0, 0, keep); }},
      {"the top one after the middle one", {{0, 0, 20, 20}, {10, 10, 30, 30}, {15, 15, 40, 40}},
       [&](auto& c) { SetWindowPos(c[0], c[1], 0, 0, 0, 0, keep); }},
      {"a stacked one after a lone one", {{0, 0, 20, 20}, {200, 0, 220, 20}, {10, 10, 30, 30}},
       [&](auto& c) { SetWindowPos(c[0], c[1], 0, 0, 0, 0, keep); }},
      {"the one between goes", {{0, 0, 20, 20}, {10, 10, 30, 30}, {15, 15, 40, 40}},
       [&](auto& c) { DestroyWindow(c[1]); }},
  };
  // Among a few siblings, and among many, whose overlaps are found otherwise.
  for (int others : {0, 40}) {
    // Each case gets a fresh parent, so no case affects another.
    for (const Case& t : cases) {
      std::string what = std::string(t.what) + (others ? ", among many" : "");
      HWND parent = test::Recorder::Create(nullptr, 0, WS_POPUP);
      SetWindowPos(parent, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
      // The extra children sit at y 5000, each 10 wide at steps of 20. They overlap neither the
      // case's children nor each other, and only lengthen the list of siblings.
      for (int i = 0; i < others; ++i) Child(parent, 100 + i, {i * 20, 5000, i * 20 + 10, 5010});
      std::vector<HWND> c;
      for (size_t i = 0; i < t.children.size(); ++i)
        c.push_back(Child(parent, static_cast<int>(i) + 1, t.children[i]));
      // Checked once after creation, and again after the case's action if it has one.
      ExpectOverlapsInZOrder(parent, what + ", created");
      if (t.act) {
        t.act(c);
        ExpectOverlapsInZOrder(parent, what + ", then changed");
      }
      // Destroying the parent takes the case's children with it.
      DestroyWindow(parent);
    }
  }
  test::Pump();
}

// Many random moves, resizes and Z order changes of crowded siblings, a few
// and many.
TEST(SiblingStacking, RandomMovesKeepOverlapsInZOrder) {
  // Eight fixed seeds make every run repeat the same moves.
  for (unsigned seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    // Gives a number from 0 to n - 1.
    auto at = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Odd seeds use 16 children, and even seeds use 48.
    const int count = seed % 2 ? 16 : 48;
    HWND parent = test::Recorder::Create(nullptr, 0, WS_POPUP);
    std::vector<HWND> c;
    for (int i = 0; i < count; ++i) {
      int x = at(600), y = at(600);
      // Widths and heights run from 0 to 149, so some children are empty and the check skips them.
      c.push_back(Child(parent, i + 1, {x, y, x + at(150), y + at(150)}));
    }
    ExpectOverlapsInZOrder(parent, "seed " + std::to_string(seed) + ", created");
    for (int step = 0; step < 100; ++step) {
      // Picks a child and then one of three changes. It either moves the child within 0 to 599,
      // resizes it to at most 299 by 299, or restacks it to the top, to the bottom, or after a
      // random sibling, which may be the child itself.
      HWND h = c[static_cast<size_t>(at(count))];
      const HWND places[] = {HWND_TOP, HWND_BOTTOM, c[static_cast<size_t>(at(count))]};
      switch (at(3)) {
        case 0: SetWindowPos(h, nullptr, at(600), at(600), 0, 0, SWP_NOSIZE | SWP_NOZORDER); break;
        case 1: SetWindowPos(h, nullptr, 0, 0, at(300), at(300), SWP_NOMOVE | SWP_NOZORDER); break;
        default: SetWindowPos(h, places[at(3)], 0, 0, 0, 0, keep); break;
      }
      // Checked after each step, so the failure message names the first step that breaks the
      // order.
      ExpectOverlapsInZOrder(parent, "seed " + std::to_string(seed) + ", step " + std::to_string(step));
    }
    DestroyWindow(parent);
  }
  test::Pump();
}

// What shows where two children overlap, and what a click there reaches, is
// the upper one, as the Z order changes.
LRESULT CALLBACK ColourProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // Paints the whole client area with one system-colour brush. Every other message goes to
  // DefWindowProcW.
  if (msg != WM_PAINT) return DefWindowProcW(h, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  FillRect(dc, &r, GetSysColorBrush(GetDlgCtrlID(h)));  // the id is the colour
  EndPaint(h, &ps);
  return 0;
}

TEST(SiblingStacking, TheUpperOfTwoOverlappingChildrenShowsAndTakesTheClick) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = ColourProc;
  wc.lpszClassName = u"TestColour";
  // Registered so that the children made below use ColourProc.
  RegisterClassExW(&wc);
  HWND parent = test::Recorder::Create(nullptr, 0, WS_POPUP | WS_VISIBLE);
  SetWindowPos(parent, nullptr, 0, 0, 100, 60, SWP_NOMOVE | SWP_NOZORDER);
  auto make = [&](int colour, int x) {
    return CreateWindowExW(0, u"TestColour", u"", WS_CHILD | WS_VISIBLE, x, 0, 60, 60, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(colour)), nullptr, nullptr);
  };
  // Each child is 60 wide, so black spans x 0 to 59 and white spans x 40 to 99.
  HWND black = make(COLOR_WINDOWTEXT, 0), white = make(COLOR_WINDOW, 40);  // overlap at x 40..59
  auto shown = [&](int x) {
    winapi_testing::Picture p = winapi_testing::PictureOf(parent);
    // Reads row 30 of the parent's picture. at() throws if the index falls outside the pixels.
    return p.pixels.at(static_cast<size_t>(30 * p.width + x));
  };
  // Asks Qt which child widget lies under (x, 30), which is the one a click there would reach.
  auto clicked = [&](int x) { return PeerOf(parent)->childAt(x, 30); };
  // x 10 lies only in black and x 80 only in white, which gives the two colours to compare
  // against.
  unsigned blackPixel = shown(10), whitePixel = shown(80);
  ASSERT_NE(blackPixel, whitePixel);
  EXPECT_EQ(shown(50), blackPixel) << "the first child is on top";
  EXPECT_EQ(clicked(50), PeerOf(black));
  SetWindowPos(white, HWND_TOP, 0, 0, 0, 0, keep);
  EXPECT_EQ(shown(50), whitePixel) << "brought to the top";
  EXPECT_EQ(clicked(50), PeerOf(white));
  // Placing white after black puts it just below black.
  SetWindowPos(white, black, 0, 0, 0, 0, keep);
  EXPECT_EQ(shown(50), blackPixel) << "put back under the first";
  EXPECT_EQ(clicked(50), PeerOf(black));
  DestroyWindow(parent);
  test::Pump();
}

// Qt moves a widget among its siblings only by searching all of them, so
// restacking each new control would cost time that grows with the number of
// controls. Controls that overlap nothing, as in most dialogs, are not
// restacked at all.
class ZOrderChanges : public QObject {
 public:
  // Watches the events of every object in the application while this object lives.
  ZOrderChanges() { QCoreApplication::instance()->installEventFilter(this); }
  ~ZOrderChanges() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count = 0;

 protected:
  // Counts ZOrderChange events of widgets that are not top-level windows. It returns false, so
  // each event still reaches its target.
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* widget = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::ZOrderChange && widget && !widget->isWindow()) ++count;
    return false;
  }
};

TEST(SiblingStacking, ControlsThatOverlapNothingAreNotRestacked) {
  test::DialogTemplate t(WS_POPUP | WS_CAPTION, 400, 300, u"Items");
  // Lays out 300 buttons of 10 by 10 units in 30 columns and 10 rows, 12 units apart, so no two
  // overlap.
  for (int i = 0; i < 300; ++i)
    t.AddItem(0x0080, BS_PUSHBUTTON, static_cast<short>(2 + i % 30 * 12), static_cast<short>(2 + i / 30 * 12), 10,
              10, static_cast<DWORD>(1000 + i), u"x");
  // Installed before the dialog is created, so any restacking during creation is counted too.
  ZOrderChanges changes;
  HWND d = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr, nullptr, 0);
  ASSERT_NE(d, nullptr);
  HWND more = CreateWindowExW(0, u"Button", u"y", WS_CHILD | WS_VISIBLE, 390 * 2, 0, 10, 10, d, nullptr, nullptr,
                              nullptr);
  // Neither bringing the added button to the top nor sending the first control to the bottom is
  // expected to raise a single ZOrderChange.
  SetWindowPos(more, HWND_TOP, 0, 0, 0, 0, keep);
  SetWindowPos(GetDlgItem(d, 1000), HWND_BOTTOM, 0, 0, 0, 0, keep);
  EXPECT_EQ(changes.count, 0);
  DestroyWindow(d);
  test::Pump();
}

}  // namespace
