#pragma once
// The language the program speaks: Russian or English. It comes from --language when given, otherwise
// from the environment, and it is chosen before the application object exists, so that --help and
// usage errors are translated too.

#include <QString>
#include <QStringList>
#include <QTranslator>

// "ru" or "en" from LC_ALL, then LC_MESSAGES, then LANG (the first one that is set and not empty), read
// from the environment itself: a machine may lack the C library's Russian locale and still show Russian.
// When none is set, the system's language.
QString environmentLanguage();

// "ru" or "en", the language of the user's interface where the environment names none: on Windows the
// user's display language (GetUserDefaultUILanguage); English on Linux, where the environment is the
// only word.
QString systemLanguage();

// The folders Qt's own translations (qtbase_ru.qm) are looked for in, first to last. Windows: the
// "translations" folder beside the program first, as Qt is installed with it there (QLibraryInfo gives
// the path Qt was built for, which a Qt moved elsewhere does not have), then Qt's own.
QStringList qtTranslationFolders();

// The last value of --language in arguments (arguments[0] is the program) when it is "en" or "ru", otherwise
// the environment's language.
QString chosenLanguage(const QStringList& arguments);

// The program's translation and Qt's own for a language, loaded once and installed into each
// application object the program makes (a translator outlives the object it was installed in).
class Translations {
 public:
  explicit Translations(const QString& language);
  // Installs the translations into the current application object; English installs nothing.
  void install();

 private:
  QTranslator program_, qt_;
};
