#pragma once
// A card press as the preparation journal records it: the outcome of its operation, when it ended, from
// which clock and on which reader.

#include <QDateTime>
#include <QString>

#include "journal/journal_entry.h"
#include "setup/card_outcome.h"

JournalEntry pressRecord(const CardOutcome& outcome, const QDateTime& time, bool clockSynchronised,
                         const QString& reader);
