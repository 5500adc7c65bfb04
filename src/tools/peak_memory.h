#pragma once
// The benchmark's memory figure, each system's own (peak_memory_linux.cpp, peak_memory_windows.cpp).

#include <QString>

struct PeakMemory {
  QString name;  // the figure's name: what the system counts
  double kib = 0;
};

// Linux: the peak resident set of this process (peak_rss_kib); Windows: its peak working set
// (peak_working_set_kib).
PeakMemory peakMemory();
