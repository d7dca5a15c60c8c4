// What a window looks like, for tests: its peer drawn into an image.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "qt/peer.h"
#include "winapi_testing.h"

namespace winapi_testing {

Picture PictureOf(HWND window) {
  Picture p;
  QWidget* widget = winapi::qt::WidgetOf(winapi::FromHandle(window));
  if (!widget) return p;
  QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  p.width = image.width();
  p.height = image.height();
  p.pixels.reserve(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) p.pixels.push_back(image.pixel(x, y));
  return p;
}

}  // namespace winapi_testing
