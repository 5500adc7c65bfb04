#include "reader/transport/serial_latency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

bool setSerialLowLatency(int fd, bool lowLatency) {
  serial_struct settings{};
  if (::ioctl(fd, TIOCGSERIAL, &settings) != 0) return false;
  if (lowLatency)
    settings.flags |= ASYNC_LOW_LATENCY;
  else
    settings.flags &= ~ASYNC_LOW_LATENCY;
  // Set even when the flag is already as asked: the FTDI driver writes the timer to the chip again.
  return ::ioctl(fd, TIOCSSERIAL, &settings) == 0;
}
