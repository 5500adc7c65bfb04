#include "os/windows_file_names.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const QString ForbiddenCharacters = QStringLiteral("<>:\"/\\|?*");
const QStringList Devices = {"CON", "PRN", "AUX", "NUL"};
const QStringList NumberedDevices = {"COM", "LPT"};
// Windows counts the superscript digits one to three as digits of a port's name too.
const QString PortDigits = QStringLiteral("123456789\u00B9\u00B2\u00B3");

// The translation context of the refusals.
struct WindowsFileNames {
  Q_DECLARE_TR_FUNCTIONS(WindowsFileNames)
};

// The device `name` stands for, upper case, or an empty string. Windows reads a device's name from the
// part before the first dot, trailing spaces left out.
QString deviceOf(const QString& name) {
  QString stem = name.section(u'.', 0, 0);
  while (stem.endsWith(u' ')) stem.chop(1);
  stem = stem.toUpper();
  if (Devices.contains(stem)) return stem;
  if (stem.size() == 4 && NumberedDevices.contains(stem.left(3)) && PortDigits.contains(stem[3])) return stem;
  return {};
}
}  // namespace

QString windowsFileNameRefusal(const QString& name) {
  for (const QChar c : name) {
    if (c.unicode() < 0x20) return WindowsFileNames::tr("Windows does not take control characters in a name");
    if (ForbiddenCharacters.contains(c))
      return WindowsFileNames::tr("Windows does not take the character %1 in a name").arg(c);
  }
  if (name.endsWith(u'.')) return WindowsFileNames::tr("Windows does not take a name that ends in a dot");
  if (name.endsWith(u' ')) return WindowsFileNames::tr("Windows does not take a name that ends in a space");
  if (const QString device = deviceOf(name); !device.isEmpty())
    return WindowsFileNames::tr("Windows keeps the name %1 for a device").arg(device);
  return {};
}
