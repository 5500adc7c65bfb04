#include "tools/doctor.h"

#include "os/program_options.h"
#include "reader/reader_command.h"

void printReaderStatus(const ReaderStatus& status, QTextStream& out) {
  out << Doctor::tr("Reader: %1").arg(status.text.shown) << '\n';
  if (!status.fix.isEmpty()) out << Doctor::tr("Fix: %1").arg(status.fix.shown) << '\n';
}

void printHidReaders(const ReaderSighting& found, QTextStream& out,
                     const std::function<QString(const QString& path)>& details) {
  // Padded to four digits: product 0x0301 would otherwise print as 301.
  const QString hidId = QString::number(HidReaderVendorId, 16).rightJustified(4, QLatin1Char('0')) + ':' +
                        QString::number(HidReaderProductId, 16).rightJustified(4, QLatin1Char('0'));
  out << Doctor::tr("HID readers (%1):").arg(hidId) << '\n';
  // Returns before the loop, so that a failed listing is not also reported as "none".
  if (!found.hidListError.empty()) {
    out << "  " << Doctor::tr("cannot be listed: %1").arg(QString::fromStdString(found.hidListError)) << '\n';
    return;
  }
  bool any = false;
  for (const HidDeviceInfo& device : found.hidDevices) {
    if (device.vendorId != HidReaderVendorId || device.productId != HidReaderProductId) continue;
    out << "  " << details(QString::fromStdString(device.path)) << '\n';
    any = true;
  }
  if (!any) out << "  " << Doctor::tr("none") << '\n';
}

int runVirtualDoctor(QTextStream& out) {
  printReaderStatus(virtualReaderStatus(), out);
  out.flush();
  // The exit code is fixed: it does not depend on the state virtualReaderStatus gives.
  return ExitOk;
}
