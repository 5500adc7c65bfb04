#pragma once
// The countdown's time. It runs on the monotonic clock from the moment the card's time was written, so
// that a step of the time of day (summer time ending, a time sync) neither stretches nor cuts it short;
// such a step is noticed, since the unit then carries a time the computer no longer keeps.

#include <QtGlobal>
#include <cstdint>

class CountdownClock {
 public:
  // The time of day may drift this far from the monotonic clock before it counts as stepped.
  static constexpr qint64 StepToleranceMs = 1000;

  // Starts now, with zero at `targetMs`, a time of day (ms since midnight) within half a day of now.
  void start(std::int32_t targetMs);
  // The milliseconds until zero, negative after it.
  qint64 msToZero() const;
  // The whole seconds shown: the seconds left, rounded up; 0 for the second that begins at zero.
  // Negative once that second has passed.
  qint64 secondsShown() const;
  // Whether the time of day has moved by more than StepToleranceMs against the monotonic clock since
  // the start.
  bool timeOfDayStepped() const;

 private:
  qint64 zeroAt_ = 0;           // on the monotonic clock
  qint64 timeOfDayOffset_ = 0;  // the time of day less the monotonic clock, at the start
};
