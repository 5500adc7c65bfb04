#pragma once
// What the command line's test programs share: an environment variable set for a while, zyq-rumbel's
// arguments parsed with what went to stderr, and the checks of a usage error and of the journal's
// folder. stderr is caught with dup2, which MinGW's run-time has too.

#include <unistd.h>

#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include "app/command_line.h"
#include "os/program_options.h"

// Sets an environment variable (null: unsets it) for its lifetime, then restores it.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const QString& value)
      : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    set(value.isNull() ? std::nullopt : std::optional<QByteArray>(value.toUtf8()));
  }
  ~EnvironmentVariable() { set(wasSet_ ? std::optional<QByteArray>(old_) : std::nullopt); }

 private:
  void set(const std::optional<QByteArray>& value) const {
    if (value)
      qputenv(name_, *value);
    else
      qunsetenv(name_);
  }
  const char* name_;
  QByteArray old_;
  bool wasSet_;
};

// zyq-rumbel's arguments parsed, and what was printed on stderr meanwhile.
inline std::optional<int> parse(const QStringList& arguments, MainOptions* options, QString* error = nullptr) {
  QTemporaryFile capture;
  if (!capture.open()) qFatal("no file to take stderr");
  std::fflush(stderr);
  const int stderrBefore = dup(STDERR_FILENO);
  dup2(capture.handle(), STDERR_FILENO);
  const std::optional<int> exit = parseMainOptions(QStringList{"zyq-rumbel"} + arguments, options);
  std::fflush(stderr);
  dup2(stderrBefore, STDERR_FILENO);
  close(stderrBefore);
  capture.seek(0);
  if (error) *error = QString::fromUtf8(capture.readAll());
  return exit;
}

// The arguments are a usage error: exit 2, stderr ending with "zyq-rumbel: " and `message`. HOME is
// `home` (null: unset), XDG_DATA_HOME unset.
inline void refusedWith(const QStringList& arguments, const QString& message, const QString& home) {
  const EnvironmentVariable dataHomeVariable("XDG_DATA_HOME", QString());
  const EnvironmentVariable homeVariable("HOME", home);
  MainOptions options;
  QString error;
  QCOMPARE(::parse(arguments, &options, &error), std::optional<int>(2));
  QVERIFY2(error.endsWith("\nzyq-rumbel: " + message + "\n"), qPrintable(error));
}

// With XDG_DATA_HOME and HOME as given (null: unset), the arguments keep the journal in `folder`.
inline void journalFolderIs(const QStringList& arguments, const QString& dataHome, const QString& home,
                            const QString& folder) {
  const EnvironmentVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
  const EnvironmentVariable homeVariable("HOME", home);
  MainOptions options;
  QCOMPARE(::parse(arguments, &options), std::nullopt);
  QCOMPARE(options.journalFolder, folder);
}
