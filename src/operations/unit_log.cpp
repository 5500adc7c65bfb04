/*
 * Turns log entries into text for the window, the records and the export. One function picks
 * between a role caption and the decimal code; its callers differ in the captions they pass,
 * translated for the list and fixed English for records. Export lines use the translated captions,
 * and joining and encoding them is a separate last step.
 */
#include "operations/unit_log.h"

#include <QCoreApplication>

#include "reader/unit_codes.h"

QString unitNumberText(int code, const QString& startCaption, const QString& finishCaption) {
  if (code == StartCode) return startCaption;
  if (code == FinishCode) return finishCaption;
  return QString::number(code);
}

QString unitLogNumber(int code) {
  // The captions of the main window's own buttons, so that the list names the roles as they do.
  return unitNumberText(code, QCoreApplication::translate("TForm1", "   Start"),
                        QCoreApplication::translate("TForm1", "   Finish"));
}

QString unitLogRecord(const LogEntry& entry) {
  return unitNumberText(entry.code, QStringLiteral("Start"), QStringLiteral("Finish")) + QLatin1Char(' ') +
         entry.time;
}

QStringList unitLogLines(const QList<LogEntry>& entries) {
  QStringList lines;
  for (const LogEntry& entry : entries) lines << unitLogNumber(entry.code) + QLatin1Char('\t') + entry.time;
  return lines;
}

// An empty list gives empty bytes, with no line end.
QByteArray exportText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text.toLocal8Bit();
}

// The time is written without colons, which Windows does not allow in file names.
QString proposedUnitLogFileName(QDate date, QTime time) {
  return QStringLiteral("unit-log-%1-%2.txt")
      .arg(date.toString(QStringLiteral("yyyy-MM-dd")), time.toString(QStringLiteral("HHmmss")));
}
