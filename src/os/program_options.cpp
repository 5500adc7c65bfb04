/*
 * Keeps each option twice: in Qt's parser, which recognises it, and in a list in the order of
 * adding, which the misuse check and the help walk through. An option therefore has to go in
 * through add(), and before parse(). parse() reports the first problem it meets as a usage error,
 * and answers help or version only once the whole line has passed its checks.
 */
#include "os/program_options.h"

#include <QTextStream>
#include <algorithm>

QString programVersion() {
  return QStringLiteral(ZYQ_VERSION);
}

namespace {
// A name as it is written on the command line: -h, --help.
QString dashed(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}
}  // namespace

// The last three members are made by add(), which uses the parser and both lists, so those must
// stay declared before them in the class. The three also come first in the help.
ProgramOptions::ProgramOptions(QString program, QStringList synopsis, QString description)
    : program_(std::move(program)),
      synopsis_(std::move(synopsis)),
      description_(std::move(description)),
      help_(add({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."))),
      version_(add({QStringLiteral("version")}, tr("Show the version and exit."))),
      language_(add({QStringLiteral("language")},
                    tr("The language, en or ru, instead of the one of LC_ALL, LC_MESSAGES or LANG."),
                    QStringLiteral("LANG"))) {}

QCommandLineOption ProgramOptions::add(const QStringList& names, const QString& description,
                                       const QString& valueName, Repeat repeat) {
  QCommandLineOption option(names, description, valueName);
  parser_.addOption(option);
  options_ << option;
  // The first name stands for the option here, and misuse() looks it up by the same one.
  if (repeat == Repeat::Many) repeatable_ << names.first();
  return option;
}

std::optional<int> ProgramOptions::parse(const QStringList& arguments) {
  if (!parser_.parse(arguments)) return usageError(parser_.errorText());
  // Checked before help and version: "--help --help" ends with ExitUsage, not with the help.
  if (const std::optional<QString> error = misuse()) return usageError(*error);
  const QString language = parser_.value(language_);
  // Without isSet() a line that leaves the option out would fail on its empty value.
  if (parser_.isSet(language_) && language != QLatin1String("en") && language != QLatin1String("ru"))
    return usageError(tr("unknown language \"%1\" (en or ru)").arg(language));
  if (parser_.isSet(help_)) {
    QTextStream(stdout) << helpText();
    return ExitOk;
  }
  if (parser_.isSet(version_)) {
    QTextStream(stdout) << program_ << ' ' << programVersion() << Qt::endl;
    return ExitOk;
  }
  return std::nullopt;
}

std::optional<QString> ProgramOptions::misuse() const {
  // The option a value (--card --no-card, --trace=FILE) is taken for, as it is written; empty for none.
  const auto optionNamed = [this](const QString& value) {
    // Cut at the first "=", so "--trace=FILE" is compared as "--trace". A value such as "-5"
    // passes unless an option is named "5".
    const QString text = value.section(QLatin1Char('='), 0, 0);
    for (const QCommandLineOption& option : options_) {
      const QStringList names = option.names();
      if (std::any_of(names.begin(), names.end(),
                      [&text](const QString& name) { return dashed(name) == text; }))
        return dashed(names.last());
    }
    return QString();
  };
  // One entry for each time an option was given, under the name used there: "-h --help" gives "h"
  // and "help", which count as two of the same option.
  const QStringList given = parser_.optionNames();
  for (const QCommandLineOption& option : options_) {
    const QStringList names = option.names();
    const QString name = dashed(names.last());
    const auto times = std::count_if(given.begin(), given.end(),
                                     [&names](const QString& found) { return names.contains(found); });
    if (times > 1 && !repeatable_.contains(names.first())) return tr("%1 is given more than once").arg(name);
    for (const QString& value : parser_.values(option)) {
      if (const QString other = optionNamed(value); !other.isEmpty())
        return tr("%1 needs a value, not the option %2").arg(name, other);
    }
  }
  return std::nullopt;
}

int ProgramOptions::usageError(const QString& message) const {
  QTextStream(stderr) << usageText() << tr("Run %1 --help for the options.\n").arg(program_)
                      << program_ << ": " << message << Qt::endl;
  return ExitUsage;
}

QString ProgramOptions::usageText() const {
  const QString usage = tr("usage: ");
  QString text;
  // Later lines get as many blanks as the translated "usage: " has characters, seven in English,
  // so the program names line up.
  for (qsizetype i = 0; i < synopsis_.size(); ++i)
    text += (i == 0 ? usage : QString(usage.size(), QLatin1Char(' '))) + program_ + ' ' + synopsis_[i] + '\n';
  return text;
}

namespace {
// Breaks text into lines of at most `width` characters at blanks (a longer word stays whole).
QStringList wrapped(const QString& text, qsizetype width) {
  // Starts with one empty line, so an empty text still gives one line and last() always has
  // something to return. At width 10, "show the help" becomes "show the" and "help", as 8 + 1 + 4
  // is over 10.
  QStringList lines{QString()};
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!lines.last().isEmpty() && lines.last().size() + 1 + word.size() > width) lines << QString();
    lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  return lines;
}
}  // namespace

QString ProgramOptions::helpText() const {
  QStringList left;
  for (const QCommandLineOption& option : options_) {
    QStringList names;
    for (const QString& name : option.names()) names << dashed(name);
    QString entry = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) entry += ' ' + option.valueName();
    left << entry;
  }
  // The longest entry sets the column of the descriptions. The 4 added for the indent are the two
  // blanks before an entry and the two after it.
  qsizetype width = 0;
  for (const QString& entry : left) width = std::max(width, entry.size());
  QString text = usageText();
  if (!description_.isEmpty()) text += '\n' + description_ + '\n';
  text += tr("\nOptions:\n");
  const QString indent(width + 4, QLatin1Char(' '));
  for (qsizetype i = 0; i < options_.size(); ++i) {
    // With "--language LANG" (15 characters) as the longest entry the indent is 19, which leaves
    // 81 for the description. The floor of 30 keeps descriptions readable beside very long
    // entries, at the price of lines longer than HelpWidth.
    const QStringList lines =
        wrapped(options_[i].description(), std::max<qsizetype>(HelpWidth - indent.size(), 30));
    text += QStringLiteral("  ") + left[i].leftJustified(width) + QStringLiteral("  ") +
            lines.join('\n' + indent) + '\n';
  }
  return text;
}
