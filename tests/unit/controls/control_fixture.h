// A parent window for control tests: it records the notifications its
// controls send, and can run a reaction to one of them.
#pragma once

#include <windows.h>

class QWidget;

#include <functional>
#include <string>
#include <vector>

namespace ctltest {

struct Notice {
  int id;
  int code;
  HWND from;
  bool operator==(const Notice& o) const { return id == o.id && code == o.code; }
};

std::vector<Notice>& Notices();
// Called for each WM_COMMAND the parent receives, after it is recorded.
std::function<void(HWND parent, int id, int code)>& OnCommand();

// A shown top-level window whose procedure records WM_COMMAND.
HWND Parent();

HWND Control(HWND parent, const char16_t* cls, DWORD style, int id, const char16_t* text = u"", int x = 10,
             int y = 10, int cx = 120, int cy = 24);

// Pumps the queue as a message loop would.
void Pump();

// A key pressed and released, posted to the window and pumped.
void PostKey(HWND h, UINT vk);
// The same with a modifier (VK_CONTROL, VK_SHIFT, VK_MENU) held; with VK_MENU
// the key comes as a system key, as Windows gives it.
void PostKeyWith(HWND h, UINT modifier, UINT vk);
void PostChars(HWND h, const std::u16string& text);
void PostClick(HWND h, int x, int y);

std::u16string TextOf(HWND h);
// The widget that draws the shown control with this id, in a shown top-level window.
QWidget* ShownPeer(int id);
std::vector<int> Codes(int id);  // the notification codes of one control, in order

// The parent and its controls go when the test ends.
struct Scope {
  HWND parent = Parent();
  ~Scope() {
    OnCommand() = nullptr;
    DestroyWindow(parent);
    Pump();
  }
};

}  // namespace ctltest
