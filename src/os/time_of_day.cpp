/*
 * Each reader asks its own hook first and falls back to the computer's clock. The tags make the
 * four hooks separate, so replacing one leaves the others alone: a test that sets only the time of
 * day still gets the computer's date and time from currentDateTime().
 */
#include "os/time_of_day.h"

#include "os/system_clock.h"
#include "os/test_hook.h"

namespace {
using TimeOfDaySource = TestHook<struct TimeOfDayTag, QTime()>;
using MonotonicSource = TestHook<struct MonotonicTag, qint64()>;
using DateTimeSource = TestHook<struct DateTimeTag, QDateTime()>;
using SyncSource = TestHook<struct SyncTag, ClockSync()>;
}  // namespace

QTime currentTimeOfDay() {
  return TimeOfDaySource::callOr(&QTime::currentTime);
}

void setTimeOfDaySource(std::function<QTime()> source) {
  TimeOfDaySource::set(std::move(source));
}

qint64 monotonicMs() {
  return MonotonicSource::callOr(systemMonotonicMs);
}

void setMonotonicSource(std::function<qint64()> source) {
  MonotonicSource::set(std::move(source));
}

QDateTime currentDateTime() {
  return DateTimeSource::callOr(&QDateTime::currentDateTime);
}

void setDateTimeSource(std::function<QDateTime()> source) {
  DateTimeSource::set(std::move(source));
}

ClockSync clockSync() {
  return SyncSource::callOr(systemClockSync);
}

void setClockSyncSource(std::function<ClockSync()> source) {
  SyncSource::set(std::move(source));
}
