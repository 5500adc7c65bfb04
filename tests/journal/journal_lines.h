#pragma once
// What the journal's test programs share: the day's header, a control line of the test day as the
// writer is given it and as the file holds it, and whole-file reads and writes. Local time is Berlin's
// (fakes/berlin_time.h), so the offsets are +01:00 / +02:00.

#include <QByteArray>
#include <QDate>
#include <QFile>

#include "journal/journal_entry.h"

inline const QByteArray Header = QByteArray(JournalHeader) + "\r\n";
inline const QDate Day(2026, 12, 16);
inline constexpr ClockSync Synced = ClockSync::Synchronised;
inline constexpr ClockSync Unsynced = ClockSync::Unsynchronised;

// The fields in the order of the line.
inline JournalEntry entry(const QDateTime& time, ClockSync clockSynchronised, const QString& reader,
                          const QString& operation, const QString& unit, const QString& cardTime,
                          int cellsPlanned, int cellsVerified, const QString& result, const QString& reason = {},
                          const QString& entryCount = {}, const QString& entries = {}) {
  return {time,         clockSynchronised, reader, operation, unit,       cardTime,
          cellsPlanned, cellsVerified,     result, reason,    entryCount, entries};
}

inline JournalEntry controlEntry(const QString& unit, const QString& reader = QStringLiteral("hid")) {
  return entry(QDateTime(Day, QTime(10, 0, 4, 123)), Synced, reader, QStringLiteral("control"), unit,
               QStringLiteral("10:00:04"), 3, 3, QStringLiteral("ok"));
}

// controlEntry's line as the file holds it.
inline QByteArray controlLine(const QByteArray& unit) {
  return "2026-12-16T10:00:04.123+01:00,yes,hid,control," + unit + ",10:00:04,3,3,ok,,,\r\n";
}

inline QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

inline bool putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
