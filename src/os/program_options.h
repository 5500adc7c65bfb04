#pragma once
// The command-line habits both programs share, on QCommandLineParser: --help and --version print to
// stdout and end the program with 0; --language en|ru is checked here and chosen before (language.h); a usage error prints the usage and the error to stderr and ends it
// with 2. None of it needs a display or an application object, so a program parses its arguments
// before it makes one.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum ProgramExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// The program's version: the CMake project version.
QString programVersion();

// argv as Qt's application object would give it in arguments(): on Windows from the wide command line,
// where argv would have lost what the system's ANSI code page cannot hold.
QStringList argumentList(int argc, char** argv);

class ProgramOptions {
  Q_DECLARE_TR_FUNCTIONS(ProgramOptions)

 public:
  // synopsis: the usage lines without the program name, e.g. "[--card FILE] COMMAND".
  ProgramOptions(QString program, QStringList synopsis, QString description = {});

  // How often an option may be given: once at most, or again and again (values() then lists them all).
  enum class Repeat { Once, Many };

  // Adds an option with its description (which the help lists) and returns it for isSet() / value().
  QCommandLineOption add(const QStringList& names, const QString& description, const QString& valueName = {},
                         Repeat repeat = Repeat::Once);

  // Makes every argument after the first positional one (a command) positional too, so that a command's
  // argument such as "-5" reaches the command instead of being taken for an option.
  void endOptionsAtCommand() {
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  }

  // Parses arguments (arguments[0] is the program). nullopt: the program runs on with the options;
  // otherwise the exit code, after the help, the version or the usage error has been printed. An option
  // given twice that is not Repeat::Many, and a value that is the name of an option (--card --no-card, a
  // file name forgotten), are usage errors.
  std::optional<int> parse(const QStringList& arguments);
  // Prints the usage and "program: message" to stderr and returns ExitUsage.
  int usageError(const QString& message) const;

  bool isSet(const QCommandLineOption& option) const { return parser_.isSet(option); }
  QString value(const QCommandLineOption& option) const { return parser_.value(option); }
  QStringList values(const QCommandLineOption& option) const { return parser_.values(option); }
  QStringList positionalArguments() const { return parser_.positionalArguments(); }

  // The usage lines, the description and every option with its description, in lines of HelpWidth.
  QString helpText() const;
  static constexpr qsizetype HelpWidth = 100;

 private:
  QString usageText() const;
  // The usage error of an option given more often than it may be, or of a value that names an option.
  std::optional<QString> misuse() const;

  QString program_;
  QStringList synopsis_;
  QString description_;
  QCommandLineParser parser_;
  QList<QCommandLineOption> options_;
  QStringList repeatable_;  // the first name of each Repeat::Many option
  QCommandLineOption help_, version_, language_;
};
