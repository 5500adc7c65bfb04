#pragma once
// The card operations, as records name them (the kind, the same in every language) and as the window's
// buttons name them (the caption, in the window's language).

#include <QString>
#include <QStringList>

#include "os/phrase.h"

// The kinds: the journal's operation column holds these.
namespace OperationKind {
inline const QString Control = QStringLiteral("control");
inline const QString Clearing = QStringLiteral("clearing");
inline const QString Start = QStringLiteral("start");
inline const QString Finish = QStringLiteral("finish");
inline const QString ActiveOn = QStringLiteral("active-on");
inline const QString ActiveOff = QStringLiteral("active-off");
inline const QString Check = QStringLiteral("check");
inline const QString Write = QStringLiteral("write");
inline const QString Format = QStringLiteral("format");
}  // namespace OperationKind

// "Control", "Active Mode On", … in the window's language; a kind it does not know stays as it is.
QString operationCaption(const QString& kind);
// The same in English and in the window's language.
Phrase operationName(const QString& kind);
// Every kind's caption, in the window's language.
QStringList operationCaptions();

// The caption followed by a unit or participant number: "Control 31", "Write 10240000".
QString operationCaption(const QString& kind, const QString& number);
