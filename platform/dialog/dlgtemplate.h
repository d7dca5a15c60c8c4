// Dialog templates (DLGTEMPLATE and DLGTEMPLATEEX) read with every length checked.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace winapi {

struct DlgString {  // a name or an ordinal, as templates store class, menu and text
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::u16string text;
};

struct DlgItem {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  DlgString cls;
  DlgString text;
  std::vector<unsigned char> creationData;
};

struct DlgTemplate {
  bool extended = false;
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DlgString menu;
  DlgString cls;
  std::u16string title;
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::u16string face;
  std::vector<DlgItem> items;
};

// `limit` is the number of bytes that may be read from `p`.
std::optional<DlgTemplate> ParseDialogTemplate(const void* p, size_t limit);

// How many bytes a template pointer may be read: up to the end of the resource
// that holds it, or without a known end for a template the program built itself.
size_t TemplateLimit(const void* p);

}  // namespace winapi
