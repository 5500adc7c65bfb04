#pragma once
// What the event file's test programs share: the file's header, the Fields line of every standard field,
// and a file's bytes.

#include <QByteArray>
#include <QFile>

inline const QByteArray Header = "!ZYQ Rumbel File 1.0\r\n";
inline const QByteArray AllStandard =
    "!&Fields;Course;Class;Number;Team;Start;Finish;Bonus;Penalty;Result;Score;";

inline QByteArray fileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
