#include "setup/countdown_clock.h"

#include "setup/time_of_day.h"
#include "setup/time_texts.h"

namespace {
constexpr qint64 SecondMs = 1000;

// `ms` brought within half a day of zero: a difference of times of day across midnight.
qint64 withinHalfDay(qint64 ms) {
  ms %= DayMs;
  if (ms > DayMs / 2) ms -= DayMs;
  if (ms <= -DayMs / 2) ms += DayMs;
  return ms;
}

qint64 timeOfDayMs() {
  return currentTimeOfDay().msecsSinceStartOfDay();
}
}  // namespace

void CountdownClock::start(std::int32_t targetMs) {
  const qint64 now = monotonicMs();
  const qint64 timeOfDay = timeOfDayMs();
  zeroAt_ = now + withinHalfDay(targetMs - timeOfDay);
  timeOfDayOffset_ = timeOfDay - now;
}

qint64 CountdownClock::msToZero() const {
  return zeroAt_ - monotonicMs();
}

qint64 CountdownClock::secondsShown() const {
  const qint64 left = msToZero();
  // Rounded up, so that 0 is shown from zero to the second after it.
  return left > 0 ? (left + SecondMs - 1) / SecondMs : -((-left) / SecondMs);
}

bool CountdownClock::timeOfDayStepped() const {
  const qint64 drift = withinHalfDay(timeOfDayMs() - (monotonicMs() + timeOfDayOffset_));
  return drift > StepToleranceMs || drift < -StepToleranceMs;
}
