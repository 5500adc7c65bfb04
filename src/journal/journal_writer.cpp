#include "journal/journal_writer.h"

#include <QCoreApplication>
#include <QDir>

#include "journal/csv_records.h"

JournalWriter::JournalWriter(QString folder, std::shared_ptr<JournalFiles> files, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), files_(std::move(files)) {}

JournalWriter::~JournalWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  closeDay();
}

void JournalWriter::append(const JournalEntry& entry) {
  Line line{entry.time.toLocalTime().date(), (journalLine(entry) + QLatin1String(JournalLineEnd)).toUtf8()};
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(line));
    ++queued_;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void JournalWriter::waitForQueued() {
  std::unique_lock lock(mutex_);
  const quint64 target = queued_;
  changed_.wait(lock, [&] { return done_ >= target; });
}

void JournalWriter::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything queued is done
    const Line line = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    QString reason;
    if (record(line, &reason))
      QMetaObject::invokeMethod(
          this, [this] { emit recorded(); }, Qt::QueuedConnection);
    else
      QMetaObject::invokeMethod(
          this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
    lock.lock();
    ++done_;
    changed_.notify_all();
  }
}

bool JournalWriter::record(const Line& line, QString* reason) {
  const QString path = QDir(folder_).filePath(journalFileName(line.day));
  // A day's file moved, deleted or replaced (a file saved onto it) since it was opened: the line goes to
  // the day's file as it is now, never to one that is gone.
  if (openDay_ == line.day && !files_->isFileAt(handle_, path)) closeDay();
  QString why;
  if ((openDay_ == line.day || openDay(line.day, path, &why)) &&
      locked([&] { return writeWhole(line.bytes, &why); }, &why) && files_->sync(handle_, &why))
    return true;
  // The next line opens the file again, which cuts off whatever part of this line reached it.
  closeDay();
  *reason = QCoreApplication::translate("JournalWriter", "cannot write %1: %2").arg(path, why);
  return false;
}

// Opens the day's file for appending and repairs it under its lock: an unterminated last line, left by a
// write cut short, is cut off (a line that ends with its line end never is), and an empty file gets the
// header.
bool JournalWriter::openDay(QDate day, const QString& path, QString* reason) {
  closeDay();
  if (!files_->makeFolder(folder_, reason)) return false;
  handle_ = files_->openForAppend(path, reason);
  if (handle_ == JournalFiles::NoHandle) return false;
  // The day's file may have just been created: its name is made as safe as the lines it will hold.
  if (!files_->syncFolder(folder_, reason)) return false;
  const auto repair = [&] {
    QByteArray bytes;
    if (!files_->readAll(handle_, &bytes, reason)) return false;
    const qsizetype whole = wholeLinesLength(bytes);
    if (whole < bytes.size() && !files_->truncate(handle_, whole, reason)) return false;
    return whole > 0 || writeWhole(JournalHeader + QByteArray(JournalLineEnd), reason);
  };
  if (!locked(repair, reason)) return false;
  openDay_ = day;
  return true;
}

bool JournalWriter::locked(const std::function<bool()>& work, QString* reason) {
  if (!files_->lock(handle_, reason)) return false;
  const bool done = work();
  files_->unlock(handle_);
  return done;
}

// One write call for the whole line; another only for what a short write left.
bool JournalWriter::writeWhole(const QByteArray& bytes, QString* reason) {
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = files_->write(handle_, bytes.constData() + done, bytes.size() - done, reason);
    if (written <= 0) {
      if (written == 0) *reason = QCoreApplication::translate("JournalWriter", "nothing was written");
      return false;
    }
    done += written;
  }
  return true;
}

void JournalWriter::closeDay() {
  if (handle_ != JournalFiles::NoHandle) files_->close(handle_);
  handle_ = JournalFiles::NoHandle;
  openDay_ = QDate();
}
