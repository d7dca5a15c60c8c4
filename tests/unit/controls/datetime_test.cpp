/*
 * Checks the date-time picker: the date it starts with, setting and reading dates with validation,
 * the dialog codes it reports while its drop-down calendar is open or closed, stepping through its
 * month, day and year fields with the arrow keys, and what the calendar shows through Qt's
 * accessibility tree. Get both reads the date and fails the test when the control reports no valid
 * date. Each test holds its own Scope, so the parent and the picker go when the test ends.
 */
#include <gtest/gtest.h>

#include <commctrl.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <vector>

#include "control_fixture.h"

namespace {

using ctltest::Control;
using ctltest::Scope;

// The picker has a short date, a calendar aligned to its right edge, and a tab stop.
constexpr DWORD kPicker = WS_TABSTOP | DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN;

SYSTEMTIME Get(HWND d) {
  SYSTEMTIME t{};
  EXPECT_EQ(SendMessageW(d, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)), GDT_VALID);
  return t;
}

std::tm Today() {
  std::time_t now = std::time(nullptr);
  // localtime returns shared static storage, so the result is copied out at once.
  return *std::localtime(&now);
}

bool IsDay(const SYSTEMTIME& t, const std::tm& d) {
  // tm_year counts from 1900 and tm_mon from 0, so 2024-05-15 compares as tm_year 124 and tm_mon
  // 4.
  return t.wYear == d.tm_year + 1900 && t.wMonth == d.tm_mon + 1 && t.wDay == d.tm_mday && t.wDayOfWeek == d.tm_wday;
}

TEST(DateTime, StartsOnToday) {
  Scope s;
  std::tm before = Today();
  HWND d = Control(s.parent, DATETIMEPICK_CLASSW, kPicker, 1030);
  SYSTEMTIME t = Get(d);
  std::tm after = Today();  // midnight may pass in between
  EXPECT_TRUE(IsDay(t, before) || IsDay(t, after)) << t.wYear << "-" << t.wMonth << "-" << t.wDay;
  EXPECT_FALSE(ctltest::TextOf(d).empty());
}

TEST(DateTime, SetAndGetTheDate) {
  Scope s;
  HWND d = Control(s.parent, DATETIMEPICK_CLASSW, kPicker, 1030);
  struct Case {
    WORD year, month, day;
    bool valid;
    WORD dayOfWeek;
  } cases[] = {
      {1984, 2, 29, true, 3}, {2024, 12, 31, true, 2}, {2023, 2, 29, false, 0},
      {2024, 13, 1, false, 0}, {1601, 1, 1, true, 1}, {1500, 6, 1, false, 0},
  };
  // A refused date must leave the control's previous date in place, so the last accepted one is
  // tracked from the start.
  SYSTEMTIME last = Get(d);
  for (const Case& c : cases) {
    // SYSTEMTIME is ordered year, month, day of week, day, hour, minute, second, millisecond. The
    // day of week is passed as 0 and must come back computed, e.g. 3 for 1984-02-29.
    SYSTEMTIME in{c.year, c.month, 0, c.day, 10, 20, 30, 0};
    EXPECT_EQ(SendMessageW(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&in)), c.valid ? TRUE : FALSE)
        << c.year << "-" << c.month << "-" << c.day;
    SYSTEMTIME out = Get(d);
    // Refused cases are 2023-02-29 (not a leap year), month 13 and the year 1500. After
    // 2023-02-29, for instance, the control must still hold 2024-12-31 at 10 o'clock.
    const SYSTEMTIME& expect = c.valid ? in : last;
    EXPECT_EQ(out.wYear, expect.wYear);
    EXPECT_EQ(out.wMonth, expect.wMonth);
    EXPECT_EQ(out.wDay, expect.wDay);
    EXPECT_EQ(out.wHour, expect.wHour);
    if (c.valid) EXPECT_EQ(out.wDayOfWeek, c.dayOfWeek);
    last = out;
  }
  // The field shows the year in full.
  EXPECT_NE(ctltest::TextOf(d).find(u"1601"), std::u16string::npos);
}

