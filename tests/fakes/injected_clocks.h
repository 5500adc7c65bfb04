#pragma once
// The time of day and the monotonic clock as a test sets them; the computer's clocks again when it ends.

#include <QTime>

#include "os/time_of_day.h"

class InjectedClocks {
 public:
  explicit InjectedClocks(QTime start) : now(start) {
    setTimeOfDaySource([this] { return now; });
    setMonotonicSource([this] { return steady; });
  }
  ~InjectedClocks() {
    setTimeOfDaySource({});
    setMonotonicSource({});
  }
  InjectedClocks(const InjectedClocks&) = delete;
  InjectedClocks& operator=(const InjectedClocks&) = delete;

  QTime now;
  qint64 steady = 0;  // the monotonic clock, in ms
};
