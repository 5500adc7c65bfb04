// Windows: no access rights on devices that a user could lack, so a serial port is only looked for; the
// HID reader's and the FTDI driver's failures are the system's reasons, given when a press opens them.

#include <windows.h>

#include <QRegularExpression>
#include <array>
#include <cerrno>
#include <optional>

#include "reader/reader_status.h"

namespace {
// "COM3" or "\\.\NAME": a name the system keeps among its DOS devices, as --serial-port gives it.
std::optional<QString> dosDeviceName(const QString& node) {
  static const QRegularExpression comPort(QStringLiteral("^COM[0-9]+$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QString prefix = QStringLiteral("\\\\.\\");
  if (node.startsWith(prefix)) return node.mid(prefix.size());
  if (comPort.match(node).hasMatch()) return node;
  return std::nullopt;
}
}  // namespace

int deviceAccess(const QString& node) {
  const std::optional<QString> name = dosDeviceName(node);
  if (!name) return 0;
  std::array<wchar_t, 1024> target{};
  if (QueryDosDeviceW(reinterpret_cast<const wchar_t*>(name->utf16()), target.data(), DWORD(target.size())) !=
      0)
    return 0;
  return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : ENOENT;
}

QString serialDeviceNode(const QString& port) {
  return port;
}

QString currentUserName() {
  std::array<wchar_t, 257> name{};
  DWORD length = DWORD(name.size());
  if (!GetUserNameW(name.data(), &length) || length == 0) return QStringLiteral("%USERNAME%");
  return QString::fromWCharArray(name.data(), int(length - 1));
}

Phrase hidAccessFix() {
  return phrase("ReaderStatus", "ask this computer's administrator for access to the reader");
}

Phrase serialAccessFix() {
  return hidAccessFix();
}
