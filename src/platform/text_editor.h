#pragma once
// Opening a saved text file in the desktop's text editor: Notepad on Windows, the desktop's opener
// (xdg-open) elsewhere. The program is started directly with the path as its one argument, never through
// a shell, and nothing waits for it.

#include <QString>
#include <QStringList>
#include <functional>

// The editor program of this platform.
QString textEditorProgram();

// Starts the editor on `path`. False when the program could not be started (not installed ...).
bool openInTextEditor(const QString& path);

// While set, openInTextEditor hands the program and its arguments to `starter` instead of starting it,
// and returns what `starter` returns; an empty function restores the real start.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void setProgramStarterForTests(ProgramStarter starter);
