#include "operations/operation_names.h"

#include <QList>
#include <QPair>

namespace {
const QList<QPair<QString, const char*>>& captions() {
  static const QList<QPair<QString, const char*>> captions = {
      {OperationKind::Control, QT_TRANSLATE_NOOP("Operation", "Control")},
      {OperationKind::Clearing, QT_TRANSLATE_NOOP("Operation", "Clearing")},
      {OperationKind::Start, QT_TRANSLATE_NOOP("Operation", "Start")},
      {OperationKind::Finish, QT_TRANSLATE_NOOP("Operation", "Finish")},
      {OperationKind::ActiveOn, QT_TRANSLATE_NOOP("Operation", "Active Mode On")},
      {OperationKind::ActiveOff, QT_TRANSLATE_NOOP("Operation", "Active Mode Off")},
      {OperationKind::Check, QT_TRANSLATE_NOOP("Operation", "Check")},
      {OperationKind::Write, QT_TRANSLATE_NOOP("Operation", "Write")},
      {OperationKind::Format, QT_TRANSLATE_NOOP("Operation", "Format")}};
  return captions;
}
}  // namespace

Phrase operationName(const QString& kind) {
  for (const auto& [name, caption] : captions())
    if (name == kind) return phrase("Operation", caption);
  return verbatim(kind);
}

QStringList operationCaptions() {
  QStringList all;
  for (const auto& [name, caption] : captions()) all << operationCaption(name);
  return all;
}

QString operationCaption(const QString& kind) {
  return operationName(kind).shown;
}

// The number is appended as it stands, even when empty, which leaves a trailing space.
QString operationCaption(const QString& kind, const QString& number) {
  return operationCaption(kind) + QLatin1Char(' ') + number;
}
