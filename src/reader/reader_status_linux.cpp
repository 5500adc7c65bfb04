// Linux: device files with access rights, the user's login name, and the fixes through the package's
// udev rule and the dialout group.

#include <pwd.h>
#include <unistd.h>

#include <cerrno>

#include "reader/reader_status.h"

int deviceAccess(const QString& node) {
  return ::access(node.toLocal8Bit().constData(), R_OK | W_OK) == 0 ? 0 : errno;
}

QString serialDeviceNode(const QString& port) {
  return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
}

QString currentUserName() {
  const passwd* user = ::getpwuid(::geteuid());
  return user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("$USER");
}

Phrase hidAccessFix() {
  return phrase("ReaderStatus",
                "install the package's udev rule 60-zyq-rumbel.rules and plug the "
                "reader in again (a kiosk user: sudo adduser %1 plugdev)")
      .arg(currentUserName());
}

Phrase serialAccessFix() {
  return phrase("ReaderStatus", "sudo adduser %1 dialout, then log out and in again").arg(currentUserName());
}
