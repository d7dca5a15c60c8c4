#include "dialog/dlgtemplate.h"

#include <cstdint>
#include <cstring>

#include "core/bytereader.h"
#include "core/resources.h"

namespace winapi {
namespace {

DlgString NameOrOrdinal(ByteReader& r) {
  DlgString d;
  if (r.PeekU16() == 0xFFFF) {
    r.Get<WORD>();
    d.isOrdinal = true;
    d.ordinal = r.Get<WORD>();
  } else {
    d.text = r.Str();
  }
  return d;
}

// The dialog's own fields, up to its first item; the item count, or nothing
// for bytes that are no template.
std::optional<WORD> ReadHeader(ByteReader& r, DlgTemplate& t) {
  WORD version = r.Get<WORD>();
  WORD signature = r.Get<WORD>();
  if (!r.ok) return std::nullopt;
  t.extended = version == 1 && signature == 0xFFFF;
  if (t.extended) {
    t.helpId = r.Get<DWORD>();
    t.exStyle = r.Get<DWORD>();
    t.style = r.Get<DWORD>();
  } else {
    r.pos = 0;
    t.style = r.Get<DWORD>();
    t.exStyle = r.Get<DWORD>();
  }
  WORD count = r.Get<WORD>();
  t.x = r.Get<short>();
  t.y = r.Get<short>();
  t.cx = r.Get<short>();
  t.cy = r.Get<short>();
  t.menu = NameOrOrdinal(r);
  t.cls = NameOrOrdinal(r);
  t.title = r.Str();
  if (t.style & DS_SETFONT) {
    t.pointSize = r.Get<WORD>();
    if (t.extended) {
      t.weight = r.Get<WORD>();
      t.italic = r.Get<BYTE>();
      t.charset = r.Get<BYTE>();
    }
    t.face = r.Str();
  }
  if (!r.ok) return std::nullopt;
  return count;
}

// One item, from its 32-bit boundary on; r.ok tells whether it was whole.
DlgItem ReadItem(ByteReader& r, bool extended) {
  r.AlignTo(4);
  DlgItem it;
  if (extended) {
    it.helpId = r.Get<DWORD>();
    it.exStyle = r.Get<DWORD>();
    it.style = r.Get<DWORD>();
  } else {
    it.style = r.Get<DWORD>();
    it.exStyle = r.Get<DWORD>();
  }
  it.x = r.Get<short>();
  it.y = r.Get<short>();
  it.cx = r.Get<short>();
  it.cy = r.Get<short>();
  it.id = extended ? r.Get<DWORD>() : r.Get<WORD>();
  it.cls = NameOrOrdinal(r);
  it.text = NameOrOrdinal(r);
  WORD extra = r.Get<WORD>();
  if (extra && r.Need(extra)) {
    // Creation data: the extended form counts the bytes after the count itself.
    it.creationData.assign(r.base + r.pos, r.base + r.pos + extra);
    r.pos += extra;
  }
  return it;
}

}  // namespace

size_t TemplateLimit(const void* p) {
  auto* b = static_cast<const unsigned char*>(p);
  for (const Resource& r : MainResources())
    // At its end, an empty resource included: nothing may be read.
    if (b >= r.data && b <= r.data + r.size) return static_cast<size_t>(r.data + r.size - b);
  return SIZE_MAX / 2;
}

std::optional<DlgTemplate> ParseDialogTemplate(const void* p, size_t limit) {
  if (!p) return std::nullopt;
  ByteReader r{static_cast<const unsigned char*>(p), limit};
  DlgTemplate t;
  std::optional<WORD> count = ReadHeader(r, t);
  if (!count) return std::nullopt;
  for (WORD i = 0; i < *count; ++i) {
    DlgItem it = ReadItem(r, t.extended);
    if (!r.ok) return std::nullopt;
    t.items.push_back(std::move(it));
  }
  return t;
}

}  // namespace winapi
