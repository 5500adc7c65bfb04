// psapi.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include "tools/peak_memory.h"

PeakMemory peakMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return {QStringLiteral("peak_working_set_kib"), double(counters.PeakWorkingSetSize) / 1024.0};
}
