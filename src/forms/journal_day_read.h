#pragma once
// A day's journal file read off the GUI thread, its lines handed back on the owner's thread. Only the
// latest read counts: the lines of one started before it (or before a drop()) are passed over. The
// reads still running are waited for when it goes.

#include <QObject>
#include <QString>
#include <functional>

#include "journal/journal_reader.h"

class JournalDayRead : public QObject {
 public:
  // A member of the object the lines are for, declared after what the lines are given to.
  JournalDayRead() = default;
  ~JournalDayRead() override;

  // Reads `path` and gives its lines to `read`, unless another read or a drop() came after it.
  void start(const QString& path, std::function<void(const JournalDay&)> read);
  // The reads running now are of no more use.
  void drop() { ++reads_; }

 private:
  quint64 reads_ = 0;  // reads asked for; only the last one's lines are given
};
