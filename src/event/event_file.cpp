/*
 * Composes the parts of an event file as bytes and puts them on disk. The header and the field
 * lines are built without touching a file; writeEventFile then replaces the whole file or appends
 * to it, depending on the mode. A failed append leaves its reason in *error, so the pointer must
 * be valid.
 */
#include "event/event_file.h"

#include <QFile>
#include <QStringList>

#include "os/whole_file.h"

namespace {
constexpr char LineEnd[] = "\r\n";

QByteArray line(const QString& text) {
  return text.toUtf8() + LineEnd;
}

bool append(const QString& fileName, const QByteArray& bytes, QString* error) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    *error = file.errorString();
    return false;
  }
  // close() returns nothing, so an error met while closing shows only in error().
  file.close();
  if (file.error() != QFileDevice::NoError) {
    *error = file.errorString();
    return false;
  }
  return true;
}
}  // namespace

QString proposedEventFileName(QDate date) {
  return QStringLiteral("event-%1.zrb").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QByteArray eventFileHeader() {
  return QByteArray("!ZYQ Rumbel File 1.0") + LineEnd;
}

bool fitsFieldsLine(const QString& name) {
  return !name.contains(';') && !name.contains('\r') && !name.contains('\n');
}

// Standard A (ticked) and B with additional C (ticked) and D give "!&Fields;A;B;C;D" and
// "!&Checked;A;C;". C keeps its separator because only the last place in the list drops it, not
// the last ticked name.
QByteArray dataFormatLines(const QList<DataField>& standard, const QList<DataField>& additional) {
  QString fields = "!&Fields;";
  QString checked = "!&Checked;";
  for (const DataField& field : standard) {
    fields += field.name + ';';
    if (field.checked) checked += field.name + ';';
  }
  QStringList additionalNames;
  for (qsizetype i = 0; i < additional.size(); ++i) {
    additionalNames << additional[i].name;
    if (!additional[i].checked) continue;
    // The last additional field ends the line without a separator after it.
    checked += additional[i].name + (i + 1 < additional.size() ? ";" : "");
  }
  fields += additionalNames.join(';');
  return line(fields) + line(checked);
}

bool writeEventFile(const QString& fileName, FileWrite mode, const QByteArray& bytes, QString* error) {
  return mode == FileWrite::Create ? saveWholeFile(fileName, bytes, error) : append(fileName, bytes, error);
}
