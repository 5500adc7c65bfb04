#pragma once
// Journal lines for board tests, each described in one short text:
//   "time|operation|unit|card time|result|entries|reader"
// The time is of 2026-05-02 in Berlin (+02:00) unless it carries its own offset ("10:05:00.000+05:00");
// the result is ok and the reader "hid" unless given. The line is made as the journal writer makes it,
// with its time in the offset it was written in.

#include <QDateTime>
#include <QStringList>
#include <vector>

#include "journal/journal_entry.h"
#include "journal/journal_reader.h"

inline const QString BoardTestDay = QStringLiteral("2026-05-02");

inline JournalLine journalLineOf(const QString& description) {
  const QStringList f = description.split('|');
  QString time = BoardTestDay + 'T' + f.value(0);
  if (!time.contains('+')) time += "+02:00";
  JournalEntry entry;
  entry.time = QDateTime::fromString(time, Qt::ISODateWithMs);
  entry.operation = f.value(1);
  entry.unit = f.value(2);
  entry.cardTime = f.value(3);
  entry.result = f.value(4).isEmpty() ? "ok" : f.value(4);
  entry.entries = f.value(5);
  entry.entryCount = QString::number(entry.entries.isEmpty() ? 0 : entry.entries.count(';') + 1);
  entry.reader = f.value(6).isEmpty() ? "hid" : f.value(6);
  QString text = journalLine(entry);
  text = time + text.mid(text.indexOf(','));
  return {parseJournalLine(text), text};
}

inline std::vector<JournalLine> journalOf(const QStringList& descriptions) {
  std::vector<JournalLine> lines;
  for (const QString& description : descriptions) lines.push_back(journalLineOf(description));
  return lines;
}

// The day's file as the journal writer leaves it: the header, then the lines, each ending with CR LF.
inline QByteArray journalFileOf(const QStringList& descriptions) {
  QByteArray bytes = QByteArray(JournalHeader) + JournalLineEnd;
  for (const JournalLine& line : journalOf(descriptions)) bytes += line.text.toUtf8() + JournalLineEnd;
  return bytes;
}
