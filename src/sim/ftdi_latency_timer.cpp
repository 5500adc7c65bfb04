#include "sim/ftdi_latency_timer.h"

FtdiLatencyTimer::Clock::time_point FtdiLatencyTimer::departure(Clock::time_point ready) const {
  const Clock::duration timer = timer_;
  const Clock::duration waited = ready - started_;
  // The timer runs out at started_ + k x timer for k = 1, 2, ...: the first of these not before ready.
  const auto expiries = waited <= Clock::duration::zero() ? 1 : (waited + timer - Clock::duration(1)) / timer;
  return started_ + expiries * timer;
}
