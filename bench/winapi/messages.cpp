// Messages: a SendMessage round trip to an edit control, and posting and
// dispatching many messages to a window.
#include <string>

#include "bench.h"

namespace bench {
namespace {

long received = 0;

LRESULT CALLBACK SinkProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_APP) {
    ++received;
    return 0;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

HWND CreateSink() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = SinkProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = u"BenchSink";
  RegisterClassW(&wc);
  return CreateWindowExW(0, u"BenchSink", u"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace

void RunMessages(const Sizes& sizes) {
  HWND sink = CreateSink();
  HWND edit = CreateWindowExW(0, u"Edit", u"Datas de la Popup1", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, sink, nullptr,
                              nullptr, nullptr);
  char16_t text[64];
  double start = Seconds();
  for (int i = 0; i < sizes.sends; ++i) SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  Report("send_gettext_ns", (Seconds() - start) / sizes.sends * 1e9);

  // A queue holds at most 10,000 posted messages: post and dispatch in batches.
  const int batch = 10000;
  received = 0;
  start = Seconds();
  for (int done = 0; done < sizes.messages; done += batch) {
    for (int i = 0; i < batch; ++i) PostMessageW(sink, WM_APP, static_cast<WPARAM>(i), 0);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  double elapsed = Seconds() - start;
  Report("post_dispatch_ns", elapsed / sizes.messages * 1e9);
  Report("post_dispatch_received", static_cast<double>(received));
  DestroyWindow(sink);
  Pump();
}

}  // namespace bench
