#include "journal/journal_reader.h"

#include <QCoreApplication>
#include <QFile>

#include "journal/csv_records.h"
#include "journal/regular_file.h"

namespace {
constexpr qint64 ChunkSize = 64 * 1024;

QString cannotRead(const QString& path, const QString& reason) {
  return QCoreApplication::translate("JournalReader", "cannot read %1: %2").arg(path, reason);
}

// Opens `path` for reading when it is a regular file. False when the file does not exist (*error empty)
// or cannot be read (*error says why).
bool openJournalFile(const QString& path, QFile* file, QString* error) {
  QString reason;
  switch (openRegularFile(path, file, &reason)) {
    case RegularFileOpen::Opened:
      return true;
    case RegularFileOpen::Missing:
      return false;
    case RegularFileOpen::NotRegular:
      reason = QCoreApplication::translate("JournalReader", "not a regular file");
      break;
    case RegularFileOpen::Failed:
      break;
  }
  *error = cannotRead(path, reason);
  return false;
}

// The file's end from the start of a line on: at least `lines` whole lines, or the whole file.
bool readTail(QFile& file, qsizetype lines, QByteArray* tail) {
  qint64 start = file.size();
  qsizetype found = 0;  // LFs in *tail
  while (start > 0 && found <= lines) {
    const qint64 size = std::min(ChunkSize, start);
    start -= size;
    if (!file.seek(start)) return false;
    const QByteArray chunk = file.read(size);
    if (chunk.size() != size) return false;
    found += chunk.count('\n');
    tail->prepend(chunk);
  }
  // A line cut by the first chunk's start is not whole.
  if (start > 0) tail->remove(0, tail->indexOf('\n') + 1);
  return true;
}
}  // namespace

JournalDay readJournal(const QString& path, int maxLines) {
  JournalDay day;
  QFile file;
  if (!openJournalFile(path, &file, &day.error)) return day;
  QByteArray tail;
  // One line more than shown, and one for the header: enough to tell whether a line is left out.
  if (!readTail(file, qsizetype(maxLines) + 2, &tail)) {
    day.error = cannotRead(path, file.errorString());
    return day;
  }
  QList<QByteArray> lines = tail.left(wholeLinesLength(tail)).split('\n');
  lines.removeLast();  // what follows the last LF
  for (const QByteArray& bytes : lines) {
    const QString text = QString::fromUtf8(bytes.endsWith('\r') ? bytes.chopped(1) : bytes);
    if (text == QLatin1String(JournalHeader)) continue;
    day.lines.push_back({parseJournalLine(text), text});
  }
  if (qsizetype(day.lines.size()) > maxLines) {
    day.earlierLinesLeftOut = true;
    day.lines.erase(day.lines.begin(), day.lines.end() - maxLines);
  }
  return day;
}
