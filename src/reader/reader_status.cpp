/*
 * Chooses the one reader status to show from the devices listed and the errno that the access
 * callback gives for each device file. readerFound settles the state, preferring a usable reader,
 * then one that is present but locked, then none. The readerStatus overload taking a port gathers
 * a sighting and hands it to the other, which adds listing troubles to the wording after the state
 * is settled, so they never change it.
 */
#include "reader/reader_status.h"

#include <cerrno>
#include <optional>

#include "reader/reader_command.h"

namespace {
// A device file that is gone or is no device (ENOTTY: no terminal, for a serial port): the reader is not
// there, whatever the rights would be.
bool missing(int error) {
  // Any other non-zero errno, such as EACCES, counts as a reader that is present but locked.
  return error == ENOENT || error == ENODEV || error == ENXIO || error == ENOTDIR || error == ENOTTY;
}

ReaderStatus usable(const Phrase& reader) {
  return {ReaderStatus::State::Usable, reader.shown, reader, {}};
}

ReaderStatus notAllowed(const Phrase& reader, const Phrase& fix) {
  return {ReaderStatus::State::NotAllowed, reader.shown,
          phrase("ReaderStatus", "%1 found, but this user may not open it").arg(reader), fix};
}

ReaderStatus readerFound(const std::vector<HidDeviceInfo>& hidDevices, const QStringList& serialPorts,
                         const DeviceAccess& access) {
  const Phrase hidReader = phrase("ReaderStatus", "HID reader");
  // Kept back rather than returned at once, because a usable serial reader still wins: HID EACCES
  // with serial 0 gives the serial reader as usable.
  std::optional<ReaderStatus> locked;
  for (const HidDeviceInfo& device : hidDevices) {
    if (device.vendorId != HidReaderVendorId || device.productId != HidReaderProductId) continue;
    // A press tries only the first matching device, and the serial reader when it does not open.
    const int error = access(QString::fromStdString(device.path));
    if (error == 0) return usable(hidReader);
    if (!missing(error)) locked = notAllowed(hidReader, hidAccessFix());
    break;
  }
  if (!serialPorts.isEmpty()) {
    const QString node = serialDeviceNode(serialPorts.first());
    const Phrase serialReader = phrase("ReaderStatus", "serial reader %1").arg(node);
    const int error = access(node);
    if (error == 0) return usable(serialReader);
    // A locked HID reader keeps its place, so when both give EACCES the operator sees the HID fix.
    if (!locked && !missing(error)) locked = notAllowed(serialReader, serialAccessFix());
  }
  if (locked) return *locked;
  return {ReaderStatus::State::NoReader,
          {},
          phrase("ReaderStatus", "No reader found"),
          phrase("ReaderStatus", "plug the reader in (a HID reader 2047:0301 or an FTDI USB-serial reader)")};
}
}  // namespace

// Leaves ftdiUnavailable at its default; a caller that knows the driver's trouble fills it in
// before asking for the status.
ReaderSighting sighting(HidPort& hid, const QStringList& serialPorts) {
  ReaderSighting found;
  found.hidDevices = hid.enumerate();
  found.hidListError = hid.enumerateError();
  found.serialPorts = serialPorts;
  return found;
}

ReaderStatus readerStatus(HidPort& hid, const QStringList& serialPorts, const DeviceAccess& access) {
  return readerStatus(sighting(hid, serialPorts), access);
}

ReaderStatus readerStatus(const ReaderSighting& found, const DeviceAccess& access) {
  ReaderStatus status = readerFound(found.hidDevices, found.serialPorts, access);
  // The FTDI driver's trouble comes in the language shown only.
  const FtdiUnavailable& ftdi = found.ftdiUnavailable;
  // A locked reader keeps its own text and fix, without the driver's reason.
  if (status.state == ReaderStatus::State::NoReader && !ftdi.reason.isEmpty()) {
    status.text = phrase("ReaderStatus", "%1: %2").arg(status.text, verbatim(ftdi.reason));
    status.fix = phrase("ReaderStatus", "%1; for an FTDI reader, %2").arg(status.fix, verbatim(ftdi.fix));
  }
  // Applies in every state, even beside a usable serial reader, and comes last so that it follows
  // any FTDI reason.
  if (!found.hidListError.empty())
    status.text = phrase("ReaderStatus", "%1; HID readers cannot be listed: %2")
                      .arg(status.text, verbatim(QString::fromStdString(found.hidListError)));
  return status;
}

ReaderStatus virtualReaderStatus() {
  const Phrase reader = phrase("ReaderStatus", "virtual reader");
  return {ReaderStatus::State::Virtual, reader.shown, reader, {}};
}

Phrase ReaderStatus::withFix() const {
  return fix.isEmpty() ? text : text + verbatim(QStringLiteral(" \u2014 ")) + fix;
}
