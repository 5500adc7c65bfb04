#include "os/file_status.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The absolute path with the folder's symbolic links and ".." resolved, as far as the folder exists.
QString resolvedPath(const QString& path) {
  const QFileInfo file(path);
  const QString folder = QDir(file.absolutePath()).canonicalPath();
  return folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : QDir(folder).filePath(file.fileName());
}
}  // namespace

bool sameFile(const QString& a, const QString& b) {
  const FileStatus first = fileStatus(a);
  const FileStatus second = fileStatus(b);
  // A device, which Windows gives no volume and index, is known by its path alone.
  const auto found = [](const FileStatus& s) {
    return (s.kind == FileStatus::Kind::Regular || s.kind == FileStatus::Kind::Other) &&
           (s.device != 0 || s.inode != 0);
  };
  if (found(first) && found(second)) return first.device == second.device && first.inode == second.inode;
  return resolvedPath(a) == resolvedPath(b);
}
