#pragma once
// The preparation journal's line: one card operation as it ended, one CSV line in a day's file.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "os/system_clock.h"

// The words of the result column, the same in every language.
namespace JournalResult {
inline const QString Ok = QStringLiteral("ok");
inline const QString Failed = QStringLiteral("failed");
inline const QString Refused = QStringLiteral("refused");
}  // namespace JournalResult

struct JournalEntry {
  QDateTime time;  // local time, milliseconds kept
  ClockSync clockSynchronised = ClockSync::Unsynchronised;
  QString reader;     // "hid", "serial /dev/ttyUSB0", "virtual-hid", "virtual-ftdi"
  QString operation;  // control, clearing, start, finish, active-on, active-off, check, write, format
  QString unit;       // unit number for control, participant number for write; empty otherwise
  QString cardTime;   // HH:MM:SS, only when its cell was verified; else empty
  int cellsPlanned = 0;
  int cellsVerified = 0;
  QString result;      // a JournalResult word
  QString reason;      // empty on success
  QString entryCount;  // Check: the number of entries as text; empty otherwise
  QString entries;     // Check: "31 10:30:15; Finish 10:45:00"; empty otherwise

  bool operator==(const JournalEntry&) const = default;
};

// The header line of a new file, exactly:
inline constexpr char JournalHeader[] =
    "time,clock_synchronised,reader,operation,unit,card_time,cells_planned,cells_verified,result,reason,"
    "entry_count,entries";
// Every line of a file ends with it, the header's included.
inline constexpr char JournalLineEnd[] = "\r\n";

// One CSV line (no line terminator) as RFC 4180 says: a field is quoted when it holds a comma or a double
// quote (quotes doubled inside); a CR or LF in a field becomes a space, so that a record is always one
// line; UTF-8 when written. time as ISO 8601 local time with
// milliseconds and UTC offset: 2026-12-16T10:00:04.123+01:00. clock_synchronised "yes", "no", or
// "unknown" where the system cannot tell. Every line has all twelve fields.
QString journalLine(const JournalEntry& entry);

// The entry of one line; nothing for the header or a line that does not have twelve fields / a valid time.
std::optional<JournalEntry> parseJournalLine(const QString& line);

// "journal-YYYY-MM-DD.csv"
QString journalFileName(QDate day);
// True when `path` is a day's file of the journal kept in `folder`, whether that file exists yet or not:
// its name is a journalFileName() and its folder is `folder`, symbolic links and ".." resolved.
bool isJournalDayFile(const QString& path, const QString& folder);
