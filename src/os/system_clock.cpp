/*
 * Reads the steady clock in whole milliseconds, dropping the fraction.
 */
#include "os/system_clock.h"

#include <chrono>

qint64 systemMonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
