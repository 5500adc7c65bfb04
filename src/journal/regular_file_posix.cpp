// A regular file opened for reading on Linux: open without waiting, then fstat.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "journal/regular_file.h"

// Opens the path first and then asks fstat about that same descriptor, so the kind that is checked
// belongs to the file that is read, even if the path is replaced in between. O_NONBLOCK keeps a
// pipe without a writer from blocking the open.
RegularFileOpen openRegularFile(const QString& path, QFile* file, QString* reason) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return RegularFileOpen::Missing;
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return RegularFileOpen::Failed;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return RegularFileOpen::NotRegular;
  }
  // AutoCloseHandle hands the descriptor over to `file`; until this succeeds, each way out has to
  // close it here.
  if (file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return RegularFileOpen::Opened;
  ::close(fd);
  *reason = file->errorString();
  return RegularFileOpen::Failed;
}
