/*
 * Turns a JournalEntry into one CSV line and back, and builds and recognises the names of day
 * files. journalLine lays twelve texts out in the header's column order and parseJournalLine picks
 * them up by position, so both must change together with JournalHeader and FieldCount. Quoting is
 * left to csvRecord and csvFields. Only isJournalDayFile consults the file system, to resolve
 * folders.
 */
#include "journal/journal_entry.h"

#include <QDir>
#include <QFileInfo>

#include "journal/csv_records.h"

namespace {
constexpr int FieldCount = 12;
const QString Yes = QStringLiteral("yes");
const QString No = QStringLiteral("no");
const QString Unknown = QStringLiteral("unknown");

QString clockSyncText(ClockSync sync) {
  switch (sync) {
    case ClockSync::Synchronised:
      return Yes;
    case ClockSync::Unsynchronised:
      return No;
    case ClockSync::Unknown:
      return Unknown;
  }
  // Reached only by a value that no case names.
  return No;
}

// Any other word reads as "no".
ClockSync clockSyncOf(const QString& text) {
  if (text == Yes) return ClockSync::Synchronised;
  return text == Unknown ? ClockSync::Unknown : ClockSync::Unsynchronised;
}

// 2026-12-16T10:00:04.123+01:00: Qt's ISO text leaves the offset out for local time and writes Z for a
// zero offset, so the offset is put on here.
QString timeText(const QDateTime& time) {
  const QDateTime local = time.toLocalTime();
  // The sign comes from the signed minutes, the digits from their absolute value. At UTC-03:30,
  // -12600 s gives -210, then 210 / 60 = 3 and 210 % 60 = 30: "-03:30".
  const int offsetMinutes = local.offsetFromUtc() / 60;
  const int absMinutes = std::abs(offsetMinutes);
  return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) +
         QStringLiteral("%1%2:%3")
             .arg(offsetMinutes < 0 ? QStringLiteral("-") : QStringLiteral("+"))
             .arg(absMinutes / 60, 2, 10, QChar(u'0'))
             .arg(absMinutes % 60, 2, 10, QChar(u'0'));
}

// A record is always one line: a CR or LF inside a field becomes a space.
QString oneLine(QString field) {
  return field.replace(u'\r', u' ').replace(u'\n', u' ');
}

// The folder with its symbolic links and ".." resolved, as far as it exists.
QString resolvedFolder(const QString& folder) {
  const QString canonical = QDir(folder).canonicalPath();
  // canonicalPath() is empty for a folder that does not exist; its absolute path is then cleaned
  // as text alone.
  return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}
}  // namespace

QString journalLine(const JournalEntry& entry) {
  QStringList fields = {timeText(entry.time),
                        clockSyncText(entry.clockSynchronised),
                        entry.reader,
                        entry.operation,
                        entry.unit,
                        entry.cardTime,
                        QString::number(entry.cellsPlanned),
                        QString::number(entry.cellsVerified),
                        entry.result,
                        entry.reason,
                        entry.entryCount,
                        entry.entries};
  for (QString& field : fields) field = oneLine(field);
  return csvRecord(fields);
}

std::optional<JournalEntry> parseJournalLine(const QString& line) {
  const std::optional<QStringList> fields = csvFields(line);
  if (!fields || fields->size() != FieldCount) return std::nullopt;
  const QDateTime time = QDateTime::fromString(fields->at(0), Qt::ISODateWithMs);
  // The header line has twelve fields too and gets this far; its first field, "time", is no date,
  // which turns it away.
  if (!time.isValid()) return std::nullopt;
  JournalEntry entry;
  // The same instant in this computer's zone: 10:00+01:00 becomes 09:00 where local time is UTC.
  entry.time = time.toLocalTime();
  entry.clockSynchronised = clockSyncOf(fields->at(1));
  entry.reader = fields->at(2);
  entry.operation = fields->at(3);
  entry.unit = fields->at(4);
  entry.cardTime = fields->at(5);
  // A count that is not a number reads as 0 and does not reject the line.
  entry.cellsPlanned = fields->at(6).toInt();
  entry.cellsVerified = fields->at(7).toInt();
  entry.result = fields->at(8);
  entry.reason = fields->at(9);
  entry.entryCount = fields->at(10);
  entry.entries = fields->at(11);
  return entry;
}

QString journalFileName(QDate day) {
  return QStringLiteral("journal-%1.csv").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

bool isJournalDayFile(const QString& path, const QString& folder) {
  const QFileInfo file(path);
  // The quoted parts must match literally, and an impossible day such as 2026-02-30 gives an
  // invalid date.
  const QDate day = QDate::fromString(file.fileName(), QStringLiteral("'journal-'yyyy-MM-dd'.csv'"));
  return day.isValid() && resolvedFolder(file.absolutePath()) == resolvedFolder(folder);
}
