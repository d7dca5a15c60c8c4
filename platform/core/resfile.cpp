#include <cstring>

#include "core/resources.h"

namespace winapi {
namespace {

struct Reader {
  const unsigned char* p;
  size_t size;
  size_t pos = 0;
  bool ok = true;

  bool Need(size_t n) {
    if (!ok || n > size || pos > size - n) ok = false;
    return ok;
  }
  DWORD U32() {
    if (!Need(4)) return 0;
    DWORD v;
    std::memcpy(&v, p + pos, 4);
    pos += 4;
    return v;
  }
  WORD U16() {
    if (!Need(2)) return 0;
    WORD v;
    std::memcpy(&v, p + pos, 2);
    pos += 2;
    return v;
  }
  ResName NameOrId() {
    ResName r;
    WORD first = U16();
    if (!ok) return r;
    if (first == 0xFFFF) {
      r.isId = true;
      r.id = U16();
      return r;
    }
    std::u16string s;
    for (WORD c = first; ok && c != 0; c = U16()) s.push_back(static_cast<char16_t>(c));
    for (auto& c : s)
      if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    r.name = s;
    return r;
  }
};

}  // namespace

std::vector<Resource> ParseResFile(const unsigned char* data, size_t size) {
  std::vector<Resource> out;
  size_t pos = 0;
  while (pos + 32 <= size) {
    Reader r{data, size, pos};
    DWORD dataSize = r.U32();
    DWORD headerSize = r.U32();
    if (!r.ok || headerSize < 32 || headerSize > size - pos || dataSize > size - pos - headerSize) break;
    Reader h{data, pos + headerSize, pos + 8};
    Resource res;
    res.type = h.NameOrId();
    res.name = h.NameOrId();
    h.pos = (h.pos + 3) & ~size_t(3);
    h.U32();  // data version
    h.U16();  // memory flags
    res.language = h.U16();
    if (!h.ok) break;
    res.data = data + pos + headerSize;
    res.size = dataSize;
    // The leading empty entry of every .res has type 0.
    if (!(res.type.isId && res.type.id == 0)) out.push_back(res);
    size_t next = pos + headerSize + dataSize;
    next = (next + 3) & ~size_t(3);
    if (next <= pos) break;
    pos = next;
  }
  return out;
}

bool LoadStringFromTable(UINT id, std::u16string* out) {
  const Resource* r = FindMainResource(6, static_cast<WORD>((id >> 4) + 1));
  if (!r) return false;
  size_t pos = 0;
  for (UINT i = 0; i <= (id & 15); ++i) {
    if (pos + 2 > r->size) return false;
    WORD len;
    std::memcpy(&len, r->data + pos, 2);
    pos += 2;
    if (len > (r->size - pos) / 2) return false;
    if (i == (id & 15)) {
      if (len == 0) return false;
      out->resize(len);
      std::memcpy(out->data(), r->data + pos, len * 2u);
      return true;
    }
    pos += len * 2u;
  }
  return false;
}

}  // namespace winapi
