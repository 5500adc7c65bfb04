#include "os/file_status.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

FileStatus fileStatus(const QString& path) {
  FileStatus status;
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
    const int error = errno;
    status.kind = error == ENOENT ? FileStatus::Kind::Missing : FileStatus::Kind::Unknown;
    status.reason = QString::fromLocal8Bit(std::strerror(error));
    return status;
  }
  status.kind = S_ISREG(info.st_mode) ? FileStatus::Kind::Regular : FileStatus::Kind::Other;
  status.size = info.st_size;
  status.device = info.st_dev;
  status.inode = info.st_ino;
#ifdef Q_OS_LINUX
  status.modifiedNs = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
#else
  status.modifiedNs = std::int64_t{info.st_mtime} * 1'000'000'000;
#endif
  return status;
}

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
  const auto found = [](const FileStatus& s) {
    return s.kind == FileStatus::Kind::Regular || s.kind == FileStatus::Kind::Other;
  };
  if (found(first) && found(second)) return first.device == second.device && first.inode == second.inode;
  return resolvedPath(a) == resolvedPath(b);
}
