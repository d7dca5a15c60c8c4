/*
 * Keeps this thread's message queue. Posted messages and input reported by the driver sit in two
 * deques, timers mark themselves due from driver callbacks, and a flag stands for a pending
 * WM_QUIT. GetMessage and PeekMessage call Take, which tries posted messages, then quit, then
 * input, then due timers, and asks the driver for more events between tries. Each removed message
 * gets a serial in lPrivate, and its input token is kept by serial so TranslateMessage and
 * DispatchMessage can find it again. During DispatchMessage the window, message and token are
 * recorded for CurrentInputEvent, and SendMessage hides them for nested sends.
 */
#include "core/queue.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

#include "core/driver.h"
#include "core/keyboard.h"
#include "core/state.h"
#include "core/text.h"

namespace winapi {
namespace {

struct Entry {
  MSG msg;
  // The pointer is shared, so the token can outlive its queue entry while the recent map or a
  // dispatch holds it.
  std::shared_ptr<InputToken> event;
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  TIMERPROC proc;
  std::uintptr_t driverTimer;
  // The driver callback sets this and removing WM_TIMER clears it. Several expirations between
  // reads therefore yield one WM_TIMER.
  bool due;
};

struct Queue {
  std::deque<Entry> posted;
  std::deque<Entry> input;
  bool quit = false;
  int quitCode = 0;
  DWORD serial = 0;
  std::map<DWORD, std::shared_ptr<InputToken>> recent;  // events of recently read messages, by serial
  std::vector<Timer> timers;
  UINT_PTR nextTimer = 1;
  MSG last{};
  // The message being dispatched and its event.
  HWND dispatchHwnd = nullptr;
  UINT dispatchMsg = 0;
  // This raw pointer stays valid because Dispatch holds a shared reference for as long as it is
  // set.
  InputToken* dispatchEvent = nullptr;
};

Queue& Q() {
  // The queue is allocated once and never deleted, so it stays usable during static destruction.
  static Queue* q = new Queue;
  return *q;
}

DWORD Now() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  // The value is milliseconds since the first call, truncated to 32 bits, so it wraps after about
  // 49.7 days.
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

bool Matches(const MSG& m, HWND h, UINT lo, UINT hi) {
  if (h && m.hwnd != h) {
    Window* target = FromHandle(m.hwnd);
    Window* filter = FromHandle(h);
    // A window filter also accepts messages for any descendant of the filter window.
    if (!target || !filter || !IsDescendant(filter, target)) return false;
  }
  // A range of 0 to 0 accepts every message; any other range is inclusive at both ends.
  if (lo == 0 && hi == 0) return true;
  return m.message >= lo && m.message <= hi;
}

void Remember(Entry& e) {
  Queue& q = Q();
  // Every removed message gets a new serial, with or without a token.
  e.msg.lPrivate = ++q.serial;
  if (e.event) {
    // std::map orders by serial, so erasing from the front keeps the 64 newest tokens.
    q.recent[e.msg.lPrivate] = e.event;
    while (q.recent.size() > 64) q.recent.erase(q.recent.begin());
  }
}

bool TakeFrom(std::deque<Entry>& d, MSG* out, HWND h, UINT lo, UINT hi, bool remove) {
  for (auto it = d.begin(); it != d.end();) {
    if (!Matches(it->msg, h, lo, hi)) {
      ++it;
      continue;
    }
    if (it->msg.hwnd && !FromHandle(it->msg.hwnd)) {  // its window is gone
      // Entries whose window was destroyed are dropped, but only when they match the current
      // filter.
      it = d.erase(it);
      continue;
    }
    // The entry is copied before erasing, because erase invalidates it.
    Entry e = *it;
    if (remove) {
      d.erase(it);
      Remember(e);
      Q().last = e.msg;
      // Key state changes only when a message is removed, so peeking leaves it untouched.
      UpdateKeyState(e.msg, e.event.get());
    }
    *out = e.msg;
    return true;
  }
  return false;
}

bool Take(MSG* out, HWND h, UINT lo, UINT hi, bool remove) {
  Queue& q = Q();
  if (TakeFrom(q.posted, out, h, lo, hi, remove)) return true;
  // WM_QUIT comes only after no posted message matches, only with no window filter, and when lo is
  // 0 or the range covers WM_QUIT.
  if (q.quit && !h && (lo == 0 || (lo <= WM_QUIT && hi >= WM_QUIT))) {
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, Now(), {0, 0}, 0};
    if (remove) q.quit = false;
    return true;
  }
  if (TakeFrom(q.input, out, h, lo, hi, remove)) return true;
  for (auto& t : q.timers) {
    if (!t.due) continue;
    // lParam carries the timer's callback, so Dispatch can call it directly.
    MSG m{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), Now(), {0, 0}, 0};
    if (!Matches(m, h, lo, hi)) continue;
    if (remove) t.due = false;
    *out = m;
    return true;
  }
  return false;
}

