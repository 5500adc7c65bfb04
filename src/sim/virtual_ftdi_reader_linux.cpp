// Linux: the virtual FTDI reader serves a pseudo-terminal that the real serial layer opens as device index
// 0, so that the production serial code runs against it.

#include "reader/transport/serial_d2xx.h"
#include "sim/pty_ftdi_reader.h"
#include "sim/virtual_ftdi_port.h"
#include "sim/virtual_ftdi_reader.h"

namespace {
class PtyVirtualFtdiReader : public VirtualFtdiReader {
 public:
  PtyVirtualFtdiReader(ReaderResponder& responder, std::unique_ptr<PtyFtdiReader> pty)
      : pty_(std::move(pty)),
        serial_([pty = pty_.get()] { return QStringList{pty->devicePath()}; }),
        port_(
            serial_, responder, [pty = pty_.get()] { pty->connectionClosed(); },
            [pty = pty_.get()](std::chrono::milliseconds timer) { pty->setLatencyTimer(timer); }) {}

  D2xx& d2xx() override { return port_; }
  void setPacing(int baudRate) override { pty_->setPacing(baudRate); }
  std::chrono::nanoseconds pacedTime() const override { return pty_->pacedTime(); }
  std::chrono::milliseconds latencyTimer() override { return pty_->latencyTimer(); }
  void setLatencySettingIgnored(bool ignored) override { pty_->setLatencySettingIgnored(ignored); }
  // The serial layer never sets an event character (Linux's FTDI driver cannot): nothing to ignore.
  void setEventCharIgnored(bool) override {}

 private:
  std::unique_ptr<PtyFtdiReader> pty_;
  SerialD2xx serial_;  // after pty_: its ports close before the terminal goes
  VirtualFtdiPort port_;
};
}  // namespace

std::unique_ptr<VirtualFtdiReader> createSystemVirtualFtdiReader(ReaderResponder& responder, QString* error) {
  std::unique_ptr<PtyFtdiReader> pty = PtyFtdiReader::create(responder, error);
  if (!pty) return nullptr;
  return std::make_unique<PtyVirtualFtdiReader>(responder, std::move(pty));
}
