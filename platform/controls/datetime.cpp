// "SysDateTimePick32" on QDateTimeEdit: the date in the user's short (or long)
// format, with a calendar that drops down from the control (at its right edge
// with DTS_RIGHTALIGN). It starts on the current date and time.
//
// As on Windows, the control edits one field at a time: the current field is
// highlighted and there is no text caret; Left and Right move to the next
// field (past the last, to the first), Up and Down step the field and wrap
// within it (December to January, the 31st to the 1st) without touching the
// others. The calendar starts its weeks on the locale's first day and shows
// today's date at its foot.
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <commctrl.h>

#include "controls/common.h"
#include "controls/controls.h"
#include "core/queue.h"
#include "qt/input.h"
#include "qt/peer.h"

namespace winapi::controls {
namespace {

struct DateState : ControlState {
  QTime time;  // the time of day a date format does not show, kept for DTM_GETSYSTEMTIME
};

QString DisplayFormat(DWORD style) {
  QLocale locale;
  if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) return locale.timeFormat(QLocale::ShortFormat);
  if (style & DTS_LONGDATEFORMAT) return locale.dateFormat(QLocale::LongFormat);
  // Without a locale of the user's, the short date of Windows' default one.
  if (locale.language() == QLocale::C) return QStringLiteral("M/d/yyyy");
  QString f = locale.dateFormat(QLocale::ShortFormat);
  if (!f.contains(QLatin1String("yyyy"))) f.replace(QLatin1String("yy"), QLatin1String("yyyy"));  // as Windows shows it
  return f;
}

// Windows' default locale, US English, where the user has none.
bool DefaultLocale() { return QLocale().language() == QLocale::C; }

Qt::DayOfWeek FirstDayOfWeek() { return DefaultLocale() ? Qt::Sunday : QLocale().firstDayOfWeek(); }

// The line under the calendar: "Today:" and the date in the short format.
QString TodayLine() {
  return QStringLiteral("Today: ") + QDate::currentDate().toString(DisplayFormat(DTS_SHORTDATEFORMAT));
}

// The style of the field's text: no caret, as the current field is highlighted instead.
class NoCaretStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    return m == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(m, o, w);
  }
};

class DatePeer : public QDateTimeEdit {
 public:
  DatePeer(bool rightAlign, QWidget* parent) : QDateTimeEdit(parent), rightAlign_(rightAlign) {
    auto* s = new NoCaretStyle(QStyleFactory::create(QApplication::style()->name()));
    s->setParent(lineEdit());
    lineEdit()->setStyle(s);
    lineEdit()->installEventFilter(this);
    setWrapping(true);  // each field wraps by itself
  }

  // Left and Right: the previous or the next field, round the ends.
  void MoveField(int step) {
    int n = sectionCount();
    if (n <= 0) return;
    setCurrentSectionIndex(((currentSectionIndex() + step) % n + n) % n);
    setSelectedSection(currentSection());
  }

  // The calendar as the month calendar of Windows shows it.
  void ShapeCalendar() {
    QCalendarWidget* c = calendarPopup() ? calendarWidget() : nullptr;
    if (!c) return;
    c->setFirstDayOfWeek(FirstDayOfWeek());
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);  // no week numbers without MCS_WEEKNUMBERS
    // Under the calendar in the popup (the calendar's own children are only
    // its navigation bar and its days for accessibility).
    QWidget* popup = Popup();
    auto* column = popup ? qobject_cast<QVBoxLayout*>(popup->layout()) : nullptr;
    if (!column || today_) return;
    today_ = new QLabel(TodayLine(), popup);
    today_->setObjectName(QStringLiteral("today"));
    today_->setContentsMargins(6, 2, 6, 3);
    column->addWidget(today_);
  }

  QWidget* Popup() const {
    if (!calendarPopup()) return nullptr;
    QCalendarWidget* c = calendarWidget();
    return c && c->window() != window() ? c->window() : nullptr;
  }
  bool CalendarOpen() const {
    QWidget* p = Popup();
    return p && p->isVisible();
  }

  // Drops the calendar down as a click on the control's button does.
  void OpenCalendar() {
    if (!calendarPopup() || CalendarOpen()) return;
    Watch();
    QStyleOptionComboBox opt;
    opt.initFrom(this);
    opt.editable = true;
    opt.frame = true;
    opt.subControls = QStyle::SC_All;
    QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    QPointF at = arrow.isValid() ? QPointF(arrow.center()) : QPointF(width() - 4, height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    qt::Deliver(this, &press);
    qt::Deliver(this, &release);
  }

  void CloseCalendar() {
    if (QWidget* p = Popup(); p && p->isVisible()) p->hide();
  }

  // The calendar's own widgets get the keys a program sends while it is open.
  QWidget* CalendarTarget() const {
    QWidget* p = Popup();
    if (!p) return nullptr;
    return p->focusWidget() ? p->focusWidget() : calendarWidget();
  }

  void Watch() {
    QWidget* p = Popup();
    if (p && p != watched_) {
      p->installEventFilter(this);
      watched_ = p;
    }
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    Watch();
    QDateTimeEdit::mousePressEvent(e);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == watched_ && e->type() == QEvent::Show) {
      if (today_) {
        // The popup takes the calendar's own size; the line at its foot comes on top.
        today_->setText(TodayLine());
        watched_->resize(watched_->width(), watched_->height() + today_->sizeHint().height());
      }
      if (rightAlign_) {
        QPoint right = mapToGlobal(QPoint(width(), height()));
        watched_->move(right.x() - watched_->width(), watched_->y());
      }
    }
    // A click in the text highlights the field it hit.
    if (o == lineEdit() && e->type() == QEvent::MouseButtonRelease) {
      bool handled = QDateTimeEdit::eventFilter(o, e);
      setSelectedSection(currentSection());
      return handled;
    }
    return QDateTimeEdit::eventFilter(o, e);
  }

 private:
  bool rightAlign_;
  QWidget* watched_ = nullptr;
  QLabel* today_ = nullptr;
};

