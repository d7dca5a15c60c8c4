// What in-process tests may ask of the Linux platform beyond the Windows API:
// requests that leave the process on Windows (the help engine) are recorded
// here, a test may replace a resource of the main module, and see how a
// window looks.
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
// RestoreResources goes back to the module's own and frees what these kept.
// Resource ids only. The bytes are copied.
void SetResource(WORD type, WORD id, WORD language, const std::vector<unsigned char>& bytes);
// Replaces all resources of the main module by those of a .res image (copied).
void UseResourceFile(const std::vector<unsigned char>& image);
void RestoreResources();

// The latest 64 DrawIcon calls, oldest first: where a window drew which icon.
struct DrawIconCall {
  HWND window;
  int x;
  int y;
  HICON icon;
};
const std::vector<DrawIconCall>& DrawIconCalls();
void ClearDrawIconCalls();

// Drops the icons loaded from resources, so that the next load reads them again.
void ForgetIcons();

// How a window looks now: its client area drawn afresh, row by row, one
// 0xAARRGGBB value a pixel. What a screenshot of it would show.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned> pixels;
  bool operator==(const Picture& o) const { return width == o.width && height == o.height && pixels == o.pixels; }
  bool operator!=(const Picture& o) const { return !(*this == o); }
};
Picture PictureOf(HWND window);

}  // namespace winapi_testing
