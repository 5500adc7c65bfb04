#pragma once
// The virtual FTDI reader as the virtual reader holds it: the D2XX calls the reader code reaches it by,
// and its line's and chip's timing. Two stand behind it: the reader in this process
// (in_process_ftdi_reader.h), on every system, and the reader on a pseudo-terminal opened by the real
// serial layer, on Linux. Which one a system runs by default is chosen by CMake
// (virtual_ftdi_reader_linux.cpp, virtual_ftdi_reader_windows.cpp).

#include <QString>
#include <chrono>
#include <memory>

#include "reader/transport/d2xx.h"
#include "sim/reader_responder.h"

class VirtualFtdiReader {
 public:
  virtual ~VirtualFtdiReader() = default;

  // Device index 0 is the reader; every call fails once it is unplugged.
  virtual D2xx& d2xx() = 0;
  // Paced, each byte takes its time on a line at `baudRate` 8N1 each way, and the chip holds each reply
  // until its latency timer runs out (or its event character comes); 0, the default, for no pacing. For
  // the benchmark.
  virtual void setPacing(int baudRate) = 0;
  // The line time of the bytes that went either way so far, paced.
  virtual std::chrono::nanoseconds pacedTime() const = 0;
  // The chip's latency timer now: the program's setting for the open port, or the chip's default.
  virtual std::chrono::milliseconds latencyTimer() = 0;
  // Makes the chip ignore the program's latency timer, or its event character, from the next setting on,
  // as a port or driver that cannot set them does.
  virtual void setLatencySettingIgnored(bool ignored) = 0;
  virtual void setEventCharIgnored(bool ignored) = 0;
};

// This system's virtual FTDI reader answered by `responder`: on Linux the one on a pseudo-terminal, which
// the real serial code opens; on Windows, which has no pseudo-terminals, the one in this process. nullptr
// with *error set when it cannot be made.
std::unique_ptr<VirtualFtdiReader> createSystemVirtualFtdiReader(ReaderResponder& responder, QString* error);
