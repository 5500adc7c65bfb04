#pragma once
// What the operating system says of its clock.

#include <QtGlobal>

// Whether the clock follows a time source, as far as the system can tell.
enum class ClockSync { Synchronised, Unsynchronised, Unknown };

// Linux: Synchronised while the kernel counts its clock synchronised (adjtimex without STA_UNSYNC),
// Unsynchronised otherwise, a failing adjtimex included. Windows: Synchronised while the time service
// disciplines the clock (GetSystemTimeAdjustment: adjustment not disabled), Unknown otherwise: a time
// service that sets the clock now and then leaves no sign that can be read without asking the service.
ClockSync systemClockSync();

// The monotonic clock in milliseconds from an arbitrary start: it never steps, whatever is done to the
// time of day.
qint64 systemMonotonicMs();
