#pragma once
// The event file (".zrb"): a header line written when the file is created, then the Fields line and the
// Checked line that record the competitor data format. Every line ends with CR LF on every platform; the
// header is ASCII, the field lines UTF-8, with no byte-order mark.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

struct DataField {
  QString name;
  bool checked;
};

// The name proposed for a new event file: "event-YYYY-MM-DD.zrb".
QString proposedEventFileName(QDate date);

// "!ZYQ Rumbel File 1.0" and its line end.
QByteArray eventFileHeader();

// Whether `name` can stand on the Fields line: without the ";" that separates the names and without a
// CR or LF, which would end the line.
bool fitsFieldsLine(const QString& name);

// The Fields line and the Checked line, each with its line end. Names are written as they are. The
// Fields line lists every field, the Checked line the ticked ones; each standard field is followed by
// ";", the additional ones are separated by ";".
QByteArray dataFormatLines(const QList<DataField>& standard, const QList<DataField>& additional);

// Creates `fileName` (replacing what it held) with `bytes`, or appends `bytes` to its end (creating
// it when it is missing). A create takes the old file's place only once it is complete: when it fails,
// the old file is as it was. Returns false with *error saying why when the file cannot be written.
enum class FileWrite { Create, Append };
bool writeEventFile(const QString& fileName, FileWrite mode, const QByteArray& bytes, QString* error);
