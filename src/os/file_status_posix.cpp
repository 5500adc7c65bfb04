// A path's status on Linux: stat on the path's encoded name.

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "os/file_status.h"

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
  status.modifiedNs = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
  return status;
}

// Linux takes any name but "", ".", ".." and names with "/" or NUL, none of which a file dialog gives.
QString fileNameRefusal(const QString&) {
  return {};
}
