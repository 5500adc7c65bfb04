// The journal's file calls on Linux: POSIX files, flock, fsync of the file and of its folder.

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "journal/journal_files.h"

namespace {
// In English whatever the user's language: the reason goes into the journal and its notices as it is.
QString systemReason(int error) {
  // Made once, at the first call, and kept until the program ends. If newlocale fails, strerror
  // answers in the current locale instead.
  static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return QString::fromLocal8Bit(english ? strerror_l(error, english) : std::strerror(error));
}

// Sets *reason from errno when `ok` is false.
bool checked(bool ok, QString* reason) {
  // errno holds the reason only until another call changes it, so nothing may come between the
  // failed call and this.
  if (!ok) *reason = systemReason(errno);
  return ok;
}

// Keeps no state of its own: a Handle is the file descriptor itself, and the caller must close it.
class SystemJournalFiles : public JournalFiles {
 public:
  bool makeFolder(const QString& path, QString* reason) override {
    std::error_code error;
    // The error_code overload reports failure without throwing. A folder that already exists is no
    // error, so the returned bool is not used.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error) *reason = systemReason(error.value());
    return !error;
  }

  Handle openForAppend(const QString& path, QString* reason) override {
    // With O_APPEND the system moves to the end at each write, so no seek is needed after readAll
    // or truncate. O_CLOEXEC keeps started programs from inheriting the descriptor, and with it
    // the lock.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    checked(fd >= 0, reason);
    return fd >= 0 ? fd : NoHandle;
  }

  bool lock(Handle handle, QString* reason) override {
    int result;
    // A signal can break off the wait; the lock is then asked for again.
    do result = ::flock(handle, LOCK_EX);
    while (result != 0 && errno == EINTR);
    return checked(result == 0, reason);
  }

  void unlock(Handle handle) override { ::flock(handle, LOCK_UN); }

  bool isFileAt(Handle handle, const QString& path) override {
    struct stat open {};
    struct stat named {};
    // fstat looks at the open file, stat at whatever has the name now; a missing name gives false.
    // Inode numbers are unique only within one device, so both are compared.
    return ::fstat(handle, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
  }

  // Reads the size fstat gives, not up to an end of file: a device file (a test's /dev/full) has none.
  bool readAll(Handle handle, QByteArray* bytes, QString* reason) override {
    struct stat status {};
    if (!checked(::fstat(handle, &status) == 0, reason)) return false;
    bytes->resize(qsizetype(status.st_size));
    qsizetype done = 0;
    while (done < bytes->size()) {
      // pread takes its own offset and may return fewer bytes than asked, hence the loop.
      const ssize_t n = ::pread(handle, bytes->data() + done, std::size_t(bytes->size() - done), done);
      if (n < 0 && errno == EINTR) continue;
      if (!checked(n >= 0, reason)) return false;
      // The file became shorter after fstat: with a size of 100 and only 60 bytes read, the buffer
      // is cut to 60 below.
      if (n == 0) break;
      done += n;
    }
    bytes->resize(done);
    return true;
  }

  bool truncate(Handle handle, qint64 size, QString* reason) override {
    return checked(::ftruncate(handle, off_t(size)) == 0, reason);
  }

  qint64 write(Handle handle, const char* data, qint64 size, QString* reason) override {
    ssize_t n;
    // Repeated only when a signal came before any byte was written; a short count goes back to the
    // caller, who writes the rest.
    do n = ::write(handle, data, std::size_t(size));
    while (n < 0 && errno == EINTR);
    checked(n >= 0, reason);
    return n;
  }

  bool sync(Handle handle, QString* reason) override { return checked(::fsync(handle) == 0, reason); }

  bool syncFolder(const QString& path, QString* reason) override {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!checked(fd >= 0, reason)) return false;
    // The reason is taken before close, which may change errno.
    const bool synced = checked(::fsync(fd) == 0, reason);
    ::close(fd);
    return synced;
  }

  void close(Handle handle) override { ::close(handle); }
};
}  // namespace

std::shared_ptr<JournalFiles> systemJournalFiles() {
  return std::make_shared<SystemJournalFiles>();
}

QString defaultJournalFolder() {
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  const QString home = qEnvironmentVariable("HOME");
  QString base;
  // An unset variable reads as an empty string, which is not absolute, so it is passed over like a
  // relative path.
  if (QDir::isAbsolutePath(dataHome))
    base = dataHome;
  else if (QDir::isAbsolutePath(home))
    base = home + QStringLiteral("/.local/share");
  // Without the check for an empty base the result would be /zyq-rumbel, in the root folder.
  return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/zyq-rumbel"));
}
