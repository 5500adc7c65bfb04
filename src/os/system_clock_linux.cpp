// The clock's synchronisation on Linux: the kernel's own status word.

#include <sys/timex.h>

#include "os/system_clock.h"

ClockSync systemClockSync() {
  timex status{};
  const int state = adjtimex(&status);
  const bool synchronised = state != -1 && state != TIME_ERROR && !(status.status & STA_UNSYNC);
  return synchronised ? ClockSync::Synchronised : ClockSync::Unsynchronised;
}
