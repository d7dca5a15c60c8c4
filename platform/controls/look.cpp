/*
 * Keeps a flag on each top-level widget saying whether keyboard cues are shown. The flag is set
 * once a control gains focus while some key other than Shift or Control is held, and stays set;
 * every child of that window is then repainted so that painters asking FocusCuesShown can draw
 * focus rectangles. It also tells the classic style by its name and draws a one-pixel dotted
 * rectangle.
 */
#include "controls/look.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <windows.h>

namespace winapi::controls {
namespace {

const char kCuesProperty[] = "winapi_focus_cues";

// A key other than the mouse buttons, Shift and Control is down.
bool KeyHeld() {
  for (int vk = 0x08; vk <= 0xFE; ++vk) {
    if (vk == VK_SHIFT || vk == VK_CONTROL || (vk >= VK_LSHIFT && vk <= VK_RCONTROL)) continue;
    if (GetKeyState(vk) & 0x8000) return true;
  }
  return false;
}

}  // namespace

bool IsClassicStyle(const QStyle* style) {
  return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

void NoteFocusFromKeyboard(QWidget* control) {
  QWidget* top = control ? control->window() : nullptr;
  if (!top || top->property(kCuesProperty).toBool() || !KeyHeld()) return;
  top->setProperty(kCuesProperty, true);
  for (QWidget* w : top->findChildren<QWidget*>()) w->update();
}

bool FocusCuesShown(const QWidget* control) {
  const QWidget* top = control ? control->window() : nullptr;
  return top && top->property(kCuesProperty).toBool();
}

void DrawFocusRect(QPainter& p, const QRect& r) {
  if (r.width() < 2 || r.height() < 2) return;
  p.save();
  QPen pen(Qt::black);
  pen.setCosmetic(true);
  pen.setWidth(0);
  pen.setDashPattern({1.0, 1.0});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // Shrunk by one on the right and bottom so the outline falls inside r.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
}

}  // namespace winapi::controls
