#pragma once
// A unit log as Check lists it and the export writes it: one line per entry, the unit's number (or the
// Start or Finish button's caption) and the time recorded with it.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>

#include "operations/card_outcome.h"

// The number of a log entry's unit: the code in decimal, or `startCaption` or `finishCaption` for their
// codes.
QString unitNumberText(int code, const QString& startCaption, const QString& finishCaption);
// The Number column of a log entry as the window lists it: the code in decimal, or the caption of the
// window's Start or Finish button, leading blanks included, in the window's language.
QString unitLogNumber(int code);
// The entry as records name it, in English whatever the language: "31 10:30:15", "Start 09:00:00".
QString unitLogRecord(const LogEntry& entry);

// The lines the export writes for the listed entries: "Number<tab>Time".
QStringList unitLogLines(const QList<LogEntry>& entries);
// The lines as exported: each, the last included, followed by CR LF, in the local 8-bit encoding, no
// byte-order mark.
QByteArray exportText(const QStringList& lines);

// The name proposed for the exported list: "unit-log-YYYY-MM-DD-HHMMSS.txt".
QString proposedUnitLogFileName(QDate date, QTime time);
