#include "journal/journal_reader.h"

#include <QCoreApplication>
#include <QFile>

#include "journal/csv_records.h"

std::vector<JournalEntry> readJournal(const QString& path, QString* error) {
  QFile file(path);
  if (!file.exists()) return {};
  const auto cannotRead = [&] {
    if (error) *error = QCoreApplication::translate("JournalReader", "cannot read %1: %2").arg(path, file.errorString());
    return std::vector<JournalEntry>{};
  };
  if (!file.open(QIODevice::ReadOnly)) return cannotRead();
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return cannotRead();
  std::vector<JournalEntry> entries;
  for (const QByteArray& record : wholeRecords(bytes))
    if (std::optional<JournalEntry> entry = parseJournalLine(QString::fromUtf8(record)))
      entries.push_back(std::move(*entry));
  return entries;
}
