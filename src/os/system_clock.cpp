#include "os/system_clock.h"

#include <chrono>

#ifdef __linux__
#include <sys/timex.h>
#endif

bool systemClockSynchronised() {
#ifdef __linux__
  timex status{};
  const int state = adjtimex(&status);
  return state != -1 && state != TIME_ERROR && !(status.status & STA_UNSYNC);
#else
  return true;
#endif
}

qint64 systemMonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
