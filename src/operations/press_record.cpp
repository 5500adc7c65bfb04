/*
 * Flattens a finished outcome into one journal entry and appends it. Kind, result and reason are
 * taken in their language-independent form, so the entry does not depend on the window's language.
 * The conversion gets its time and clock state as arguments, and only recordPress reads the clock.
 */
#include "operations/press_record.h"

#include "journal/journal_writer.h"
#include "operations/operation_names.h"
#include "operations/unit_log.h"
#include "os/time_of_day.h"

namespace {
QString resultName(CardOutcome::Result result) {
  switch (result) {
    case CardOutcome::Result::Ok:
      return JournalResult::Ok;
    case CardOutcome::Result::Failed:
      return JournalResult::Failed;
    case CardOutcome::Result::Refused:
      return JournalResult::Refused;
  }
  // Reached only by a value outside the enumeration, which gives an empty result name.
  return {};
}
}  // namespace

JournalEntry pressRecord(const CardOutcome& outcome, const QDateTime& time, ClockSync clockSynchronised,
                         const QString& reader) {
  JournalEntry entry;
  entry.time = time;
  entry.clockSynchronised = clockSynchronised;
  entry.reader = reader;
  entry.operation = outcome.kind;
  entry.unit = outcome.unit;
  entry.cardTime = outcome.cardTime;
  entry.cellsPlanned = outcome.cellsPlanned;
  entry.cellsVerified = outcome.cellsVerified;
  entry.result = resultName(outcome.result);
  entry.reason = outcome.reason.english;
  // Only a Check fills these two fields: with no entries found the count is "0" and the list
  // empty, while other kinds leave both at their defaults.
  if (outcome.kind == OperationKind::Check) {
    entry.entryCount = QString::number(outcome.entries.size());
    QStringList entries;
    for (const LogEntry& logEntry : outcome.entries) entries << unitLogRecord(logEntry);
    entry.entries = entries.join(QStringLiteral("; "));
  }
  return entry;
}

void recordPress(JournalWriter& journal, const CardOutcome& outcome, const QString& reader) {
  journal.append(pressRecord(outcome, currentDateTime(), clockSync(), reader));
}
