#include "reader/reader_status.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <optional>

#include "reader/reader_command.h"

namespace {
// A device file that is gone or is no device (ENOTTY: no terminal, for a serial port): the reader is not
// there, whatever the rights would be.
bool missing(int error) {
  return error == ENOENT || error == ENODEV || error == ENXIO || error == ENOTDIR || error == ENOTTY;
}

ReaderStatus usable(const QString& reader) {
  return {ReaderStatus::State::Usable, reader, reader, {}};
}

ReaderStatus notAllowed(const QString& reader, const QString& fix) {
  return {ReaderStatus::State::NotAllowed, reader,
          QCoreApplication::translate("ReaderStatus", "%1 found, but this user may not open it").arg(reader),
          fix};
}
}  // namespace

int deviceAccess(const QString& node) {
  return ::access(node.toLocal8Bit().constData(), R_OK | W_OK) == 0 ? 0 : errno;
}

QString serialDeviceNode(const QString& port) {
  return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
}

QStringList readerSerialPorts(const QString& namedPort, const std::function<QStringList()>& ftdiPorts) {
  return namedPort.isEmpty() ? ftdiPorts() : QStringList{namedPort};
}

QString currentUserName() {
  const passwd* user = ::getpwuid(::geteuid());
  return user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("$USER");
}

ReaderStatus readerStatus(HidPort& hid, const QStringList& serialPorts, const DeviceAccess& access) {
  return readerStatus(hid.enumerate(), serialPorts, access);
}

ReaderStatus readerStatus(const std::vector<HidDeviceInfo>& hidDevices, const QStringList& serialPorts,
                          const DeviceAccess& access) {
  const QString hidReader = QCoreApplication::translate("ReaderStatus", "HID reader");
  std::optional<ReaderStatus> locked;
  for (const HidDeviceInfo& device : hidDevices) {
    if (device.vendorId != HidReaderVendorId || device.productId != HidReaderProductId) continue;
    // A press tries only the first matching device, and the serial reader when it does not open.
    const int error = access(QString::fromStdString(device.path));
    if (error == 0) return usable(hidReader);
    if (!missing(error))
      locked = notAllowed(hidReader, QCoreApplication::translate(
                                         "ReaderStatus",
                                         "install the package's udev rule 60-zyq-rumbel.rules and plug the "
                                         "reader in again (a kiosk user: sudo adduser %1 plugdev)")
                                         .arg(currentUserName()));
    break;
  }
  if (!serialPorts.isEmpty()) {
    const QString node = serialDeviceNode(serialPorts.first());
    const QString serialReader = QCoreApplication::translate("ReaderStatus", "serial reader %1").arg(node);
    const int error = access(node);
    if (error == 0) return usable(serialReader);
    if (!locked && !missing(error))
      locked = notAllowed(
          serialReader,
          QCoreApplication::translate("ReaderStatus", "sudo adduser %1 dialout, then log out and in again")
              .arg(currentUserName()));
  }
  if (locked) return *locked;
  return {ReaderStatus::State::NoReader,
          {},
          QCoreApplication::translate("ReaderStatus", "No reader found"),
          QCoreApplication::translate(
              "ReaderStatus", "plug the reader in (a HID reader 2047:0301 or an FTDI USB-serial reader)")};
}

ReaderStatus virtualReaderStatus() {
  const QString reader = QCoreApplication::translate("ReaderStatus", "virtual reader");
  return {ReaderStatus::State::Virtual, reader, reader, {}};
}
