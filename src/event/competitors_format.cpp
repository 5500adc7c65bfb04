#include "event/competitors_format.h"

#include <QCoreApplication>

namespace {
// The translation context of the event file's messages.
struct CompetitorsFormat {
  Q_DECLARE_TR_FUNCTIONS(CompetitorsFormat)
};

QString cannotWrite(const QString& fileName, const QString& reason) {
  return CompetitorsFormat::tr("The event file \"%1\" cannot be written: %2.").arg(fileName, reason);
}
}  // namespace

std::optional<QString> startEventFile(const QString& fileName) {
  QString error;
  if (writeEventFile(fileName, FileWrite::Create, eventFileHeader(), &error)) return std::nullopt;
  return cannotWrite(fileName, error);
}

DataFormatWrite writeDataFormat(const QString& fileName, FileWrite mode, const QList<DataField>& standard,
                                const QList<DataField>& additional) {
  using Result = DataFormatWrite::Result;
  if (additional.isEmpty()) return {Result::Nothing, {}};
  const QByteArray lines = dataFormatLines(standard, additional);
  QString error;
  if (writeEventFile(fileName, mode, mode == FileWrite::Create ? eventFileHeader() + lines : lines, &error))
    return {Result::Written, {}};
  // Without another file the format typed so far could only be lost: the page has no way back.
  return {Result::Failed,
          cannotWrite(fileName, error) + CompetitorsFormat::tr("\nChoose another file for the event.")};
}
