/*
 * The counter value captured by each worker thread decides, back on the owner's thread, whether
 * its lines are still wanted.
 */
#include "forms/journal_day_read.h"

#include <QThread>

JournalDayRead::~JournalDayRead() {
  for (QThread* read : findChildren<QThread*>()) read->wait();
}

void JournalDayRead::start(const QString& path, std::function<void(const JournalDay&)> read) {
  const quint64 number = ++reads_;
  QThread* reading = QThread::create([this, number, path, read = std::move(read)] {
    JournalDay lines = readJournal(path);
    QMetaObject::invokeMethod(
        this,
        [this, number, read, lines = std::move(lines)] {
          if (number == reads_) read(lines);
        },
        Qt::QueuedConnection);
  });
  // The destructor finds the running reads through this parent, so no worker outlives the object
  // it posts to.
  reading->setParent(this);
  connect(reading, &QThread::finished, reading, &QObject::deleteLater);
  reading->start();
}
