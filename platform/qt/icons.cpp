#include "qt/icons.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QStyle>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/resources.h"
#include "core/text.h"
#include "qt/peer.h"
#include "winapi_testing.h"

namespace winapi::qt {
namespace {

struct Icon {
  QIcon icon;
};

std::map<std::u16string, std::unique_ptr<Icon>>& Shared() {
  static auto* m = new std::map<std::u16string, std::unique_ptr<Icon>>;
  return *m;
}

std::map<std::pair<HICON, HICON>, QIcon>& Combined() {
  static auto* m = new std::map<std::pair<HICON, HICON>, QIcon>;
  return *m;
}

std::u16string KeyOf(const ResName& n) { return n.isId ? u"#" + winapi::ToWide(std::to_string(n.id).c_str()) : n.name; }

WORD U16(const unsigned char* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

// The entries of a group that are read: of each size up to what a window's
// icon is shown at, the one with the most colours (Windows' choice on a
// true-colour display); the smallest entry if the group has no such size.
// Reading every image (a 256-pixel PNG among them) took an eighth of a
// program's start-up.
std::vector<const unsigned char*> ChosenEntries(const unsigned char* g, WORD count) {
  const int kLargestShown = 48;
  auto pixels = [](unsigned char b) { return b ? b : 256; };  // 0 stands for 256
  auto depth = [](const unsigned char* e) { return U16(e + 6) * 256 + e[2]; };  // bit count, then colours
  std::map<std::pair<int, int>, const unsigned char*> bySize;
  for (WORD i = 0; i < count; ++i) {
    const unsigned char* e = g + 6 + 14 * i;
    auto [it, added] = bySize.emplace(std::make_pair(pixels(e[0]), pixels(e[1])), e);
    if (!added && depth(e) > depth(it->second)) it->second = e;
  }
  std::vector<const unsigned char*> chosen;
  for (auto [size, e] : bySize)
    if (size.first <= kLargestShown && size.second <= kLargestShown) chosen.push_back(e);
  if (chosen.empty() && !bySize.empty()) chosen.push_back(bySize.begin()->second);
  return chosen;
}

// Rebuilds an .ico file from a group entry and its image, then lets Qt read it.
QIcon FromGroup(const Resource& group) {
  QIcon icon;
  if (group.size < 6) return icon;
  const unsigned char* g = group.data;
  WORD count = U16(g + 4);
  if (U16(g + 2) != 1 || group.size < 6u + 14u * count) return icon;
  for (const unsigned char* e : ChosenEntries(g, count)) {
    WORD id = U16(e + 12);
    const Resource* img = nullptr;
    for (const Resource& r : MainResources())
      if (r.type.isId && r.type.id == 3 && r.name.isId && r.name.id == id) img = &r;
    if (!img || img->size == 0) continue;
    QByteArray ico;
    ico.resize(6 + 16);
    unsigned char* h = reinterpret_cast<unsigned char*>(ico.data());
    std::memset(h, 0, 22);
    h[2] = 1;
    h[4] = 1;
    std::memcpy(h + 6, e, 12);  // width, height, colours, reserved, planes, bit count, bytes
    DWORD off = 22;
    std::memcpy(h + 6 + 8, &img->size, 4);
    std::memcpy(h + 6 + 12, &off, 4);
    ico.append(reinterpret_cast<const char*>(img->data), static_cast<qsizetype>(img->size));
    QBuffer buf(&ico);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "ico");
    QImage image = reader.read();
    if (image.isNull() && img->size >= 8 && std::memcmp(img->data, "\x89PNG", 4) == 0)
      image.loadFromData(img->data, static_cast<int>(img->size), "PNG");
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

HICON SystemIcon(WORD id) {
  std::u16string key = u"system#" + winapi::ToWide(std::to_string(id).c_str());
  auto& m = Shared();
  auto it = m.find(key);
  if (it != m.end()) return reinterpret_cast<HICON>(it->second.get());
  QStyle::StandardPixmap sp = QStyle::SP_MessageBoxInformation;
  switch (id) {
    case 32513: sp = QStyle::SP_MessageBoxCritical; break;
    case 32514: sp = QStyle::SP_MessageBoxQuestion; break;
    case 32515: sp = QStyle::SP_MessageBoxWarning; break;
    case 32516: sp = QStyle::SP_MessageBoxInformation; break;
    default: sp = QStyle::SP_DesktopIcon; break;
  }
  auto icon = std::make_unique<Icon>();
  icon->icon = QApplication::style()->standardIcon(sp);
  HICON h = reinterpret_cast<HICON>(icon.get());
  m[key] = std::move(icon);
  return h;
}

}  // namespace

const QIcon* IconFromHandle(HICON h) {
  for (auto& [k, v] : Shared())
    if (reinterpret_cast<HICON>(v.get()) == h) return &v->icon;
  return nullptr;
}

// Each size once, and none above what a window's icon is shown at: the
// window system keeps a copy of these images for every window. Made once for
// each pair of icons and shared by every window that shows them.
QIcon CombinedIcon(HICON big, HICON small) {
  const int kLargestWindowIcon = 48;
  auto [made, isNew] = Combined().try_emplace({big, small});
  if (!isNew) return made->second;
  QIcon& r = made->second;
  QList<QSize> added;
  for (HICON h : {big, small})
    if (const QIcon* i = IconFromHandle(h))
      for (QSize s : i->availableSizes())
        if (s.width() <= kLargestWindowIcon && s.height() <= kLargestWindowIcon && !added.contains(s)) {
          r.addPixmap(i->pixmap(s));
          added.append(s);
        }
  return r;
}

QPixmap IconPixmap(HICON h, int size) {
  const QIcon* i = IconFromHandle(h);
  return i ? i->pixmap(size, size) : QPixmap();
}

}  // namespace winapi::qt

namespace winapi_testing {
// A forgotten handle is simply unknown afterwards: IconFromHandle finds nothing.
void ForgetIcons() {
  winapi::qt::Shared().clear();
  winapi::qt::Combined().clear();
}
}  // namespace winapi_testing

using namespace winapi;

static HICON Load(HINSTANCE inst, const ResName& name) {
  qt::EnsureApplication();
  if (!inst) return name.isId ? qt::SystemIcon(name.id) : nullptr;
  for (const Resource& r : MainResources()) {
    if (!(r.type.isId && r.type.id == 14)) continue;
    if (r.name.isId != name.isId || (name.isId ? r.name.id != name.id : r.name.name != name.name)) continue;
    std::u16string key = qt::KeyOf(name);
    auto& m = qt::Shared();
    auto it = m.find(key);
    if (it != m.end()) return reinterpret_cast<HICON>(it->second.get());
    auto icon = std::make_unique<qt::Icon>();
    icon->icon = qt::FromGroup(r);
    if (icon->icon.isNull()) break;
    HICON h = reinterpret_cast<HICON>(icon.get());
    m[key] = std::move(icon);
    return h;
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

extern "C" {

HICON WINAPI LoadIconW(HINSTANCE inst, LPCWSTR name) { return name ? Load(inst, ResName::From(name)) : nullptr; }
HICON WINAPI LoadIconA(HINSTANCE inst, LPCSTR name) { return name ? Load(inst, ResName::From(name)) : nullptr; }
HCURSOR WINAPI LoadCursorW(HINSTANCE, LPCWSTR) { return nullptr; }
HCURSOR WINAPI LoadCursorA(HINSTANCE, LPCSTR) { return nullptr; }
// Icons from resources are shared and stay until the process ends.
BOOL WINAPI DestroyIcon(HICON) { return TRUE; }

}  // extern "C"
