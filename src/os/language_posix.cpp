// The system's language on Linux: the environment has said all there is.

#include <QLibraryInfo>

#include "os/language.h"

QString systemLanguage() {
  return QStringLiteral("en");
}

QStringList qtTranslationFolders() {
  return {QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}
