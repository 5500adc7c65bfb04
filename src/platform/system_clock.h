#pragma once
// What the operating system says of its clock.

// True while the kernel counts its clock synchronised to a time source (Linux: adjtimex without
// STA_UNSYNC). True where the system cannot tell.
bool systemClockSynchronised();
