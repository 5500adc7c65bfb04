#pragma once
// Opening a day's file for reading only when it is a regular file: each system's own calls.

#include <QFile>
#include <QString>

enum class RegularFileOpen { Opened, Missing, NotRegular, Failed };

// Opens `path` into `file` (read-only) when it names a regular file. Opening never waits: a named pipe
// with no writer cannot hold the reader. Failed sets *reason to the system's words.
RegularFileOpen openRegularFile(const QString& path, QFile* file, QString* reason);
