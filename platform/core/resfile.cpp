/*
 * Turns a .res image into Resource records whose data points into the caller's buffer, and reads
 * strings from the main module's string tables. ParseResFile checks each entry's sizes against the
 * image, reads its header through a reader limited to that header, and steps to the next 4-byte
 * boundary. LoadStringFromTable picks a block of 16 strings by id and walks their length-prefixed
 * UTF-16 entries.
 */
#include <cstring>

#include "core/bytereader.h"
#include "core/resources.h"

namespace winapi {
namespace {

// A resource type or name: 0xFFFF and an ordinal, or a string.
ResName NameOrId(ByteReader& r) {
  ResName n;
  if (r.PeekU16() == 0xFFFF) {
    r.Get<WORD>();
    n.isId = true;
    n.id = r.Get<WORD>();
    return n;
  }
  // String names are upper-cased, so lookups ignore ASCII case.
  n.name = UpperAscii(r.Str());
  return n;
}

}  // namespace

std::vector<Resource> ParseResFile(const unsigned char* data, size_t size) {
  std::vector<Resource> out;
  size_t pos = 0;
  while (pos + 32 <= size) {
    ByteReader r{data, size, pos};
    DWORD dataSize = r.Get<DWORD>();
    DWORD headerSize = r.Get<DWORD>();
    if (!r.ok || headerSize < 32 || headerSize % 4 || headerSize > size - pos || dataSize > size - pos - headerSize)
      break;
    // This reader ends at the header's end, so names cannot run into the data.
    ByteReader h{data, pos + headerSize, pos + 8};
    Resource res;
    res.type = NameOrId(h);
    res.name = NameOrId(h);
    h.AlignTo(4);
    h.Get<DWORD>();  // data version
    h.Get<WORD>();   // memory flags
    res.language = h.Get<WORD>();
    if (!h.ok) break;
    res.data = data + pos + headerSize;
    res.size = dataSize;
    // The leading empty entry of every .res has type 0.
    if (!(res.type.isId && res.type.id == 0)) out.push_back(res);
    size_t next = pos + headerSize + dataSize;
    // The next entry starts on a 4-byte boundary. For example, pos 0, header 32 and data 5 give
    // 37, which rounds to 40.
    next = (next + 3) & ~size_t(3);
    if (next <= pos) break;
    pos = next;
  }
  return out;
}

bool LoadStringFromTable(UINT id, std::u16string* out) {
  id &= 0xFFFF;  // string ids are 16-bit
  // Type 6 is the string table. For id 35, block (35 >> 4) + 1 = 3 holds it as string 35 & 15 = 3.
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
      // An empty string counts as not found.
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
