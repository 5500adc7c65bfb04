/*
 * Chooses between Russian and English, starting from the environment and letting the arguments
 * override it, then loads and installs the matching translators.
 */
#include "os/language.h"

#include <QCoreApplication>

namespace {
const QString Russian = QStringLiteral("ru");
const QString English = QStringLiteral("en");
const QString LanguageOption = QStringLiteral("--language");
}  // namespace

QString environmentLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    // The first non-empty variable decides: "ru_RU.UTF-8" gives Russian, and "de_DE" gives English
    // without looking further.
    if (!value.isEmpty()) return value.startsWith(Russian) ? Russian : English;
  }
  return systemLanguage();
}

QString chosenLanguage(const QStringList& arguments) {
  QString chosen = environmentLanguage();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString value;
    if (arguments[i] == LanguageOption)
      value = arguments.value(i + 1);
    else if (arguments[i].startsWith(LanguageOption + '='))
      value = arguments[i].mid(LanguageOption.size() + 1);
    // Other values are ignored, so "--language ru --language xx" keeps Russian. An option at the
    // end with no value yields an empty text and is ignored too.
    if (value == Russian || value == English) chosen = value;
  }
  return chosen;
}

Translations::Translations(const QString& language) {
  if (language != Russian) return;
  (void)program_.load(QStringLiteral(":/i18n/zyq-rumbel_ru.qm"));
  for (const QString& folder : qtTranslationFolders())
    if (qt_.load(QStringLiteral("qtbase_ru"), folder)) break;
}

void Translations::install() {
  for (QTranslator* translator : {&program_, &qt_})
    if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
}
