// Dialog init data (resource type 240) run by the framework into a window
// with real list controls: a sorted and an unsorted combo box, one of them
// with the id the programs' own init data names.
#include "../Mirelda/resource.h"
#include "afxwin.h"
#include "support.h"

namespace {

HWND parent, sorted, unsorted;

HWND Combo(DWORD style, int id) {
  return CreateWindowExW(0, u"ComboBox", u"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 0, 0, 100, 100, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseOffscreenPlatform();
  parent = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  sorted = Combo(CBS_DROPDOWN | CBS_SORT, IDC_COUNTRY);
  unsorted = Combo(CBS_DROPDOWNLIST, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  CWnd wnd;
  wnd.m_hWnd = parent;
  wnd.ExecuteDlgInit(bytes.empty() ? nullptr : bytes.data(), static_cast<DWORD>(bytes.size()));
  wnd.m_hWnd = nullptr;
  SendMessageW(sorted, CB_RESETCONTENT, 0, 0);
  SendMessageW(unsorted, CB_RESETCONTENT, 0, 0);
  return 0;
}
