// Linux: the readers are device files. Each is named with its owner, group and mode and whether this user
// may open it; a serial port with its FTDI latency timer from sysfs; then the user's groups and whether
// the package's udev rule is installed.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include "os/program_options.h"
#include "reader/transport/serial_d2xx.h"
#include "tools/doctor.h"

namespace {
QString userOf(uid_t uid) {
  const passwd* user = ::getpwuid(uid);
  return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupOf(gid_t gid) {
  const group* entry = ::getgrgid(gid);
  return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

// "owner root, group dialout, mode 0660", or the system's reason it cannot say.
QString ownership(const QString& node) {
  struct stat info {};
  if (::stat(node.toLocal8Bit().constData(), &info) != 0) return qt_error_string(errno);
  return Doctor::tr("owner %1, group %2, mode %3")
      .arg(userOf(info.st_uid), groupOf(info.st_gid))
      .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

QString mayOpen(const DeviceAccess& access, const QString& node) {
  const int error = access(node);
  if (error == 0) return Doctor::tr("this user may open it");
  if (error == EACCES || error == EPERM)
    return Doctor::tr("this user may NOT open it (%1)").arg(qt_error_string(error));
  if (error == ENOTTY) return Doctor::tr("not a serial port (%1)").arg(qt_error_string(error));
  return Doctor::tr("cannot be opened (%1)").arg(qt_error_string(error));
}

// ftdi_sio shows the latency timer of /dev/ttyUSBn as ttyUSBn/latency_timer.
QString latencyTimer(const DoctorSources& sources, const QString& node) {
  QFile file(sources.usbSerialSysfs + QLatin1Char('/') + QFileInfo(node).fileName() +
             QStringLiteral("/latency_timer"));
  if (!file.open(QIODevice::ReadOnly)) return Doctor::tr("latency timer not shown by the system");
  return Doctor::tr("latency timer %1 ms").arg(QString::fromLatin1(file.readAll()).trimmed());
}

QString nodeDetails(const DoctorSources& sources, const DeviceAccess& access, const QString& node,
                    bool serial) {
  QString line = node + QStringLiteral(": ") + ownership(node) + QStringLiteral("; ") + mayOpen(access, node);
  if (serial) line += QStringLiteral("; ") + latencyTimer(sources, node);
  return line;
}

// The groups this login has: a group added since counts only after logging in again.
QStringList loginGroups() {
  std::vector<gid_t> ids(std::max(::getgroups(0, nullptr), 0));
  ids.resize(std::max(::getgroups(int(ids.size()), ids.data()), 0));
  QStringList names{groupOf(::getegid())};
  for (const gid_t id : ids)
    if (!names.contains(groupOf(id))) names << groupOf(id);
  return names;
}
}  // namespace

DoctorSources systemDoctorSources(QString serialPort) {
  DoctorSources sources;
  sources.ftdiPorts = SerialD2xx::ftdiPortNames();
  sources.serialPort = std::move(serialPort);
  sources.terminal = SerialD2xx::terminalCheck;
  sources.udevRules = {QStringLiteral("/usr/lib/udev/rules.d/60-zyq-rumbel.rules"),
                       QStringLiteral("/etc/udev/rules.d/60-zyq-rumbel.rules")};
  sources.usbSerialSysfs = QStringLiteral("/sys/bus/usb-serial/devices");
  return sources;
}

int runDoctor(HidPort& hid, const DoctorSources& sources, QTextStream& out) {
  ReaderSighting found =
      sighting(hid, readerSerialPorts(sources.serialPort, [&sources] { return sources.ftdiPorts; }));
  QStringList serialNodes;
  for (const QString& port : sources.ftdiPorts + found.serialPorts) serialNodes << serialDeviceNode(port);
  // A serial port the user may open must also be a terminal: /dev/null opens, but the serial layer can
  // set nothing up on it and every exchange would fail.
  const DeviceAccess access = [&sources, serialNodes](const QString& node) {
    const int error = sources.access(node);
    return error == 0 && serialNodes.contains(node) && sources.terminal ? sources.terminal(node) : error;
  };
  const ReaderStatus status = readerStatus(found, access);
  printReaderStatus(status, out);

  out << '\n';
  printHidReaders(found, out, [&](const QString& path) { return nodeDetails(sources, access, path, false); });
  out << Doctor::tr("FTDI serial ports (USB vendor 0403):") << '\n';
  for (const QString& port : sources.ftdiPorts)
    out << "  " << nodeDetails(sources, access, serialDeviceNode(port), true) << '\n';
  if (sources.ftdiPorts.isEmpty()) out << "  " << Doctor::tr("none") << '\n';
  if (!sources.serialPort.isEmpty()) {
    out << Doctor::tr("Serial port given with --serial-port:") << '\n';
    out << "  " << nodeDetails(sources, access, serialDeviceNode(sources.serialPort), true) << '\n';
  }

  out << '\n'
      << Doctor::tr("User %1, groups of this login: %2")
             .arg(currentUserName(), loginGroups().join(QStringLiteral(", ")))
      << '\n';
  QString rule;
  for (const QString& path : sources.udevRules)
    if (QFileInfo::exists(path)) {
      rule = path;
      break;
    }
  if (rule.isEmpty())
    out << Doctor::tr("udev rule 60-zyq-rumbel.rules: not installed (looked in %1)")
               .arg(sources.udevRules.join(QStringLiteral(", ")))
        << '\n';
  else
    out << Doctor::tr("udev rule 60-zyq-rumbel.rules: installed as %1").arg(rule) << '\n';
  out.flush();
  return status.state == ReaderStatus::State::Usable ? ExitOk : ExitFailure;
}