DatePeer* Peer(Window* w) { return w ? dynamic_cast<DatePeer*>(qt::WidgetOf(w)) : nullptr; }

QWidget* CreateDateTime(Window* w, QWidget* parentWidget) {
  auto* st = AttachState<DateState>(w);
  auto* d = new DatePeer((w->style & DTS_RIGHTALIGN) != 0, parentWidget);
  d->setDateTimeRange(QDateTime(QDate(1601, 1, 1), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
  d->setDisplayFormat(DisplayFormat(w->style));
  d->setCalendarPopup(!(w->style & DTS_UPDOWN));
  d->ShapeCalendar();
  QDateTime now = QDateTime::currentDateTime();
  d->setDateTime(now);
  st->time = now.time();
  d->Watch();
  PreparePeer(w, d);
  return d;
}

LRESULT GetTime(Window* w, SYSTEMTIME* t) {
  if (!t) return GDT_ERROR;
  QDate d = Peer(w)->date();
  QTime time = ((w->style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) ? Peer(w)->time() : StateOf<DateState>(w)->time;
  *t = SYSTEMTIME{static_cast<WORD>(d.year()),    static_cast<WORD>(d.month()),
                  static_cast<WORD>(d.dayOfWeek() % 7), static_cast<WORD>(d.day()),
                  static_cast<WORD>(time.hour()), static_cast<WORD>(time.minute()),
                  static_cast<WORD>(time.second()), static_cast<WORD>(time.msec())};
  return GDT_VALID;
}

LRESULT SetTime(Window* w, WPARAM flag, const SYSTEMTIME* t) {
  if (flag != GDT_VALID || !t) return FALSE;  // no "none" state without DTS_SHOWNONE
  QDate d(t->wYear, t->wMonth, t->wDay);
  QTime time(t->wHour, t->wMinute, t->wSecond, t->wMilliseconds);
  DatePeer* p = Peer(w);
  QDateTime value(d, time);
  if (!d.isValid() || !time.isValid() || value < p->minimumDateTime() || value > p->maximumDateTime()) return FALSE;
  p->setDateTime(value);
  StateOf<DateState>(w)->time = time;
  return TRUE;
}

// The keys the control handles itself, not its peer: F4 and Alt+Down open the
// calendar, F4 and Alt+Up close it again; Left and Right move between fields.
bool OwnKey(DatePeer* d, bool alt, WPARAM vk) {
  bool open = d->CalendarOpen();
  if (!alt && !open && (vk == VK_LEFT || vk == VK_RIGHT)) {
    d->MoveField(vk == VK_RIGHT ? 1 : -1);
    return true;
  }
  if ((!alt && vk == VK_F4) || (alt && vk == (open ? VK_UP : VK_DOWN))) {
    if (open)
      d->CloseCalendar();
    else
      d->OpenCalendar();
    return true;
  }
  return false;
}

LRESULT CALLBACK DateTimeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  DatePeer* d = Peer(w);
  if (!w || !d) return w ? DefWindowProcW(h, msg, wp, lp) : 0;
  switch (msg) {
    case DTM_GETSYSTEMTIME:
      return GetTime(w, reinterpret_cast<SYSTEMTIME*>(lp));
    case DTM_SETSYSTEMTIME:
      return SetTime(w, wp, reinterpret_cast<const SYSTEMTIME*>(lp));
    case WM_GETDLGCODE:
      // While the calendar is open, it takes every key.
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (d->CalendarOpen() ? DLGC_WANTMESSAGE : 0);
    case WM_GETTEXT:
      return CopyText(FromQt(d->text()), wp, lp);
    case WM_GETTEXTLENGTH:
      return d->text().size();
    case WM_SETTEXT:
      return FALSE;
    case WM_SETFONT:
      SetFont(w, wp, lp);
      if (d->calendarPopup() && d->calendarWidget()) d->calendarWidget()->setFont(d->font());
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    case WM_KILLFOCUS:
      d->CloseCalendar();
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (OwnKey(d, msg == WM_SYSKEYDOWN, wp)) return 0;
      break;
    default:
      break;
  }
  if (IsKeyMessage(msg)) {
    bool key = msg == WM_KEYDOWN || msg == WM_KEYUP;
    if (key && d->CalendarOpen() && !CurrentInputEvent(h, msg)) {
      SendKey(d->CalendarTarget(), msg, wp);
      return SystemKeys(h, msg, wp, lp);
    }
    return DefaultInput(h, msg, wp, lp);
  }
  if (IsMouseMessage(msg)) {
    if (IsPress(msg) && !FocusForClick(h)) return 0;
    return DefaultInput(h, msg, wp, lp);
  }
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterDateTimeClass() { RegisterControlClass<DateState, DateTimeProc>(DATETIMEPICK_CLASSW, CreateDateTime); }

}  // namespace winapi::controls
