#pragma once
// The competitor data format of a new event, on plain values: the event file started with its header
// line, and "Apply"'s two field lines written to the event file or, after a failure, to another one.
// The window reads its controls, calls these and shows what came of them.

#include <QList>
#include <QString>
#include <optional>

#include "event/event_file.h"

// "Start new event": creates `fileName` (replacing what it held) with the header line. nullopt when it
// was written, otherwise what the operator is told.
std::optional<QString> startEventFile(const QString& fileName);

// What "Apply" came to. Failed carries what the operator is told, which asks for another file.
struct DataFormatWrite {
  enum class Result { Nothing, Written, Failed };
  Result result;
  QString message;
};

// "Apply": nothing without an additional field; otherwise the Fields and Checked lines appended to the
// event file `fileName` in one write (FileWrite::Append), or, for another file chosen after a failure
// (FileWrite::Create), that file made with the header and both lines.
DataFormatWrite writeDataFormat(const QString& fileName, FileWrite mode, const QList<DataField>& standard,
                                const QList<DataField>& additional);
