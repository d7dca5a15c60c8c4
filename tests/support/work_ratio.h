// How the work of a task grows with its size, as a ratio of processor time
// measured in one run: each size is timed a few times and the fastest kept,
// so that other processes on the machine count as little as they can.
#pragma once

#include <time.h>

#include <algorithm>
#include <functional>

namespace test {

// A build whose checks cost more per operation as the data grows (the C++
// library's debug mode checks a range's order on every binary search), or
// whose allocator is much slower and memory-bound (AddressSanitizer), times
// its checks rather than the work: tight ratios hold only without them.
#if defined(_GLIBCXX_DEBUG) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kChecksDistortRatios = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kChecksDistortRatios = true;
#else
inline constexpr bool kChecksDistortRatios = false;
#endif
#else
inline constexpr bool kChecksDistortRatios = false;
#endif

inline double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The fastest of `runs` runs of task(size).
inline double FastestRun(const std::function<void(int)>& task, int size, int runs = 3) {
  double best = 1e100;
  for (int i = 0; i < runs; ++i) {
    double start = ThreadSeconds();
    task(size);
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

// The time of task(large) over the time of task(small).
inline double WorkRatio(const std::function<void(int)>& task, int small, int large, int runs = 5) {
  task(small);  // what the first run of a process sets up
  return FastestRun(task, large, runs) / FastestRun(task, small, runs);
}

}  // namespace test
