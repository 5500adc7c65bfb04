// The system's language on Windows: the user's display language; and Qt's translations beside the
// program.

#include <windows.h>

#include <QFileInfo>
#include <QLibraryInfo>

#include "os/language.h"

QString systemLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? QStringLiteral("ru")
                                                                   : QStringLiteral("en");
}

// The program's folder from the system, as the translations are chosen before the application object
// that would know it.
QStringList qtTranslationFolders() {
  std::wstring program(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()))) == program.size())
    program.resize(program.size() * 2);
  QStringList folders;
  if (length > 0)
    folders << QFileInfo(QString::fromWCharArray(program.data(), int(length))).absolutePath() +
                   QStringLiteral("/translations");
  folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  return folders;
}
