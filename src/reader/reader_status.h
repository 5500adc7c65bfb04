#pragma once
// The reader status line: the reader a press would use, or why there is none and the fix, found without
// opening a device: from the HID enumeration, the serial ports and the device files' access rights. What
// differs between systems (access rights, device names, the user, the fixes) is in reader_status_linux.cpp
// and reader_status_windows.cpp, chosen by CMake.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "os/phrase.h"
#include "reader/transport/hid_port.h"
#include "reader/transport/system_ftdi.h"

// 0 when this user may read and write the device `node`; otherwise the errno that says why not (ENOENT
// when there is no such device, EACCES when this user may not open it). Linux: access(2) on the device
// file. Windows keeps no rights on a device that this user could lack: a serial port (COMn, \\.\NAME) is
// looked for (QueryDosDevice), and every other device the system listed is there to be opened.
using DeviceAccess = std::function<int(const QString& node)>;
int deviceAccess(const QString& node);

// The device the serial layer opens for a port name: on Linux "ttyUSB0" is /dev/ttyUSB0 and a path stays
// as it is; on Windows the name is the device ("COM3", "FTDI device 0").
QString serialDeviceNode(const QString& port);

// The name this user logs in with, for the fix's command line.
QString currentUserName();

// The fix for a HID reader, and for a serial reader, that this user may not open.
Phrase hidAccessFix();
Phrase serialAccessFix();

// The doctor prints its texts and the status line shows them; a press that found no reader records them
// in the journal.
struct ReaderStatus {
  enum class State { Usable, NotAllowed, NoReader, Virtual };
  State state = State::NoReader;
  QString reader;  // "HID reader", "serial reader /dev/ttyUSB0", "virtual reader"; empty when none
  Phrase text;     // one line for the operator
  Phrase fix;      // what to do; empty when the reader is usable

  // A press can reach a reader.
  bool usable() const { return state == State::Usable || state == State::Virtual; }
  // The text followed by the fix, when there is one: "No reader found — plug the reader in (…)".
  Phrase withFix() const;
  bool operator==(const ReaderStatus&) const = default;
};

// What a look for the real readers found, without opening one.
struct ReaderSighting {
  std::vector<HidDeviceInfo> hidDevices;  // as the HID enumeration lists them
  std::string hidListError;               // why the HID devices could not be listed; empty when they were
  QStringList serialPorts;                // the ports FTDI device indices 0, 1, ... open
  FtdiUnavailable ftdiUnavailable;        // why no FTDI device could be looked for
};

// What `hid`'s enumeration lists (or why it cannot), with the serial ports FTDI device indices 0, 1, ...
// open.
ReaderSighting sighting(HidPort& hid, const QStringList& serialPorts);

// The real readers as a press would find them: the first HID device 2047:0301 of `hid`'s enumeration,
// otherwise serialPorts[0] (the port FTDI device index 0 opens). A reader whose device file this user may
// not open is named with its fix; a device file that is gone counts as no reader.
ReaderStatus readerStatus(HidPort& hid, const QStringList& serialPorts,
                          const DeviceAccess& access = deviceAccess);
// The same from what a look found. HID devices that could not be listed are named in the text ("HID
// readers cannot be listed: REASON") whatever else is found; with no reader found, so is the reason no FTDI
// device could be looked for, its fix added to the fix.
ReaderStatus readerStatus(const ReaderSighting& found, const DeviceAccess& access = deviceAccess);

// The virtual reader stands in: a press always reaches it.
ReaderStatus virtualReaderStatus();
