#pragma once
// Writing a file whole: the new content is written beside the file and takes its place only once it is
// complete, so a write that fails (a full disk, a stick pulled out) leaves the file that was there as it
// was.

#include <QByteArray>
#include <QString>

enum class InPlace { Never, WhereTheFolderTakesNoNewFile };

// Makes `bytes` the whole content of `path`. WhereTheFolderTakesNoNewFile writes the file in place when
// its folder takes no new file but the file itself may be replaced. False with *error saying why.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                   InPlace inPlace = InPlace::Never);
