#pragma once
// What the operating system says of its clock.

#include <QtGlobal>

// True while the kernel counts its clock synchronised to a time source (Linux: adjtimex without
// STA_UNSYNC). True where the system cannot tell.
bool systemClockSynchronised();

// The monotonic clock in milliseconds from an arbitrary start: it never steps, whatever is done to the
// time of day.
qint64 systemMonotonicMs();