TEST(DateTime, TheOpenCalendarTakesTheKeys) {
  Scope s;
  HWND d = Control(s.parent, DATETIMEPICK_CLASSW, kPicker, 1030);
  SetFocus(d);
  auto code = [&](UINT vk) {
    MSG m{d, WM_KEYDOWN, vk, 0, 0, {0, 0}, 0};
    // WM_GETDLGCODE with a MSG pointer asks about that particular key rather than in general.
    return SendMessageW(d, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&m));
  };
  // While closed, the picker asks only for arrows and characters, so Enter is left to the dialog.
  EXPECT_EQ(code(VK_RETURN), DLGC_WANTARROWS | DLGC_WANTCHARS);
  ctltest::PostKey(d, VK_F4);
  // F4 opens the calendar. From then on the picker wants every message, so Enter and Escape reach
  // the calendar.
  EXPECT_EQ(code(VK_RETURN), DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTMESSAGE);
  EXPECT_EQ(code(VK_ESCAPE), DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTMESSAGE);
  ctltest::PostKey(d, VK_ESCAPE);
  EXPECT_EQ(code(VK_RETURN), DLGC_WANTARROWS | DLGC_WANTCHARS);

  // A day chosen in the calendar becomes the control's date.
  SYSTEMTIME start{2024, 5, 0, 15, 9, 0, 0, 0};
  SendMessageW(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start));
  ctltest::PostKey(d, VK_F4);
  // Right moves the calendar from the 15th to the 16th, and Enter accepts it and closes the
  // calendar. The hour of 9 must survive, because only the date is taken.
  ctltest::PostKey(d, VK_RIGHT);
  ctltest::PostKey(d, VK_RETURN);
  EXPECT_EQ(code(VK_RETURN), DLGC_WANTARROWS | DLGC_WANTCHARS);
  SYSTEMTIME t = Get(d);
  EXPECT_EQ(t.wDay, 16);
  EXPECT_EQ(t.wMonth, 5);
  EXPECT_EQ(t.wHour, 9);
}

TEST(DateTime, LosingTheFocusClosesTheCalendar) {
  Scope s;
  HWND d = Control(s.parent, DATETIMEPICK_CLASSW, kPicker, 1030);
  HWND e = Control(s.parent, u"Edit", WS_TABSTOP, 2, u"", 10, 60);
  SetFocus(d);
  ctltest::PostKey(d, VK_F4);
  // Moving the focus away must close the calendar, which the closed-state dialog code below
  // confirms.
  SetFocus(e);
  MSG m{d, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}, 0};
  EXPECT_EQ(SendMessageW(d, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&m)), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

// One press of Left or Right moves to the neighbouring field, round the ends;
// Up and Down step the field they are in and wrap within it.
TEST(DateTime, ArrowsMoveByWholeFieldsAndEachFieldWraps) {
  Scope s;
  HWND d = Control(s.parent, DATETIMEPICK_CLASSW, kPicker, 1030);
  SYSTEMTIME start{2024, 12, 0, 31, 10, 20, 30, 0};
  SendMessageW(d, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start));
  SetFocus(d);  // the first field, the month, is the current one
  struct Step {
    UINT key;
    WORD year, month, day;
  } steps[] = {
      {VK_UP, 2024, 1, 31},    {VK_RIGHT, 2024, 1, 31}, {VK_UP, 2024, 1, 1},     {VK_DOWN, 2024, 1, 31},
      {VK_RIGHT, 2024, 1, 31}, {VK_DOWN, 2023, 1, 31},  {VK_RIGHT, 2023, 1, 31}, {VK_DOWN, 2023, 12, 31},
      {VK_LEFT, 2023, 12, 31}, {VK_LEFT, 2023, 12, 31}, {VK_UP, 2023, 12, 1},
  };
  int n = 0;
  for (const Step& step : steps) {
    ctltest::PostKey(d, step.key);
    SYSTEMTIME t = Get(d);
    // The braces keep the vector's commas from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{t.wYear, t.wMonth, t.wDay}), (std::vector<int>{step.year, step.month, step.day}))
        << "after key " << n;
    // No step may touch the time set at the start.
    EXPECT_EQ(t.wHour, 10);
    ++n;
  }
}

// Every accessible object under a window, depth first.
void Walk(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& out) {
  if (!a) return;
  out.push_back(a);
  for (int i = 0; i < a->childCount(); ++i) Walk(a->child(i), out);
}

// The shown popup windows of the process (the drop-down calendar).
std::vector<QAccessibleInterface*> PopupObjects() {
  std::vector<QAccessibleInterface*> all;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Popup) Walk(QAccessible::queryAccessibleInterface(top), all);
  return all;
}

// The calendar that drops down is US English's where the user has no locale
// of his own: its weeks start on Sunday, and today's date stands at its foot.
TEST(DateTime, TheCalendarStartsOnSundayAndShowsToday) {
  Scope s;
  HWND d = Control(s.parent, DATETIMEPICK_CLASSW, kPicker, 1030);
  SetFocus(d);
  ctltest::PostKey(d, VK_F4);
  std::vector<QString> days, labels;
  for (QAccessibleInterface* a : PopupObjects()) {
    // The first seven cells in depth-first order are taken to be the weekday header.
    if (a->role() == QAccessible::Cell && days.size() < 7) days.push_back(a->text(QAccessible::Name));
    if (a->role() == QAccessible::StaticText) labels.push_back(a->text(QAccessible::Name));
  }
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days.front(), QStringLiteral("Sun"));
  EXPECT_EQ(days.back(), QStringLiteral("Sat"));
  // M/d/yyyy has no leading zeros: 6 May 2024 gives "Today: 5/6/2024".
  QString today = QStringLiteral("Today: ") + QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
  EXPECT_NE(std::find(labels.begin(), labels.end(), today), labels.end()) << today.toStdString();
  ctltest::PostKey(d, VK_ESCAPE);
  EXPECT_TRUE(PopupObjects().empty());
}

}  // namespace
