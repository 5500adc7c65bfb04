#pragma once
// The one source of the time of day for the clock, the monotonic clock that runs beside it, and the
// clock's synchronisation status. They come from the computer unless a test sets its own.

#include <QDateTime>
#include <QTime>
#include <functional>

#include "os/system_clock.h"

// The local time of day, with milliseconds.
QTime currentTimeOfDay();
// An empty function restores the computer's clock.
void setTimeOfDaySource(std::function<QTime()> source);

// The computer's monotonic clock in milliseconds: it goes on evenly when the time of day is stepped.
qint64 monotonicMs();
// An empty function restores the computer's monotonic clock.
void setMonotonicSource(std::function<qint64()> source);

// The local date and time of day of one instant, with milliseconds and the UTC offset in force then:
// what needs both (a journal line and its day's file) reads them here at once, never one after the other.
QDateTime currentDateTime();
// An empty function restores the computer's clock.
void setDateTimeSource(std::function<QDateTime()> source);

// Whether the computer's clock is synchronised to a time source, as far as the system can tell.
ClockSync clockSync();
// An empty function restores the system's own status.
void setClockSyncSource(std::function<ClockSync()> source);
