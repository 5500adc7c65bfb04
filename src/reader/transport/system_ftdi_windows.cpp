// Windows: the FTDI reader through FTDI's own driver (ftd2xx.dll), device index n being its device n; the
// port named with --serial-port through the Windows serial calls instead.

#include "reader/transport/com_port_d2xx.h"
#include "reader/transport/ftdi_dll_d2xx.h"
#include "reader/transport/system_ftdi.h"

namespace {
class WindowsFtdi : public SystemFtdi {
 public:
  explicit WindowsFtdi(const QString& serialPort) : serialPort_(serialPort) {
    if (serialPort.isEmpty())
      driver_ = std::make_unique<FtdiDllD2xx>();
    else
      port_ = std::make_unique<ComPortD2xx>(serialPort);
  }

  D2xx& d2xx() override { return driver_ ? static_cast<D2xx&>(*driver_) : *port_; }
  QStringList ports() override {
    return readerSerialPorts(serialPort_, [this] {
      QStringList devices;
      for (int index = 0; index < int(driver_->deviceCount()); ++index)
        devices << FtdiDllD2xx::deviceName(index);
      return devices;
    });
  }
  FtdiUnavailable unavailable() override {
    if (!driver_) return {};
    const QString problem = driver_->driverProblem();
    return problem.isEmpty() ? FtdiUnavailable{} : FtdiUnavailable{problem, FtdiDllD2xx::driverFix()};
  }
  QString lastOpenedPort() const override {
    return driver_ ? driver_->lastOpenedPort() : port_->lastOpenedPort();
  }

 private:
  const QString serialPort_;
  std::unique_ptr<FtdiDllD2xx> driver_;  // without a port named
  std::unique_ptr<ComPortD2xx> port_;    // with one
};
}  // namespace

std::unique_ptr<SystemFtdi> makeSystemFtdi(const QString& serialPort) {
  return std::make_unique<WindowsFtdi>(serialPort);
}
