// The clock's synchronisation on Windows. The time service, while it disciplines the clock, slews it
// through the system time adjustment, which then is not disabled. With the adjustment disabled the clock
// runs free, or the service sets it in steps now and then (a workstation's weekly sync): the last
// successful sync is known only to the service itself (w32tm asks it through RPC, and the service is
// mostly stopped between syncs), so Windows cannot tell.

#include <windows.h>

#include "os/system_clock.h"

ClockSync systemClockSync() {
  DWORD adjustment = 0, increment = 0;
  BOOL adjustmentDisabled = TRUE;
  if (!GetSystemTimeAdjustment(&adjustment, &increment, &adjustmentDisabled)) return ClockSync::Unknown;
  return adjustmentDisabled ? ClockSync::Unknown : ClockSync::Synchronised;
}
