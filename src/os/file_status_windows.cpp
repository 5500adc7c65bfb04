// A path's status on Windows: the file opened for its attributes only (which no other program's sharing
// mode refuses) by its UTF-16 name, and GetFileInformationByHandle: st_ino is always 0 on Windows, so
// the identity is the volume's serial number and the file's index.

#include <windows.h>

#include <QDir>

#include "os/file_status.h"
#include "os/windows_error.h"
#include "os/windows_file_names.h"

namespace {
// FILETIME counts 100 ns from 1601-01-01; the Unix epoch is this many of them later.
constexpr std::int64_t UnixEpochFileTime = 116'444'736'000'000'000;

std::uint64_t joined(DWORD high, DWORD low) {
  return std::uint64_t{high} << 32 | low;
}
}  // namespace

FileStatus fileStatus(const QString& path) {
  FileStatus status;
  // Backup semantics open a folder as well as a file.
  const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    status.kind = missing ? FileStatus::Kind::Missing : FileStatus::Kind::Unknown;
    status.reason = windowsErrorText(error);
    return status;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    status.kind = FileStatus::Kind::Other;  // a device (NUL, COM1) or a pipe
  } else if (!GetFileInformationByHandle(handle, &info)) {
    status.reason = windowsErrorText(GetLastError());
  } else {
    const bool folder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    status.kind = folder ? FileStatus::Kind::Other : FileStatus::Kind::Regular;
    status.size = std::int64_t(joined(info.nFileSizeHigh, info.nFileSizeLow));
    status.device = info.dwVolumeSerialNumber;
    status.inode = joined(info.nFileIndexHigh, info.nFileIndexLow);
    const auto written =
        std::int64_t(joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    status.modifiedNs = (written - UnixEpochFileTime) * 100;
  }
  CloseHandle(handle);
  return status;
}

QString fileNameRefusal(const QString& name) {
  return windowsFileNameRefusal(name);
}
