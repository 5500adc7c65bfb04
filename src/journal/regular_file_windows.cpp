// A regular file opened for reading on Windows: CreateFileW, which opens a folder too (backup
// semantics) so that it is told apart from a missing file, then the kind of what was opened. The handle
// becomes a C run-time descriptor for QFile.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QDir>

#include "journal/regular_file.h"
#include "os/windows_error.h"

RegularFileOpen openRegularFile(const QString& path, QFile* file, QString* reason) {
  // Shared for writing and deleting: the journal's writer keeps the day's file open, and may move on.
  const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return RegularFileOpen::Missing;
    *reason = windowsErrorText(error);
    return RegularFileOpen::Failed;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(handle);
    return RegularFileOpen::NotRegular;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    *reason = windowsErrorText(ERROR_TOO_MANY_OPEN_FILES);
    return RegularFileOpen::Failed;
  }
  if (file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return RegularFileOpen::Opened;
  _close(fd);  // closes the handle too
  *reason = file->errorString();
  return RegularFileOpen::Failed;
}
