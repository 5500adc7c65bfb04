#pragma once
// What a card operation did, carried out of it for the operator: how it ended, the cell where it stopped
// and why, in words, and how far it had got. A run over the cells keeps these as it goes and reports its
// progress on the way.

#include <QString>
#include <functional>

class CardCells;
class QObject;
class ReaderLink;

struct CardOutcome {
  enum class Result { Ok, Failed, Refused };
  // The operation as the operator knows it: "Control 31", "Format", "Check".
  QString operation;
  Result result = Result::Ok;
  // One line in the operator's words; empty on success.
  QString reason;
  // The cell where it stopped; -1 when it stopped at none.
  int stoppedAt = -1;
  // No reader could be opened: the reader status says why.
  bool noReader = false;
  int cellsPlanned = 0;
  int cellsVerified = 0;

  bool ok() const { return result == Result::Ok; }
  // The operation's name and its reason as the status line shows them: "Format: no answer at cell 03 …".
  QString line() const;
};

// Told of each cell before an operation of more than six cells works on it: the operation, the cell and
// the last cell planned.
using ProgressReport = std::function<void(const QString& operation, int cell, int lastCell)>;

// The operations that hand over the reader's words: refused before anything was sent, another action
// holding the reader, no reader opened.
CardOutcome refusedOutcome(const QString& operation, const QString& reason);
CardOutcome readerBusyOutcome(const QString& operation);
CardOutcome noReaderOutcome(const QString& operation);

// The cells of one operation, first to last, as it works through them.
class CellRun {
 public:
  // An operation planned over `lastCell - firstCell + 1` cells; progress goes to `report` when that is
  // more than six.
  CellRun(QString operation, CardCells& cells, int firstCell, int lastCell, ProgressReport report);

  // Writes the cell and reads it back; false, with the reason kept, when it does not read back as
  // written.
  bool write(int cell, const QString& value, const QObject* Sender);
  // Reads the cell; false, with the reason kept, when no whole value came.
  bool read(int cell, const QObject* Sender);
  // A plan that grows or shrinks on the way: a clearing write unticked, the log length read off the card.
  void replan(int lastCell);

  // The outcome so far: success, or where and why it stopped, followed by `done`, what it had done by
  // then ("Cells 01–02 rewritten", "2 entries listed").
  CardOutcome outcome(const QString& done = {}) const;
  // The rewritten cells as the operator reads them: "Cells 01–02 rewritten", "No cell rewritten".
  QString rewritten() const;

 private:
  void announce(int cell) const;
  bool stop(int cell, const QString& reason);
  bool stopWithoutValue(int cell);

  QString operation_;
  CardCells& cells_;
  int firstCell_;
  int lastCell_;
  ProgressReport report_;
  int firstVerified_ = -1;
  int lastVerified_ = -1;
  int verified_ = 0;
  int stoppedAt_ = -1;
  QString reason_;
};
