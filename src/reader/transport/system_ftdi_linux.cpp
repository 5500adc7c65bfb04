// Linux: the FTDI reader is a serial port of the kernel's FTDI driver, opened with Qt SerialPort; the port
// named with --serial-port stands in for the FTDI ports.

#include "reader/transport/serial_d2xx.h"
#include "reader/transport/system_ftdi.h"

namespace {
class LinuxFtdi : public SystemFtdi {
 public:
  explicit LinuxFtdi(QString serialPort)
      : serialPort_(std::move(serialPort)),
        serial_([port = serialPort_] { return readerSerialPorts(port, SerialD2xx::ftdiPortNames); }) {}

  D2xx& d2xx() override { return serial_; }
  QStringList ports() override { return readerSerialPorts(serialPort_, SerialD2xx::ftdiPortNames); }
  // The serial ports are always there to be listed.
  FtdiUnavailable unavailable() override { return {}; }
  QString lastOpenedPort() const override { return serial_.lastOpenedPort(); }

 private:
  const QString serialPort_;
  SerialD2xx serial_;
};
}  // namespace

std::unique_ptr<SystemFtdi> makeSystemFtdi(const QString& serialPort) {
  return std::make_unique<LinuxFtdi>(serialPort);
}
