// The compiled resource file format (.res) and the resources read from it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/text.h"

namespace winapi {

struct Resource {
  ResName type;
  ResName name;
  WORD language = 0;
  const unsigned char* data = nullptr;
  DWORD size = 0;
};

// Parses a .res image: a run of entries, each a header (sizes, type, name,
// language) and its data on 32-bit boundaries. Stops at the first entry whose
// lengths do not fit; never reads outside [data, data + size).
std::vector<Resource> ParseResFile(const unsigned char* data, size_t size);

const std::vector<Resource>& MainResources();
const Resource* FindMainResource(WORD type, WORD id);

// The executable's path, links resolved.
std::u16string ExecutablePath();

// Reads string `id` from the main module's string tables (blocks of 16).
bool LoadStringFromTable(UINT id, std::u16string* out);

}  // namespace winapi
