// The journal's file calls on Windows: CreateFileW handles that no started program inherits, a
// LockFileEx lock, reads and writes at given offsets, FlushFileBuffers.

#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "journal/journal_files.h"
#include "os/file_status.h"
#include "os/windows_error.h"

namespace {
// The lock is on one byte far past the end of any day's file, never on its lines: a Windows lock is
// mandatory, and one over the lines would make a read of the file (the journal page, another program)
// fail while a line is appended. Every writer of the journal locks this byte, so it is the file's
// advisory lock.
constexpr ULONGLONG LockOffset = 1ULL << 62;
// The most one ReadFile or WriteFile is asked for: its count is a DWORD.
constexpr qint64 MostPerCall = 1 << 30;

HANDLE handleOf(JournalFiles::Handle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

std::wstring nativePath(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

// Sets *reason from GetLastError when `ok` is false.
bool checked(bool ok, QString* reason) {
  if (!ok) *reason = windowsErrorText(GetLastError());
  return ok;
}

OVERLAPPED at(ULONGLONG offset) {
  OVERLAPPED where{};
  where.Offset = DWORD(offset);
  where.OffsetHigh = DWORD(offset >> 32);
  return where;
}

// Makes the absolute `folder` and the folders above it that are missing: 0, or the error. A file where
// a folder should be is ERROR_ALREADY_EXISTS.
DWORD makeFolderTree(const QString& folder) {
  const DWORD attributes = GetFileAttributesW(nativePath(folder).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES)
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS;
  const QString parent = QFileInfo(folder).path();
  if (parent != folder)
    if (const DWORD error = makeFolderTree(parent)) return error;
  if (CreateDirectoryW(nativePath(folder).c_str(), nullptr)) return ERROR_SUCCESS;
  const DWORD error = GetLastError();
  // Made by another program meanwhile.
  return error == ERROR_ALREADY_EXISTS && QFileInfo(folder).isDir() ? ERROR_SUCCESS : error;
}

class SystemJournalFiles : public JournalFiles {
 public:
  bool makeFolder(const QString& path, QString* reason) override {
    const DWORD error = makeFolderTree(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (error) *reason = windowsErrorText(error);
    return !error;
  }

  // Read and write access, which SetEndOfFile needs; each write goes to the end all the same (write).
  // Shared for deleting too, so that the file can be moved or replaced while it is open, which isFileAt
  // then sees. No security attributes: the handle is not inherited by programs we start.
  Handle openForAppend(const QString& path, QString* reason) override {
    const HANDLE file = CreateFileW(nativePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    checked(file != INVALID_HANDLE_VALUE, reason);
    return file != INVALID_HANDLE_VALUE ? reinterpret_cast<Handle>(file) : NoHandle;
  }

  // Waits while another handle holds the lock (no LOCKFILE_FAIL_IMMEDIATELY, a synchronous handle).
  bool lock(Handle handle, QString* reason) override {
    OVERLAPPED where = at(LockOffset);
    return checked(LockFileEx(handleOf(handle), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where), reason);
  }

  void unlock(Handle handle) override {
    OVERLAPPED where = at(LockOffset);
    UnlockFileEx(handleOf(handle), 0, 1, 0, &where);
  }

  // The volume's serial number and the file's index stand for device and inode. A file deleted while
  // open may keep its name until its last handle closes (delete pending), and goes with that handle:
  // not the file either.
  bool isFileAt(Handle handle, const QString& path) override {
    FILE_STANDARD_INFO standard{};
    if (!GetFileInformationByHandleEx(handleOf(handle), FileStandardInfo, &standard, sizeof(standard)) ||
        standard.DeletePending)
      return false;
    BY_HANDLE_FILE_INFORMATION open{};
    if (!GetFileInformationByHandle(handleOf(handle), &open)) return false;
    const FileStatus named = fileStatus(path);
    return named.kind == FileStatus::Kind::Regular && named.device == open.dwVolumeSerialNumber &&
           named.inode == (std::uint64_t{open.nFileIndexHigh} << 32 | open.nFileIndexLow);
  }

  bool readAll(Handle handle, QByteArray* bytes, QString* reason) override {
    LARGE_INTEGER size{};
    if (!checked(GetFileSizeEx(handleOf(handle), &size), reason)) return false;
    bytes->resize(qsizetype(size.QuadPart));
    qsizetype done = 0;
    while (done < bytes->size()) {
      OVERLAPPED where = at(ULONGLONG(done));
      DWORD n = 0;
      const DWORD ask = DWORD(std::min<qint64>(bytes->size() - done, MostPerCall));
      if (!ReadFile(handleOf(handle), bytes->data() + done, ask, &n, &where)) {
        const DWORD error = GetLastError();
        if (error == ERROR_HANDLE_EOF) break;  // cut shorter meanwhile
        *reason = windowsErrorText(error);
        return false;
      }
      if (n == 0) break;
      done += n;
    }
    bytes->resize(done);
    return true;
  }

  bool truncate(Handle handle, qint64 size, QString* reason) override {
    LARGE_INTEGER end{};
    end.QuadPart = size;
    return checked(
        SetFilePointerEx(handleOf(handle), end, nullptr, FILE_BEGIN) && SetEndOfFile(handleOf(handle)),
        reason);
  }

  // The offset FFFFFFFF:FFFFFFFF writes at the file's end, wherever its pointer is, as an append-only
  // handle does (FILE_APPEND_DATA without FILE_WRITE_DATA): a line of another program is never
  // overwritten.
  qint64 write(Handle handle, const char* data, qint64 size, QString* reason) override {
    OVERLAPPED end{};
    end.Offset = end.OffsetHigh = 0xFFFFFFFF;
    DWORD written = 0;
    const DWORD ask = DWORD(std::min(size, MostPerCall));
    if (!checked(WriteFile(handleOf(handle), data, ask, &written, &end), reason)) return -1;
    return written;
  }

  bool sync(Handle handle, QString* reason) override {
    return checked(FlushFileBuffers(handleOf(handle)), reason);
  }

  // Nothing to do: the folder entry of a new file is made durable with the file's own flush. NTFS logs
  // a file's creation, its entry in the folder included, in its metadata journal, and FlushFileBuffers
  // of the file commits that journal along with the file; Windows documents no flush of a folder.
  bool syncFolder(const QString&, QString*) override { return true; }

  void close(Handle handle) override { CloseHandle(handleOf(handle)); }
};
}  // namespace

std::shared_ptr<JournalFiles> systemJournalFiles() {
  return std::make_shared<SystemJournalFiles>();
}

// Qt's generic data location on Windows is the local application data folder (FOLDERID_LocalAppData).
QString defaultJournalFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/zyq-rumbel"));
}
