/*
 * Copies a finished card operation into a journal entry, turning its result into the journal's
 * text.
 */
#include "forms/press_record.h"

#include "setup/operation_names.h"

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
  // Reached only by a value outside the three cases; the entry then has an empty result.
  return {};
}
}  // namespace

JournalEntry pressRecord(const CardOutcome& outcome, const QDateTime& time, bool clockSynchronised,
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
  // Other operations leave both fields at their JournalEntry defaults. A check that read nothing
  // still records the count 0, with an empty list.
  if (outcome.kind == OperationKind::Check) {
    entry.entryCount = QString::number(outcome.entries.size());
    entry.entries = outcome.entries.join(QStringLiteral("; "));
  }
  return entry;
}
