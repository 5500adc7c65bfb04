#pragma once
// Appending the journal's lines to a day's file on a thread of its own, each line written whole with one
// write and fsync'ed before it counts as recorded, so that a program killed at any moment leaves every
// earlier line whole. Another program may write the same day's file: the repair on opening and each
// append hold the file's advisory lock.

#include <QDate>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "journal/journal_entry.h"
#include "journal/journal_files.h"

class JournalWriter : public QObject {
  Q_OBJECT
 public:
  // Lines go to folder/journal-YYYY-MM-DD.csv for the entry's local day. Nothing is opened or created
  // until the first append (start-up must not pay for the journal). `files` is the file layer; the
  // default is the system's.
  explicit JournalWriter(QString folder, std::shared_ptr<JournalFiles> files = systemJournalFiles(),
                         QObject* parent = nullptr);
  ~JournalWriter() override;  // records what is queued, then stops the thread
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Queues the entry's line and returns at once; lines are written in order on a writer thread.
  void append(const JournalEntry& entry);
  // Blocks until every line queued so far is recorded or has failed (tests; the program's exit).
  void waitForQueued();

 signals:
  // Emitted (queued to the writer object's thread) after each line is recorded: written whole and fsync'ed.
  void recorded();
  // Emitted (queued likewise) when a line could not be recorded, with the file and the system's reason,
  // in English ("cannot write /x/journal-2026-12-16.csv: No space left on device").
  void failed(const QString& reason);

 private:
  struct Line {
    QDate day;
    QByteArray bytes;  // with its terminator
  };

  void run();
  // On the writer thread: records one line; false with *reason when it could not.
  bool record(const Line& line, QString* reason);
  bool openDay(QDate day, const QString& path, QString* reason);
  // Runs `work` holding the open file's lock; false with *reason when the lock or the work failed.
  bool locked(const std::function<bool()>& work, QString* reason);
  bool writeWhole(const QByteArray& bytes, QString* reason);
  void closeDay();

  const QString folder_;
  const std::shared_ptr<JournalFiles> files_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Line> queue_;
  quint64 queued_ = 0;  // lines appended so far
  quint64 done_ = 0;    // lines recorded or failed so far
  bool stopping_ = false;
  std::thread thread_;  // started at the first append

  // The writer thread's own: the open day's file.
  JournalFiles::Handle handle_ = JournalFiles::NoHandle;
  QDate openDay_;
};
