// What in-process tests may ask of the Linux platform beyond the Windows API:
// requests that leave the process on Windows (the help engine) are recorded
// here, and a test may replace a resource of the main module.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace winapi_testing {

struct HelpRequest {
  HWND window;
  std::u16string file;
  UINT command;
  ULONG_PTR data;
};

// Every WinHelp call of the process, oldest first.
const std::vector<HelpRequest>& HelpRequests();
void ClearHelpRequests();

// Replaces (or adds) a resource of the main module; empty bytes remove it.
// Resource ids only. The bytes are copied.
void SetResource(WORD type, WORD id, WORD language, const std::vector<unsigned char>& bytes);
// Replaces all resources of the main module by those of a .res image (copied).
void UseResourceFile(const std::vector<unsigned char>& image);
void RestoreResources();

// Every DrawIcon call, oldest first: where a window drew which icon.
struct DrawIconCall {
  HWND window;
  int x;
  int y;
  HICON icon;
};
const std::vector<DrawIconCall>& DrawIconCalls();
void ClearDrawIconCalls();

}  // namespace winapi_testing
