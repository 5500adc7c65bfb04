#include "os/time_of_day.h"

#include "os/system_clock.h"

namespace {
std::function<QTime()>& timeSource() {
  static std::function<QTime()> source;
  return source;
}
std::function<qint64()>& monotonicSource() {
  static std::function<qint64()> source;
  return source;
}
std::function<QDateTime()>& dateTimeSource() {
  static std::function<QDateTime()> source;
  return source;
}
std::function<bool()>& syncSource() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

QTime currentTimeOfDay() {
  return timeSource() ? timeSource()() : QTime::currentTime();
}

void setTimeOfDaySource(std::function<QTime()> source) {
  timeSource() = std::move(source);
}

qint64 monotonicMs() {
  return monotonicSource() ? monotonicSource()() : systemMonotonicMs();
}

void setMonotonicSource(std::function<qint64()> source) {
  monotonicSource() = std::move(source);
}

QDateTime currentDateTime() {
  return dateTimeSource() ? dateTimeSource()() : QDateTime::currentDateTime();
}

void setDateTimeSource(std::function<QDateTime()> source) {
  dateTimeSource() = std::move(source);
}

bool clockSynchronised() {
  return syncSource() ? syncSource()() : systemClockSynchronised();
}

void setClockSyncSource(std::function<bool()> source) {
  syncSource() = std::move(source);
}
