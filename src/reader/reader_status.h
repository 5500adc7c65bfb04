#pragma once
// The reader status line: the reader a press would use, or why there is none and the fix, found without
// opening a device: from the HID enumeration, the serial ports and the device files' access rights.

#include <QString>
#include <QStringList>
#include <functional>

#include "reader/transport/hid_port.h"

// 0 when this user may read and write the device file `node`; otherwise the errno access(2) gives for it
// (ENOENT when there is no such file, EACCES when this user may not open it).
using DeviceAccess = std::function<int(const QString& node)>;
int deviceAccess(const QString& node);

// The device file the serial layer opens for a port name: "ttyUSB0" is /dev/ttyUSB0; a path stays as it is.
QString serialDeviceNode(const QString& port);

// The serial ports a press tries, first to last: the port the operator named, or else the FTDI ports found.
QStringList readerSerialPorts(const QString& namedPort, const std::function<QStringList()>& ftdiPorts);

// The name this user logs in with, for the fix's command line.
QString currentUserName();

// Its texts are in the language shown: the doctor prints them and the status line shows them.
struct ReaderStatus {
  enum class State { Usable, NotAllowed, NoReader, Virtual };
  State state = State::NoReader;
  QString reader;  // "HID reader", "serial reader /dev/ttyUSB0", "virtual reader"; empty when none
  QString text;    // one line for the operator
  QString fix;     // what to do; empty when the reader is usable

  // A press can reach a reader.
  bool usable() const { return state == State::Usable || state == State::Virtual; }
  bool operator==(const ReaderStatus&) const = default;
};

// The real readers as a press would find them: the first HID device 2047:0301 of `hid`'s enumeration,
// otherwise serialPorts[0] (the port FTDI device index 0 opens). A reader whose device file this user may
// not open is named with its fix; a device file that is gone counts as no reader.
ReaderStatus readerStatus(HidPort& hid, const QStringList& serialPorts,
                          const DeviceAccess& access = deviceAccess);
// The same from the HID devices present, as `hid`'s enumeration lists them.
ReaderStatus readerStatus(const std::vector<HidDeviceInfo>& hidDevices, const QStringList& serialPorts,
                          const DeviceAccess& access = deviceAccess);

// The virtual reader stands in: a press always reaches it.
ReaderStatus virtualReaderStatus();