// front is used by TranslateMessage so its characters come before what is already posted.
void Push(std::deque<Entry>& d, HWND h, UINT msg, WPARAM wp, LPARAM lp, std::shared_ptr<InputToken> ev, bool front) {
  Entry e{MSG{h, msg, wp, lp, Now(), {0, 0}, 0}, std::move(ev)};
  if (front)
    d.push_front(std::move(e));
  else
    d.push_back(std::move(e));
}

// This blocks until a message arrives. It tries the queue, lets the driver deliver posted events,
// tries again, and then waits. It returns FALSE only for WM_QUIT. CollectGraveyard runs on each
// round, while no procedure is running.
BOOL Get(LPMSG m, HWND h, UINT lo, UINT hi) {
  if (!m) return FALSE;
  Driver& d = TheDriver();
  for (;;) {
    CollectGraveyard();
    if (Take(m, h, lo, hi, true)) return m->message != WM_QUIT;
    d.DeliverPostedEvents();
    if (Take(m, h, lo, hi, true)) return m->message != WM_QUIT;
    d.WaitForEvents();
  }
}

// Peek makes one driver pass between two tries and never waits.
BOOL Peek(LPMSG m, HWND h, UINT lo, UINT hi, UINT flags) {
  if (!m) return FALSE;
  Driver& d = TheDriver();
  CollectGraveyard();
  if (Take(m, h, lo, hi, flags & PM_REMOVE)) return TRUE;
  d.ProcessEvents();
  return Take(m, h, lo, hi, flags & PM_REMOVE);
}

LRESULT Dispatch(const MSG* m) {
  if (!m) return 0;
  // A timer with a callback calls it with the current tick, bypassing the window procedure, so its
  // window need not exist.
  if (m->message == WM_TIMER && m->lParam) {
    reinterpret_cast<TIMERPROC>(m->lParam)(m->hwnd, WM_TIMER, m->wParam, GetTickCount());
    return 0;
  }
  Window* w = FromHandle(m->hwnd);
  if (!w) return 0;
  Queue& q = Q();
  auto it = q.recent.find(m->lPrivate);
  // keep holds the token for the whole dispatch, even if Remember evicts it from recent meanwhile.
  std::shared_ptr<InputToken> keep = it == q.recent.end() ? nullptr : it->second;
  HWND ph = q.dispatchHwnd;
  UINT pm = q.dispatchMsg;
  InputToken* pe = q.dispatchEvent;
  q.dispatchHwnd = m->hwnd;
  q.dispatchMsg = m->message;
  q.dispatchEvent = keep.get();
  // The destructor puts back the outer values, so a procedure that runs its own message loop, or
  // one that throws, leaves the outer dispatch state intact.
  struct Restore {
    HWND h;
    UINT m;
    InputToken* e;
    ~Restore() {
      Q().dispatchHwnd = h;
      Q().dispatchMsg = m;
      Q().dispatchEvent = e;
    }
  } restore{ph, pm, pe};
  return SendW(w, m->message, m->wParam, m->lParam);
}

}  // namespace

void PostInput(HWND h, UINT msg, WPARAM wp, LPARAM lp, std::shared_ptr<InputToken> event) {
  Push(Q().input, h, msg, wp, lp, std::move(event), false);
}

InputToken* CurrentInputEvent(HWND h, UINT msg) {
  Queue& q = Q();
  // Both the window and the message must match, so a procedure handling some other message gets
  // null.
  return (q.dispatchHwnd == h && q.dispatchMsg == msg) ? q.dispatchEvent : nullptr;
}

void KillTimersOf(HWND h) {
  auto& v = Q().timers;
  for (auto it = v.begin(); it != v.end();) {
    if (it->hwnd == h) {
      TheDriver().StopTimer(it->driverTimer);
      it = v.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace winapi

using namespace winapi;

extern "C" {

LRESULT WINAPI SendMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = FromHandleOrSetError(h);
  if (!w) return 0;
  // A sent message carries no input event of its own.
  Queue& q = Q();
  HWND ph = q.dispatchHwnd;
  // With no dispatch window recorded, the callee cannot see the outer message's token through
  // CurrentInputEvent.
  q.dispatchHwnd = nullptr;
  struct Restore {
    HWND h;
    ~Restore() { Q().dispatchHwnd = h; }
  } restore{ph};
  return SendW(w, msg, wp, lp);
}

LRESULT WINAPI SendMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (!FromHandleOrSetError(h)) return 0;
  return CallUnicodeProc(SendMessageW, h, msg, wp, lp);
}

BOOL WINAPI PostMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (h && !FromHandleOrSetError(h)) return FALSE;
  // A null window posts a thread message. It is queued like any other and comes back with a null
  // hwnd.
  Push(Q().posted, h, msg, wp, lp, nullptr, false);
  return TRUE;
}

BOOL WINAPI PostMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The queue keeps UTF-16 characters. ANSI codes are widened here, and GetMessageA and
  // PeekMessageA narrow them again.
  if (msg == WM_CHAR || msg == WM_SYSCHAR) wp = AnsiToWide(static_cast<unsigned char>(wp));
  return PostMessageW(h, msg, wp, lp);
}

