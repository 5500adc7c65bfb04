#include "operations/countdown.h"

#include "operations/time_texts.h"
#include "os/time_of_day.h"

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

void Countdown::start(std::int32_t targetMs) {
  const qint64 now = monotonicMs();
  const qint64 timeOfDay = timeOfDayMs();
  zeroAt_ = now + withinHalfDay(targetMs - timeOfDay);
  timeOfDayOffset_ = timeOfDay - now;
  zeroGiven_ = false;
  stepTold_ = false;
}

Countdown::Step Countdown::step() {
  Step step;
  step.seconds = secondsShown();
  // Two ticks can fall within one second: zero is given once per countdown.
  step.zero = step.seconds == 0 && !zeroGiven_;
  if (step.zero) zeroGiven_ = true;
  step.clockStepped = !stepTold_ && timeOfDayStepped();
  if (step.clockStepped) stepTold_ = true;
  return step;
}

qint64 Countdown::msToZero() const {
  return zeroAt_ - monotonicMs();
}

qint64 Countdown::secondsShown() const {
  const qint64 left = msToZero();
  // Rounded up, so that 0 is shown from zero to the second after it.
  return left > 0 ? (left + SecondMs - 1) / SecondMs : -((-left) / SecondMs);
}

bool Countdown::timeOfDayStepped() const {
  const qint64 drift = withinHalfDay(timeOfDayMs() - (monotonicMs() + timeOfDayOffset_));
  return drift > StepToleranceMs || drift < -StepToleranceMs;
}
