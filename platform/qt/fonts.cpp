/*
 * Caches Qt fonts behind HFONT handles. CreateDialogFont builds one QFont for each distinct face,
 * size, weight and italic request, and returns the font's address as the handle. FontFromHandle
 * maps a handle back to its font by scanning the cache. FontOf falls back to the 8-point "MS Shell
 * Dlg" font for a handle the cache does not hold. The metric functions measure text with
 * QFontMetrics on that font. The dialog face substitutions are installed before the first font is
 * made.
 */
#include "qt/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <tuple>

#include "qt/peer.h"

namespace winapi::qt {
namespace {

struct Key {
  std::u16string face;
  WORD points;
  WORD weight;
  bool italic;
  // std::tie compares lexicographically, face first, which gives std::map the strict ordering it
  // needs.
  bool operator<(const Key& o) const {
    return std::tie(face, points, weight, italic) < std::tie(o.face, o.points, o.weight, o.italic);
  }
};

// unique_ptr keeps each QFont at a fixed address while the map grows, so a handle stays valid for
// the life of the process.
std::map<Key, std::unique_ptr<QFont>>& Fonts() {
  static auto* m = new std::map<Key, std::unique_ptr<QFont>>;
  return *m;
}

// The dialog face names resolve as Windows' font substitutes do, then to a
// metric-compatible face of this system.
void InstallSubstitutes() {
  // The substitutions are installed on the first call only.
  static bool done = false;
  if (done) return;
  done = true;
  const QStringList sans{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                         QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
  QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"), sans);
  QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg 2"), sans);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

}  // namespace

HFONT CreateDialogFont(const std::u16string& face, WORD points, WORD weight, bool italic) {
  EnsureApplication();
  InstallSubstitutes();
  Key k{face, points, weight, italic};
  auto& m = Fonts();
  auto it = m.find(k);
  if (it == m.end()) {
    auto f = std::make_unique<QFont>(QString::fromUtf16(face.c_str()));
    // Points become pixels at 96 dpi, with MulDiv rounding, and 0 points means 8: 8 points give 11
    // pixels (10.67 rounded) and 9 points give 12. The result is never below 1.
    f->setPixelSize(std::max(1, MulDiv(points ? points : 8, 96, 72)));
    // Weights of 600 and above become bold; any lower weight, 0 among them, stays normal.
    if (weight >= 600) f->setBold(true);
    f->setItalic(italic);
    // The hint steers Qt to a sans-serif face when none of the substitutes exists.
    f->setStyleHint(QFont::SansSerif);
    it = m.emplace(k, std::move(f)).first;
  }
  return reinterpret_cast<HFONT>(it->second.get());
}

// Linear scan over the cache; a handle this cache did not make yields null.
const QFont* FontFromHandle(HFONT font) {
  for (auto& [k, f] : Fonts())
    if (reinterpret_cast<HFONT>(f.get()) == font) return f.get();
  return nullptr;
}

QFont FontOf(HFONT font) {
  if (const QFont* f = FontFromHandle(font)) return *f;
  return *FontFromHandle(CreateDialogFont(u"MS Shell Dlg", 8, 0, false));
}

void FontBaseUnits(HFONT font, int* cx, int* cy) {
  QFontMetrics fm(FontOf(font));
  int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  *cx = (width / 26 + 1) / 2;
  *cy = fm.ascent() + fm.descent();
}

void TextExtent(HFONT font, const std::u16string& text, int wrapWidth, int* cx, int* cy) {
  QFontMetrics fm(FontOf(font));
  // A wrap width of 0 or less means a single line, laid out in a 10000-pixel box that only bounds
  // the layout; the result is the text's own bounding size.
  int flags = Qt::AlignLeft | Qt::TextExpandTabs | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
  QRect r = fm.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 10000, 10000), flags,
                            QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  *cx = r.width();
  *cy = r.height();
}

}  // namespace winapi::qt
