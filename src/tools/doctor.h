#pragma once
// `zyq-rumbel-card doctor`: the reader status line and the details behind it that a technician needs,
// found without sending anything to a device. What it looks at is each system's own (doctor_linux.cpp:
// device files, their owners and modes, the user's groups, the udev rule, the latency timer in sysfs;
// doctor_windows.cpp: FTDI's driver and its devices), chosen by CMake.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

#include "reader/reader_status.h"
#include "reader/transport/hid_port.h"
#include "reader/transport/system_ftdi.h"

struct DoctorSources {
  QStringList ftdiPorts;  // every FTDI serial port (Linux) or FTDI device (Windows), in device-index order
  QString serialPort;     // the port --serial-port names; empty when none
  DeviceAccess access = deviceAccess;
  // Linux: whether a serial port's device file is a terminal the serial layer can set up (0, or the errno).
  DeviceAccess terminal;
  QStringList udevRules;  // Linux: where the package's udev rule may be installed
  QString
      usbSerialSysfs;  // Linux: the folder of the USB serial ports in sysfs, which shows their latency timer
  QString ftdiDriver;  // Windows: where FTDI's D2XX driver was loaded from; empty when it was not
  FtdiUnavailable ftdiUnavailable;  // Windows: why FTDI's driver cannot be used, and the fix
};

// This computer's. Linux: the FTDI ports as the serial layer finds them, the rule in
// /usr/lib/udev/rules.d or /etc/udev/rules.d, sysfs under /sys. Windows: FTDI's driver in the system
// folder and the devices it lists.
DoctorSources systemDoctorSources(QString serialPort);

// Prints the status and the details to `out`; ExitOk when a reader is usable, ExitFailure otherwise.
int runDoctor(HidPort& hid, const DoctorSources& sources, QTextStream& out);
// The virtual reader stands in: says so and returns ExitOk.
int runVirtualDoctor(QTextStream& out);

// Shared by the systems' doctors.
struct Doctor {
  Q_DECLARE_TR_FUNCTIONS(Doctor)
};
// "Reader: ..." and, when there is one, "Fix: ...".
void printReaderStatus(const ReaderStatus& status, QTextStream& out);
// "HID readers (2047:0301):", then the line `details` gives for each device 2047:0301 found, or "none",
// or why the HID devices cannot be listed.
void printHidReaders(const ReaderSighting& found, QTextStream& out,
                     const std::function<QString(const QString& path)>& details);
