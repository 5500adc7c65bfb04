/*
 * Passes the path as one list element to the installed starter or a detached process, so spaces
 * need no quoting.
 */
#include "platform/text_editor.h"

#include <QProcess>

namespace {
// Built on first use and empty until set, which openInTextEditor tests.
ProgramStarter& programStarter() {
  static ProgramStarter starter;
  return starter;
}
}  // namespace

QString textEditorProgram() {
#ifdef Q_OS_WIN
  return QStringLiteral("Notepad.exe");
#else
  return QStringLiteral("xdg-open");
#endif
}

bool openInTextEditor(const QString& path) {
  const QStringList arguments = {path};
  if (programStarter()) return programStarter()(textEditorProgram(), arguments);
  return QProcess::startDetached(textEditorProgram(), arguments);
}

void setProgramStarterForTests(ProgramStarter starter) {
  programStarter() = std::move(starter);
}
