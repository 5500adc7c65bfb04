#pragma once
// The file calls the journal writer makes, behind a small interface so that a test can watch them or
// make them fail. Each call that can fail returns false (or NoHandle, or -1) and sets *reason to the
// system's reason in English ("No space left on device").

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class JournalFiles {
 public:
  // The system's own: a file descriptor (POSIX) or a HANDLE (Windows, whose INVALID_HANDLE_VALUE is -1).
  using Handle = std::intptr_t;
  static constexpr Handle NoHandle = -1;

  virtual ~JournalFiles() = default;
  // Creates the folder and its parents; true when it is there afterwards.
  virtual bool makeFolder(const QString& path, QString* reason) = 0;
  // Opens the file for reading and appending, created when missing: every write goes to its end.
  virtual Handle openForAppend(const QString& path, QString* reason) = 0;
  // Takes the open file's advisory lock, waiting while another program holds it, so that two programs
  // writing the same day's file never cut or interleave each other's lines. It never keeps anyone from
  // reading the file.
  virtual bool lock(Handle handle, QString* reason) = 0;
  virtual void unlock(Handle handle) = 0;
  // True while `path` names the open file (the same device and inode, or volume and file index); false
  // once the file was moved, deleted or replaced, when lines written to it would be lost with it.
  virtual bool isFileAt(Handle handle, const QString& path) = 0;
  // The whole content of the open file.
  virtual bool readAll(Handle handle, QByteArray* bytes, QString* reason) = 0;
  virtual bool truncate(Handle handle, qint64 size, QString* reason) = 0;
  // One write call: the bytes written, which may be fewer than `size`; -1 on failure.
  virtual qint64 write(Handle handle, const char* data, qint64 size, QString* reason) = 0;
  // Returns once the file's content is on the disk (fsync, FlushFileBuffers).
  virtual bool sync(Handle handle, QString* reason) = 0;
  // Returns once the folder's entries are on the disk (fsync of the folder), a file just created in it
  // among them: without it a power cut can lose a new file whose content was synced. (Windows: the
  // file's own sync takes its entry along; see there.)
  virtual bool syncFolder(const QString& path, QString* reason) = 0;
  virtual void close(Handle handle) = 0;
};

// The system's files: POSIX open, flock, fstat, pread, ftruncate, write, fsync, close; on Windows
// CreateFileW, LockFileEx, GetFileInformationByHandle, ReadFile, SetEndOfFile, WriteFile,
// FlushFileBuffers, CloseHandle.
std::shared_ptr<JournalFiles> systemJournalFiles();

// The folder the journal is kept in when none is given. Linux: $XDG_DATA_HOME/zyq-rumbel, or
// $HOME/.local/share/zyq-rumbel when XDG_DATA_HOME is unset or relative (the XDG base directory rules
// ignore a relative one). Windows: zyq-rumbel in the user's local application data folder
// (%LOCALAPPDATA%). Empty when there is no such base (Linux: HOME is not an absolute path either): the
// journal then has no folder, rather than one that depends on the current folder.
QString defaultJournalFolder();
