#include <sys/resource.h>

#include "tools/peak_memory.h"

PeakMemory peakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is in KiB on Linux.
  return {QStringLiteral("peak_rss_kib"), double(usage.ru_maxrss)};
}