// The thread id is ignored, because there is only this one queue.
BOOL WINAPI PostThreadMessageW(DWORD, UINT msg, WPARAM wp, LPARAM lp) { return PostMessageW(nullptr, msg, wp, lp); }

void WINAPI PostQuitMessage(int code) {
  // This only raises a flag. A second call before it is read replaces the code, and one WM_QUIT
  // results.
  Q().quit = true;
  Q().quitCode = code;
}

BOOL WINAPI GetMessageW(LPMSG m, HWND h, UINT lo, UINT hi) { return Get(m, h, lo, hi); }

BOOL WINAPI GetMessageA(LPMSG m, HWND h, UINT lo, UINT hi) {
  BOOL r = Get(m, h, lo, hi);
  if (m && (m->message == WM_CHAR || m->message == WM_SYSCHAR)) m->wParam = WideToAnsi(static_cast<char16_t>(m->wParam));
  return r;
}

BOOL WINAPI PeekMessageW(LPMSG m, HWND h, UINT lo, UINT hi, UINT flags) { return Peek(m, h, lo, hi, flags); }

BOOL WINAPI PeekMessageA(LPMSG m, HWND h, UINT lo, UINT hi, UINT flags) {
  BOOL r = Peek(m, h, lo, hi, flags);
  if (r && (m->message == WM_CHAR || m->message == WM_SYSCHAR)) m->wParam = WideToAnsi(static_cast<char16_t>(m->wParam));
  return r;
}

BOOL WINAPI WaitMessage(void) {
  MSG m;
  while (!Peek(&m, nullptr, 0, 0, PM_NOREMOVE)) TheDriver().WaitForEvents();
  return TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* m) {
  if (!m || (m->message != WM_KEYDOWN && m->message != WM_SYSKEYDOWN)) return FALSE;
  UINT charMsg = m->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  Queue& q = Q();
  auto it = q.recent.find(m->lPrivate);
  std::u16string text;
  std::shared_ptr<InputToken> ev;
  // A remembered key-press token supplies its own text, which may hold several UTF-16 units.
  // Otherwise the virtual key is mapped to at most one character.
  if (it != q.recent.end() && it->second && it->second->keyPress) {
    ev = it->second;
    text = ev->text;
  } else {
    char16_t c = CharFromVirtualKey(static_cast<UINT>(m->wParam));
    if (c) text.push_back(c);
  }
  if (text.empty()) return FALSE;
  // The characters come next, ahead of anything posted later.
  for (auto c = text.rbegin(); c != text.rend(); ++c) Push(q.posted, m->hwnd, charMsg, *c, m->lParam, ev, true);
  return TRUE;
}

LRESULT WINAPI DispatchMessageW(const MSG* m) { return Dispatch(m); }

LRESULT WINAPI DispatchMessageA(const MSG* m) {
  if (m && (m->message == WM_CHAR || m->message == WM_SYSCHAR)) {
    MSG w = *m;
    // A copy is widened, so the caller's message stays as it was.
    w.wParam = AnsiToWide(static_cast<unsigned char>(m->wParam));
    return Dispatch(&w);
  }
  return Dispatch(m);
}

LONG WINAPI GetMessageTime(void) { return static_cast<LONG>(Q().last.time); }
DWORD WINAPI GetMessagePos(void) { return static_cast<DWORD>(MAKELONG(Q().last.pt.x, Q().last.pt.y)); }
BOOL WINAPI InSendMessage(void) { return FALSE; }
DWORD WINAPI GetTickCount(void) { return Now(); }

UINT_PTR WINAPI SetTimer(HWND h, UINT_PTR id, UINT ms, TIMERPROC proc) {
  if (h && !FromHandleOrSetError(h)) return 0;
  Queue& q = Q();
  // Thread timers ignore the given id and get a fresh one from the counter.
  if (!h) id = q.nextTimer++;
  // Any existing timer with the same window and id is removed first, so setting it again restarts
  // it.
  KillTimer(h, id);
  // As on Windows, no timer is due more often than every 10 ms.
  std::uintptr_t t = TheDriver().StartTimer(std::max<UINT>(ms, 10), [h, id] {
    // The callback finds its timer by window and id instead of holding a pointer, because the
    // vector may reallocate or lose entries.
    for (auto& x : Q().timers)
      if (x.hwnd == h && x.id == id) x.due = true;
  });
  q.timers.push_back(Timer{h, id, proc, t, false});
  // A window timer with id 0 reports 1.
  return h ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND h, UINT_PTR id) {
  auto& v = Q().timers;
  // Only the first match is removed. SetTimer keeps at most one timer per window and id.
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->hwnd == h && it->id == id) {
      TheDriver().StopTimer(it->driverTimer);
      v.erase(it);
      return TRUE;
    }
  return FALSE;
}

}  // extern "C"
