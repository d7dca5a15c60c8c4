/*
 * Builds a test parent window and its child controls, records each WM_COMMAND the parent receives,
 * and drives the controls by posting input messages and then pumping the queue. ParentProc appends
 * a Notice to the shared static list and then calls the OnCommand hook if one is set. Codes
 * filters that list by control id. Parent clears the list whenever it is called, so a test sees
 * only its own controls' notices. Every Post helper ends in Pump, so its messages have been
 * dispatched by the time it returns.
 */
#include "control_fixture.h"

#include "core/window.h"
#include "qt/peer.h"

namespace ctltest {
namespace {

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND) {
    // WM_COMMAND carries the control id in the low word of wParam and the notification code in the
    // high word, and the sending control in lParam.
    Notices().push_back(Notice{LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)});
    if (OnCommand()) OnCommand()(h, LOWORD(wp), HIWORD(wp));
    return 0;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

std::vector<Notice>& Notices() {
  // A function-local static is built on first use and shared by every test in the process.
  static std::vector<Notice> v;
  return v;
}

std::function<void(HWND, int, int)>& OnCommand() {
  static std::function<void(HWND, int, int)> f;
  return f;
}

HWND Parent() {
  // The window class is registered once per process. Later calls reuse it.
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"CtlTestParent";
    RegisterClassExW(&wc);
    registered = true;
  }
  Notices().clear();
  return CreateWindowExW(0, u"CtlTestParent", u"Controls", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300,
                         nullptr, nullptr, nullptr, nullptr);
}

HWND Control(HWND parent, const char16_t* cls, DWORD style, int id, const char16_t* text, int x, int y, int cx,
             int cy) {
  // For a child window the hMenu argument carries its control id, which GetDlgItem and WM_COMMAND
  // later report.
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

void Pump() {
  MSG m;
  // With PM_REMOVE, PeekMessageW returns at once on an empty queue, so Pump dispatches what is
  // already queued and never waits.
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    // This turns a posted WM_KEYDOWN into a WM_CHAR, so PostKey of a letter also types it.
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void PostKey(HWND h, UINT vk) {
  PostMessageW(h, WM_KEYDOWN, vk, 1);
  PostMessageW(h, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
  Pump();
}

void PostKeyWith(HWND h, UINT modifier, UINT vk) {
  UINT down = modifier == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, up = modifier == VK_MENU ? WM_SYSKEYUP : WM_KEYUP;
  PostMessageW(h, down, modifier, 1);
  PostMessageW(h, down, vk, 1);
  PostMessageW(h, up, vk, static_cast<LPARAM>(0xC0000001u));
  PostMessageW(h, WM_KEYUP, modifier, static_cast<LPARAM>(0xC0000001u));
  Pump();
}

void PostChars(HWND h, const std::u16string& text) {
  // Each UTF-16 unit is posted as its own WM_CHAR, so a surrogate pair arrives as two messages.
  for (char16_t c : text) PostMessageW(h, WM_CHAR, c, 1);
  Pump();
}

void PostClick(HWND h, int x, int y) {
  PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  Pump();
}

std::u16string TextOf(HWND h) {
  // The extra unit is room for the terminator. The string is then cut to the count that
  // GetWindowTextW actually copied.
  std::u16string s(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, u'\0');
  int n = GetWindowTextW(h, s.data(), static_cast<int>(s.size()));
  s.resize(static_cast<size_t>(n));
  return s;
}

std::vector<int> Codes(int id) {
  std::vector<int> v;
  for (const Notice& n : Notices())
    if (n.id == id) v.push_back(n.code);
  return v;
}

QWidget* ShownPeer(int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumWindows(
      [](HWND top, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        HWND h = GetDlgItem(top, s->id);
        // Returning TRUE goes on to the next top-level window. FALSE stops the search at the first
        // visible window that has a visible child with this id.
        if (!IsWindowVisible(top) || !h || !IsWindowVisible(h)) return TRUE;
        s->found = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return winapi::qt::WidgetOf(winapi::FromHandle(search.found));
}

}  // namespace ctltest
