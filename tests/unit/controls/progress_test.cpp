/*
 * Checks that a progress bar starts with the range 0 to 100 at position 0, keeps its position
 * inside whatever range it is given, and answers each message that changes the range or position
 * with the value it replaces. The tests cover setting the position directly, moving it by a delta
 * and stepping it, which wraps around at the top.
 */
#include <gtest/gtest.h>

#include <commctrl.h>

#include <climits>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

LRESULT Pos(HWND p) { return SendMessageW(p, PBM_GETPOS, 0, 0); }

TEST(Progress, StartsAtZeroInZeroToHundred) {
  Scope s;
  HWND p = Control(s.parent, PROGRESS_CLASSW, WS_BORDER | PBS_SMOOTH, 1022);
  // Both fields start at -1 so the test shows that PBM_GETRANGE filled in each of them.
  PBRANGE r{-1, -1};
  EXPECT_EQ(SendMessageW(p, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&r)), 0);
  EXPECT_EQ(r.iLow, 0);
  EXPECT_EQ(r.iHigh, 100);
  // With wParam FALSE and no structure, the answer is the high limit.
  EXPECT_EQ(SendMessageW(p, PBM_GETRANGE, FALSE, 0), 100);
  EXPECT_EQ(Pos(p), 0);
  // PBM_SETRANGE answers with the range it replaces.
  EXPECT_EQ(SendMessageW(p, PBM_SETRANGE, 0, MAKELPARAM(1, 100)), MAKELONG(0, 100));
  // Setting the same range again returns MAKELONG(1, 100), which shows the first call stored the
  // new low limit of 1.
  EXPECT_EQ(SendMessageW(p, PBM_SETRANGE, 0, MAKELPARAM(1, 100)), MAKELONG(1, 100));
  EXPECT_EQ(Pos(p), 1);  // the position stays within the range
}

TEST(Progress, PositionIsHeldWithinTheRange) {
  Scope s;
  HWND p = Control(s.parent, PROGRESS_CLASSW, WS_BORDER | PBS_SMOOTH, 1022);
  SendMessageW(p, PBM_SETRANGE, 0, MAKELPARAM(1, 100));
  struct Case {
    int set;
    LRESULT pos;
  } cases[] = {{50, 50}, {100, 100}, {1, 1}, {0, 1}, {-5, 1}, {150, 100}, {INT_MAX, 100}, {INT_MIN, 1}, {70, 70}};
  LRESULT previous = Pos(p);
  for (const Case& c : cases) {
    // The program passes a signed int as wParam.
    EXPECT_EQ(SendMessageW(p, PBM_SETPOS, static_cast<WPARAM>(c.set), 0), previous) << c.set;
    EXPECT_EQ(Pos(p), c.pos) << c.set;
    previous = c.pos;
  }
}

TEST(Progress, DeltaAndStep) {
  Scope s;
  HWND p = Control(s.parent, PROGRESS_CLASSW, 0, 1);
  // PBM_SETRANGE32 takes the low limit in wParam and the high limit in lParam, giving a range of
  // 10 to 50.
  SendMessageW(p, PBM_SETRANGE32, 10, 50);
  EXPECT_EQ(SendMessageW(p, PBM_GETRANGE, TRUE, 0), 10);
  EXPECT_EQ(SendMessageW(p, PBM_DELTAPOS, 15, 0), 10);
  EXPECT_EQ(Pos(p), 25);
  // 25 - 100 = -75, which is held at the low limit of 10.
  EXPECT_EQ(SendMessageW(p, PBM_DELTAPOS, static_cast<WPARAM>(-100), 0), 25);
  EXPECT_EQ(Pos(p), 10);
  EXPECT_EQ(SendMessageW(p, PBM_SETSTEP, 15, 0), 10);  // the step was 10
  struct Step {
    LRESULT pos;
  } steps[] = {{25}, {40}, {15}, {30}};  // past the end starts over from the start
  for (const Step& st : steps) {
    SendMessageW(p, PBM_STEPIT, 0, 0);
    EXPECT_EQ(Pos(p), st.pos);
  }
}

}  // namespace
