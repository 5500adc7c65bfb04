#pragma once
// The station setting's countdown to the time the card carries. It runs on the monotonic clock from the
// moment the card's time was written, so that a step of the time of day (summer time ending, a time
// sync) neither stretches nor cuts it short; such a step is noticed, since the unit then carries a time
// the computer no longer keeps. Whoever shows it looks at it on each clock tick.

#include <QtGlobal>
#include <cstdint>

class Countdown {
 public:
  // The seconds shown from the moment the card was written until the first look a second later: the
  // card's time is 4 s ahead of a clock text that lags the time of day by up to a second.
  static constexpr qint64 FirstSecondShown = 3;
  // The time of day may drift this far from the monotonic clock before it counts as stepped.
  static constexpr qint64 StepToleranceMs = 1000;

  // What one look at the countdown finds.
  struct Step {
    // The whole seconds shown: the seconds left, rounded up; 0 for the second that begins at zero.
    // Negative once that second has passed: the countdown is over.
    qint64 seconds = 0;
    // Zero is reached: true at the first look that finds it, never again (the beep is given once).
    bool zero = false;
    // The time of day has been stepped since the start: true at the first look that finds it only.
    bool clockStepped = false;
  };

  // Starts now, with zero at `targetMs`, a time of day (ms since midnight) within half a day of now.
  void start(std::int32_t targetMs);
  // Looks at the countdown now.
  Step step();

  // The milliseconds until zero, negative after it.
  qint64 msToZero() const;
  // Step::seconds as it is now.
  qint64 secondsShown() const;
  // Whether the time of day has moved by more than StepToleranceMs against the monotonic clock since
  // the start.
  bool timeOfDayStepped() const;

 private:
  qint64 zeroAt_ = 0;           // on the monotonic clock
  qint64 timeOfDayOffset_ = 0;  // the time of day less the monotonic clock, at the start
  bool zeroGiven_ = false;
  bool stepTold_ = false;
};
