// Preloaded (LD_PRELOAD) into a program whose start-up is measured: when the
// first window has been painted and its backing store flushed to the screen,
// writes the time (CLOCK_MONOTONIC, seconds) and the peak resident size (KiB)
// to the file that BENCH_FIRST_PAINT names, and ends the process at once.
// The same hook measures the programs and their plain Qt counterparts.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

class QRegion;
class QWindow;
class QPoint;

// Qt's own class, declared here only as far as the one function this replaces.
class QBackingStore {
 public:
  void flush(const QRegion& region, QWindow* window, const QPoint& offset);
};

namespace {

long PeakResidentKiB() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
  std::fclose(f);
  return kib;
}

}  // namespace

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
  using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
  static auto real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
  real(this, region, window, offset);
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (const char* path = std::getenv("BENCH_FIRST_PAINT")) {
    if (FILE* out = std::fopen(path, "w")) {
      std::fprintf(out, "%ld.%09ld %ld\n", static_cast<long>(now.tv_sec), now.tv_nsec, PeakResidentKiB());
      std::fclose(out);
    }
  }
  _exit(0);
}
