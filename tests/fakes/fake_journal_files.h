#pragma once
// An in-memory file layer for the journal writer: the bytes of each file by path, a log of the calls
// that open, change or sync a file, and failures on demand. The writer calls it from its own thread;
// the test reads it under `mutex` or once the writer is idle.

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <functional>
#include <mutex>

#include "journal/journal_files.h"

class FakeJournalFiles : public JournalFiles {
 public:
  static constexpr char FailureReason[] = "Input/output error";

  std::mutex mutex;
  QMap<QString, QByteArray> files;
  // "folder F", "open F", "sync folder F", "lock", "unlock", "read", "truncate N", "write BYTES", "sync",
  // "close", and whatever note() adds.
  QStringList calls;
  // Calls ("folder", "open", "sync folder", "lock", "read", "truncate", "write", "sync") whose next use
  // fails with FailureReason.
  QStringList failNext;
  int shortWrites = 0;           // the next this many writes write only the first half of their bytes
  std::function<void()> onSync;  // runs inside sync before it returns, outside the mutex

  void note(const QString& call) {
    std::lock_guard lock(mutex);
    calls.append(call);
  }

  bool makeFolder(const QString& path, QString* reason) override {
    return logged(QStringLiteral("folder ") + path, QStringLiteral("folder"), reason);
  }
  Handle openForAppend(const QString& path, QString* reason) override {
    if (!logged(QStringLiteral("open ") + path, QStringLiteral("open"), reason)) return NoHandle;
    std::lock_guard lock(mutex);
    files[path];  // created when missing
    paths_.append(path);
    return Handle(paths_.size() - 1);
  }
  bool lock(Handle, QString* reason) override {
    return logged(QStringLiteral("lock"), QStringLiteral("lock"), reason);
  }
  void unlock(Handle) override { note(QStringLiteral("unlock")); }
  // A file here is never moved or replaced.
  bool isFileAt(Handle, const QString&) override { return true; }
  bool readAll(Handle handle, QByteArray* bytes, QString* reason) override {
    if (!logged(QStringLiteral("read"), QStringLiteral("read"), reason)) return false;
    std::lock_guard lock(mutex);
    *bytes = files[paths_[handle]];
    return true;
  }
  bool truncate(Handle handle, qint64 size, QString* reason) override {
    if (!logged(QStringLiteral("truncate %1").arg(size), QStringLiteral("truncate"), reason)) return false;
    std::lock_guard lock(mutex);
    files[paths_[handle]].truncate(size);
    return true;
  }
  qint64 write(Handle handle, const char* data, qint64 size, QString* reason) override {
    std::lock_guard lock(mutex);
    if (shortWrites > 0) {
      --shortWrites;
      size /= 2;
    } else if (failNext.removeOne(QStringLiteral("write"))) {
      calls.append(QStringLiteral("write failed"));
      *reason = QString::fromLatin1(FailureReason);
      return -1;
    }
    calls.append(QStringLiteral("write ") + QString::fromUtf8(data, size));
    files[paths_[handle]].append(data, size);
    return size;
  }
  bool sync(Handle, QString* reason) override {
    const bool synced = logged(QStringLiteral("sync"), QStringLiteral("sync"), reason);
    if (onSync) onSync();
    return synced;
  }
  bool syncFolder(const QString& path, QString* reason) override {
    return logged(QStringLiteral("sync folder ") + path, QStringLiteral("sync folder"), reason);
  }
  void close(Handle) override { note(QStringLiteral("close")); }

 private:
  // Logs the call, or that it failed when it was to fail.
  bool logged(const QString& call, const QString& name, QString* reason) {
    std::lock_guard lock(mutex);
    if (failNext.removeOne(name)) {
      calls.append(call + QStringLiteral(" failed"));
      *reason = QString::fromLatin1(FailureReason);
      return false;
    }
    calls.append(call);
    return true;
  }

  QStringList paths_;  // by handle
};
