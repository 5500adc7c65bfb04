#pragma once
// A card press as the preparation journal records it: the outcome of its operation, when it ended, from
// which clock and on which reader.

#include <QDateTime>
#include <QString>

#include "journal/journal_entry.h"
#include "operations/card_outcome.h"

class JournalWriter;

JournalEntry pressRecord(const CardOutcome& outcome, const QDateTime& time, ClockSync clockSynchronised,
                         const QString& reader);

// Appends the press's line to `journal`, stamped now: one instant for the line and its day's file, so
// that a press just before midnight stays in its own day.
void recordPress(JournalWriter& journal, const CardOutcome& outcome, const QString& reader);
