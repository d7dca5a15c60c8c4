// "msctls_progress32": a bar that shows (pos - min) / (max - min) of its length.
// The position is always held within the range.
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <climits>

#include <commctrl.h>

#include "controls/common.h"
#include "controls/controls.h"
#include "controls/look.h"

namespace winapi::controls {
namespace {

struct ProgressState : ControlState {
  int low = 0;
  int high = 100;
  int pos = 0;
  int step = 10;
};

int Clamp(const ProgressState* st, long long v) {
  if (st->high < st->low) return st->low;
  return static_cast<int>(std::clamp<long long>(v, st->low, st->high));
}

// The themed bar of Windows fills in green; the classic one in the
// selection colour, as the classic style draws it already.
const QColor kThemedFill(0x06, 0xB0, 0x25);

// The classic style draws a bar in blocks; PBS_SMOOTH asks for one even fill.
// Themed styles draw their own way, smooth already.
class ProgressPeer : public QProgressBar {
 public:
  ProgressPeer(bool smooth, QWidget* parent) : QProgressBar(parent), smooth_(smooth) {
    if (IsClassicStyle(style())) return;
    QPalette p = palette();
    p.setColor(QPalette::Highlight, kThemedFill);
    setPalette(p);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!smooth_ || !IsClassicStyle(style())) {
      QProgressBar::paintEvent(e);
      return;
    }
    QStyleOptionProgressBar opt;
    initStyleOption(&opt);
    QPainter p(this);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_ProgressBarContents, &opt, this);
    long long span = static_cast<long long>(maximum()) - minimum();
    if (span <= 0) return;
    long long done = static_cast<long long>(value()) - minimum();
    if (orientation() == Qt::Horizontal)
      r.setWidth(static_cast<int>(r.width() * done / span));
    else
      r.setTop(r.bottom() + 1 - static_cast<int>(r.height() * done / span));
    p.fillRect(r, palette().brush(QPalette::Highlight));
  }

 private:
  bool smooth_;
};

void Show(Window* w, QProgressBar* bar) {
  auto* st = StateOf<ProgressState>(w);
  if (!bar || !st) return;
  if (st->high <= st->low) {
    // An empty range draws an empty bar (Qt would animate a busy bar).
    bar->setRange(0, 1);
    bar->setValue(0);
    return;
  }
  bar->setRange(st->low, st->high);
  bar->setValue(st->pos);
}

LRESULT SetRange(Window* w, int low, int high) {
  auto* st = StateOf<ProgressState>(w);
  LRESULT old = MAKELRESULT(st->low, st->high);
  st->low = low;
  st->high = high;
  st->pos = Clamp(st, st->pos);
  Show(w, dynamic_cast<QProgressBar*>(qt::WidgetOf(w)));
  return old;
}

LRESULT SetPos(Window* w, long long pos) {
  auto* st = StateOf<ProgressState>(w);
  int old = st->pos;
  st->pos = Clamp(st, pos);
  Show(w, dynamic_cast<QProgressBar*>(qt::WidgetOf(w)));
  return old;
}

QWidget* CreateProgress(Window* w, QWidget* parentWidget) {
  AttachState<ProgressState>(w);
  auto* bar = new ProgressPeer((w->style & PBS_SMOOTH) != 0, parentWidget);
  bar->setTextVisible(false);
  bar->setOrientation((w->style & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
  PreparePeer(w, bar);
  Show(w, bar);
  return bar;
}

LRESULT CALLBACK ProgressProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandle(h);
  if (!w) return 0;
  auto* st = StateOf<ProgressState>(w);
  switch (msg) {
    case PBM_SETRANGE:
      return SetRange(w, LOWORD(lp), HIWORD(lp));
    case PBM_SETRANGE32:
      return SetRange(w, static_cast<int>(wp), static_cast<int>(lp));
    case PBM_GETRANGE:
      if (auto* r = reinterpret_cast<PBRANGE*>(lp)) *r = PBRANGE{st->low, st->high};
      return wp ? st->low : st->high;
    case PBM_SETPOS:
      return SetPos(w, static_cast<int>(wp));
    case PBM_GETPOS:
      return st->pos;
    case PBM_DELTAPOS:
      return SetPos(w, static_cast<long long>(st->pos) + static_cast<int>(wp));
    case PBM_SETSTEP: {
      int old = st->step;
      st->step = static_cast<int>(wp);
      return old;
    }
    case PBM_STEPIT: {
      // Stepping past an end starts over from the other end.
      long long next = static_cast<long long>(st->pos) + st->step;
      long long span = static_cast<long long>(st->high) - st->low;
      if (span > 0 && next > st->high) next = st->low + (next - st->low) % span;
      if (span > 0 && next < st->low) next = st->high - (st->high - next) % span;
      return SetPos(w, next);
    }
    case WM_SETFONT:
      return SetFont(w, wp, lp);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(w->font);
    default:
      break;
  }
  if (IsKeyMessage(msg) || IsMouseMessage(msg)) return DefaultInput(h, msg, wp, lp);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

void RegisterProgressClass() { RegisterControlClass<ProgressState, ProgressProc>(PROGRESS_CLASSW, CreateProgress); }

}  // namespace winapi::controls
