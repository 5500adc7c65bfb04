#pragma once
// The serial driver's low-latency mode: on Linux the ASYNC_LOW_LATENCY flag of an open port, which an
// ordinary user may set; the FTDI driver then runs the chip's latency timer at 1 ms instead of 16 ms.

// Sets (or clears) the low-latency flag on the port open as file descriptor `fd`. True when the driver
// took it; false when the port refuses it (a pseudo-terminal, a driver without the flag, a system
// without it), and the port then works on as it was.
bool setSerialLowLatency(int fd, bool lowLatency);
