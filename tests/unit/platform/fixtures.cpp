/*
 * Registers the TestRecorder class on first use and creates its windows; the class's procedure
 * appends every message to one shared log before default handling.
 */
#include "fixtures.h"

namespace test {
namespace {

LRESULT CALLBACK RecorderProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Recorder::Log().push_back(msg);
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

std::vector<UINT>& Recorder::Log() {
  static std::vector<UINT> log;
  return log;
}

HWND Recorder::Create(HWND parent, int id, DWORD style) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RecorderProc;
    wc.lpszClassName = u"TestRecorder";
    RegisterClassExW(&wc);
    registered = true;
  }
  // A window with a parent becomes a child unless it is a popup; the id is passed as the child's
  // control id.
  DWORD s = style | (parent && !(style & WS_POPUP) ? WS_CHILD : 0);
  return CreateWindowExW(0, u"TestRecorder", u"", s, 0, 0, 100, 50, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

}  // namespace test
