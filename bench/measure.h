// What both benchmark programs measure with, and how they report: one
// "name value" line per figure on standard output, which bench/report.py
// puts side by side with the reference's.
#pragma once

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace bench {

inline double Seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Bytes of heap in use: the allocator's small blocks and its mapped large ones.
inline long long HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

inline void Report(const char* name, double value) {
  std::printf("%s %.6g\n", name, value);
  std::fflush(stdout);
}

// The counts a run uses: the full ones, or small ones that only show that
// every part still runs.
struct Sizes {
  int popupLevels[3] = {100, 1000, 3000};
  int popupBatch = 50;
  int messages = 1000000;
  int sends = 200000;
  int dialogItems[2] = {1000, 10000};
  int comboItems[2] = {1000, 16000};
  const char* heapStop = "";  // --heap-stop=POINT: where the popup run ends (HeapStop)
};

inline Sizes SizesFor(int argc, char** argv) {
  Sizes s;
  const char kHeapStop[] = "--heap-stop=";
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--quick") == 0) {
      s = Sizes{{10, 20, 40}, 5, 20000, 2000, {100, 1000}, {100, 1600}};
    }
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], kHeapStop, sizeof kHeapStop - 1) == 0) s.heapStop = argv[i] + sizeof kHeapStop - 1;
  return s;
}

// For a heap profile at one point of the popup run ("start": the first popup
// closed; "open": every popup of the last level open; "closed": all closed
// again): the process ends there at once, so that what a heap profiler
// reports as never freed is what was in use at that point (scripts/bench.sh
// --heap-sites). A heap profiler writes its records out in blocks: blocks
// allocated and freed at once push out the last of the real ones.
inline void HeapStop(const Sizes& sizes, const char* point) {
  if (std::strcmp(sizes.heapStop, point) != 0) return;
  std::fflush(stdout);
  for (int i = 0; i < 100000; ++i) {
    void* volatile block = std::malloc(1);
    std::free(block);
  }
  _exit(0);
}

// Popups at each of the three levels: opened up to one batch short of it, then
// the last batch opened and one batch closed, each measured per popup; then
// every popup closed. The heap is measured from before the first popup to
// the last level (per popup) and after the closing (what is left).
// `openUpTo(n)` opens popups until n are open; `atLast()` runs while the
// last level's popups are all open; `settle()` does the work the closing left
// queued. Returns the heap in use before the first popup.
template <class Popup, class OpenUpTo, class Close, class AtLast, class Settle>
long long MeasurePopups(const Sizes& sizes, std::vector<Popup>& open, OpenUpTo openUpTo, Close close, AtLast atLast,
                        Settle settle) {
  const int last = sizes.popupLevels[2];
  open.reserve(static_cast<size_t>(last));  // the benchmark's own list is not counted
  long long heapBefore = HeapInUse();
  HeapStop(sizes, "start");
  for (int level : sizes.popupLevels) {
    openUpTo(static_cast<size_t>(level - sizes.popupBatch));
    double start = Seconds();
    openUpTo(static_cast<size_t>(level));
    Report(("popup_open_ms_" + std::to_string(level)).c_str(), (Seconds() - start) / sizes.popupBatch * 1e3);
    if (level == last) {
      Report("popup_heap_per_popup", static_cast<double>(HeapInUse() - heapBefore) / last);
      atLast();
      HeapStop(sizes, "open");
    }
    start = Seconds();
    for (int i = 0; i < sizes.popupBatch; ++i) {
      close(open.back());
      open.pop_back();
    }
    Report(("popup_close_ms_" + std::to_string(level)).c_str(), (Seconds() - start) / sizes.popupBatch * 1e3);
  }
  for (const Popup& p : open) close(p);
  open.clear();
  settle();
  Report("popup_heap_after_close", static_cast<double>(HeapInUse() - heapBefore));
  HeapStop(sizes, "closed");
  return heapBefore;
}

inline bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

}  // namespace bench
