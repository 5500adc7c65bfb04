#pragma once
// Opening a saved text file in the desktop's text editor: Notepad on Windows, the desktop's opener
// (xdg-open) on Linux. The program is started directly with the path as its one argument, never through
// a shell. Nothing waits for it: its exit is watched from the event loop, and a program that fails soon
// after its start (no handler for the file, a handler that failed) is reported. The editor outlives this
// program: ending ours never ends it.

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// The editor program of this platform: "xdg-open", found on PATH; on Windows Notepad by its full path in
// the system folder (GetSystemDirectoryW), so that no program of that name elsewhere is started instead.
QString textEditorProgram();
// The editor's arguments for the file at `path`: the path alone, in the system's own form (backslashes
// on Windows).
QStringList textEditorArguments(const QString& path);

// How long after its start a failing exit of the editor program counts as "no editor": a program still
// running then has opened the file, and how it ends later is its own business.
constexpr qint64 EditorStartWindowMs = 5000;

// Starts the editor on `path`. False when the program could not be started (not installed ...). When it
// ends with a failure within EditorStartWindowMs, `failedSoon` runs later from the event loop, unless
// `context` (not null) is gone by then.
bool openInTextEditor(const QString& path, const QObject* context, std::function<void()> failedSoon);

// Told once, from the event loop, how a started program ended: true for exit code 0, false for another
// code or a crash.
using ProgramExit = std::function<void(bool succeeded)>;

// While set, openInTextEditor hands the program and its arguments to `starter` instead of starting it,
// and returns what `starter` returns; the starter reports the program's end through `exited` whenever it
// likes. An empty function restores the real start.
using ProgramStarter =
    std::function<bool(const QString& program, const QStringList& arguments, ProgramExit exited)>;
void setProgramStarterForTests(ProgramStarter starter);

// While set, the editor's start window is measured on `clock` (milliseconds from any fixed point)
// instead of the monotonic clock; an empty function restores the monotonic clock.
void setEditorClockForTests(std::function<qint64()> clock);
