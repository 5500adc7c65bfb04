#pragma once
// CSV records as RFC 4180 has them: fields separated by commas, a field in double quotes when it holds a
// comma, a double quote, CR or LF, with its double quotes doubled.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The fields joined into one record, without a line terminator.
QString csvRecord(const QStringList& fields);

// The fields of one record (without its line terminator); nothing when a quoted field is not closed or
// has anything but a comma after its closing quote.
std::optional<QStringList> csvFields(const QString& record);

// The length of the lines of `bytes` that end with a line terminator (LF or CR LF): the bytes up to and
// with the last LF. A record never spans lines, so quotes play no part in it.
qsizetype wholeLinesLength(const QByteArray& bytes);
