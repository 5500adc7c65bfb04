// Windows: no device files and no rights on them. The HID readers as hidapi lists them (or why it cannot),
// FTDI's D2XX driver in the system folder and the devices it lists, and the port --serial-port names.

#include <QCoreApplication>
#include <cerrno>

#include "os/program_options.h"
#include "reader/transport/ftdi_dll_d2xx.h"
#include "tools/doctor.h"

DoctorSources systemDoctorSources(QString serialPort) {
  DoctorSources sources;
  FtdiDllD2xx driver;
  sources.ftdiDriver = driver.driverPath();
  if (sources.ftdiDriver.isEmpty())
    sources.ftdiUnavailable = {driver.driverProblem(), FtdiDllD2xx::driverFix()};
  for (int index = 0; index < int(driver.deviceCount()); ++index)
    sources.ftdiPorts << FtdiDllD2xx::deviceName(index);
  sources.serialPort = std::move(serialPort);
  return sources;
}

int runDoctor(HidPort& hid, const DoctorSources& sources, QTextStream& out) {
  ReaderSighting found =
      sighting(hid, readerSerialPorts(sources.serialPort, [&sources] { return sources.ftdiPorts; }));
  // A port named is opened with the serial calls: FTDI's driver plays no part then.
  if (sources.serialPort.isEmpty()) found.ftdiUnavailable = sources.ftdiUnavailable;
  const ReaderStatus status = readerStatus(found, sources.access);
  printReaderStatus(status, out);

  out << '\n';
  printHidReaders(found, out, [](const QString& path) { return path; });
  out << Doctor::tr("FTDI's D2XX driver (ftd2xx.dll in the system folder):") << '\n';
  if (sources.ftdiDriver.isEmpty())
    out << "  " << Doctor::tr("none: %1; %2").arg(sources.ftdiUnavailable.reason, sources.ftdiUnavailable.fix)
        << '\n';
  else
    out << "  " << sources.ftdiDriver << '\n';
  out << Doctor::tr("FTDI devices (D2XX): %1").arg(sources.ftdiPorts.size()) << '\n';
  for (const QString& device : sources.ftdiPorts) out << "  " << device << '\n';
  if (!sources.serialPort.isEmpty()) {
    out << Doctor::tr("Serial port given with --serial-port:") << '\n';
    const int error = sources.access(sources.serialPort);
    out << "  " << sources.serialPort << ": "
        << (error == 0 ? Doctor::tr("there") : Doctor::tr("not there (%1)").arg(qt_error_string(error)))
        << '\n';
  }
  out.flush();
  return status.state == ReaderStatus::State::Usable ? ExitOk : ExitFailure;
}
