#pragma once
// The real FTDI reader's D2XX layer on this system, made in one place for both programs, and what a look
// for the reader finds there without opening one. Each system's own is in its file, chosen by CMake:
// system_ftdi_linux.cpp (Qt SerialPort on the kernel's FTDI serial ports, or on the port named) and
// system_ftdi_windows.cpp (FTDI's ftd2xx.dll, or the Windows serial calls on the port named).

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "reader/transport/d2xx.h"

// Why no FTDI device can be looked for on this system (FTDI's driver is not installed), and the fix.
struct FtdiUnavailable {
  QString reason;  // empty when the devices can be looked for
  QString fix;
};

class SystemFtdi {
 public:
  virtual ~SystemFtdi() = default;
  // The layer a press opens: its device index 0 is the port named, or else the first FTDI device.
  virtual D2xx& d2xx() = 0;
  // The ports device indices 0, 1, ... open, first to last, found without opening one: the port named
  // alone, or else the FTDI devices there are. May run on another thread than the layer's calls.
  virtual QStringList ports() = 0;
  // Why no FTDI device can be looked for; empty when one can (always with a port named). May run on another
  // thread than the layer's calls.
  virtual FtdiUnavailable unavailable() = 0;
  // The port the last FT_Open that succeeded opened, as ports() names it ("ttyUSB0", "COM3", "FTDI
  // device 0"); empty before one has.
  virtual QString lastOpenedPort() const = 0;
};

// serialPort: the port --serial-port names ("/dev/ttyUSB1", "COM3"), which is then device index 0; empty
// for the system's FTDI devices.
std::unique_ptr<SystemFtdi> makeSystemFtdi(const QString& serialPort);

// The serial ports a press tries, first to last: the port the operator named, or else the FTDI ports found.
QStringList readerSerialPorts(const QString& namedPort, const std::function<QStringList()>& ftdiPorts);
