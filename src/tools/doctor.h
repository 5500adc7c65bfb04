#pragma once
// `zyq-rumbel-card doctor`: the reader status line and the details behind it that a technician needs,
// found without opening a device.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "reader/transport/serial_d2xx.h"
#include "reader/transport/hid_port.h"
#include "reader/reader_status.h"

struct DoctorSources {
  QStringList ftdiPorts;  // every FTDI serial port, in port-name order
  QString serialPort;     // the port --serial-port names; empty when none
  DeviceAccess access = deviceAccess;
  // Whether a serial port's device file is a terminal the serial layer can set up (0, or the errno).
  DeviceAccess terminal = SerialD2xx::terminalCheck;
  QStringList udevRules;   // where the package's udev rule may be installed
  QString usbSerialSysfs;  // the folder of the USB serial ports in sysfs, which shows their latency timer
};

// This computer's: the FTDI ports as the serial layer finds them, the rule in /usr/lib/udev/rules.d or
// /etc/udev/rules.d, sysfs under /sys.
DoctorSources systemDoctorSources(QString serialPort);

// Prints the status and the details to `out`; ExitOk when a reader is usable, ExitFailure otherwise.
int runDoctor(HidPort& hid, const DoctorSources& sources, QTextStream& out);
// The virtual reader stands in: says so and returns ExitOk.
int runVirtualDoctor(QTextStream& out);
