#pragma once
// The virtual FTDI reader in this process, as the virtual reader holds it: the reader behind the D2XX
// calls (InProcessFtdiD2xx), reached through the port that pulls it out on demand (VirtualFtdiPort). The
// virtual FTDI reader on Windows, and on Linux where asked for (the benchmark's event-character figure,
// tests).

#include "sim/in_process_ftdi_d2xx.h"
#include "sim/virtual_ftdi_port.h"
#include "sim/virtual_ftdi_reader.h"

class InProcessFtdiReader : public VirtualFtdiReader {
 public:
  explicit InProcessFtdiReader(ReaderResponder& responder,
                               InProcessFtdiD2xx::ReaderClock clock = InProcessFtdiD2xx::realClock())
      : reader_(responder, std::move(clock)), port_(reader_, responder, {}, {}) {}

  D2xx& d2xx() override { return port_; }
  void setPacing(int baudRate) override { reader_.setPacing(baudRate); }
  std::chrono::nanoseconds pacedTime() const override { return reader_.pacedTime(); }
  std::chrono::milliseconds latencyTimer() override { return reader_.latencyTimer(); }
  void setLatencySettingIgnored(bool ignored) override { reader_.setLatencySettingIgnored(ignored); }
  void setEventCharIgnored(bool ignored) override { reader_.setEventCharIgnored(ignored); }

 private:
  InProcessFtdiD2xx reader_;
  VirtualFtdiPort port_;  // after reader_, which it reaches
};
