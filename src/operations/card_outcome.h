#pragma once
// What a card operation did, carried out of it for the operator and for the record: how it ended, the
// cell where it stopped and why, in words, and how far it had got. A run over the cells keeps these as
// it goes and reports its progress on the way.

#include <QList>
#include <QString>
#include <functional>

#include "os/phrase.h"

class CardCells;
struct ReaderStatus;
class ConfirmedReads;

// One entry of a unit log as Check read it: the unit's code and the time recorded with it, HH:MM:SS.
struct LogEntry {
  int code = 0;
  QString time;
};

struct CardOutcome {
  enum class Result { Ok, Failed, Refused };
  // The operation as the operator knows it, in the window's language: "Control 31", "Format", "Check".
  QString operation;
  // The operation's kind as records name it, whatever the window's language: control, clearing, start,
  // finish, active-on, active-off, check, write, format.
  QString kind;
  // The unit number of a control, the participant number of a write; empty otherwise.
  QString unit;
  Result result = Result::Ok;
  // Refused for its input (a number the card cannot take), not for a busy reader.
  bool inputRefused = false;
  // How line() words an input refusal in the window's language, "%1" the number as typed and "%2" the
  // reason ("Control %1 refused: %2"); empty: as any refusal.
  QString refusalForm;
  // One line in the operator's words, in English for the record and in the window's language; empty on
  // success.
  Phrase reason;
  // The cell where it stopped; -1 when it stopped at none.
  int stoppedAt = -1;
  // No reader could be opened: the reader status says why (explainedNoReader).
  bool noReader = false;
  int cellsPlanned = 0;
  int cellsVerified = 0;
  // The time of day the card carries (HH:MM:SS), once its cell read back as written.
  QString cardTime;
  // What Check read, in the log's order, empty entries left out.
  QList<LogEntry> entries;

  bool ok() const { return result == Result::Ok; }
  // Refused because another action held the reader.
  bool readerBusy() const { return result == Result::Refused && !inputRefused; }
  // The operation's name and its reason as the status line shows them, in the window's language:
  // "Format: no answer at cell 03 …".
  QString line() const;
};

// Told after each cell that an operation of more than six cells has done: the operation's kind, the cells
// done so far and the cells planned.
using ProgressReport = std::function<void(const QString& kind, int done, int planned)>;

// An outcome that so far only names its operation.
CardOutcome namedOutcome(const QString& operation, const QString& kind, const QString& unit = {});

// `named` (its operation, kind and unit set) refused before anything was sent for its input, for
// `reason`; or because another action holds the reader: the card operation of kind `holder` ("Format is
// still writing"), or an action that is none ("the reader is still in use") when `holder` is empty.
// `refusalForm` words its line (CardOutcome::refusalForm).
CardOutcome inputRefusedOutcome(CardOutcome named, const Phrase& reason, const QString& refusalForm);
CardOutcome readerBusyOutcome(CardOutcome named, const QString& holder = {});

// `outcome`, of a press that found no reader, told in the words of `status` when that finds none either:
// its text and its fix, "No reader found — plug the reader in (…)".
CardOutcome explainedNoReader(CardOutcome outcome, const ReaderStatus& status);

// The cells of one operation, first to last, as it works through them.
class CellRun {
 public:
  // `named` planned over `lastCell - firstCell + 1` cells; progress goes to `report` when that is more
  // than six.
  CellRun(CardOutcome named, CardCells& cells, int firstCell, int lastCell, ProgressReport report);

  // Writes the cell and reads it back; false, with the reason kept, when it does not read back as
  // written.
  bool write(int cell, const QString& value);
  // Reads the cell by the confirming-read rule of `reads`; false, with the reason kept, when a read brought
  // no whole value or the cell read three different values.
  bool read(int cell, ConfirmedReads& reads);
  // Ends the run at `cell` for `reason`: always false.
  bool stop(int cell, const Phrase& reason);
  // A plan that grows or shrinks on the way: a clearing write unticked, the log length read off the card.
  void replan(int lastCell);
  // The card carries this time of day: its cell read back as written.
  void setCardTime(const QString& time) { outcome_.cardTime = time; }
  // Check read this entry.
  void addEntry(const LogEntry& entry) { outcome_.entries << entry; }

  // The run ends before its first cell: no reader could be opened, or the card file is another
  // program's (the reader was then left closed).
  CardOutcome noReader() const;
  // The outcome so far: success, or where and why it stopped, followed by `done`, what it had done by
  // then ("Cells 01–02 rewritten", "2 entries listed").
  CardOutcome outcome(const Phrase& done = {}) const;
  // The rewritten cells as the operator reads them: "Cells 01–02 rewritten", "No cell rewritten".
  Phrase rewritten() const;

 private:
  // Counts a cell written and verified, or read, and tells the progress.
  void cellDone();
  bool stopWithoutValue(int cell);

  CardOutcome outcome_;
  CardCells& cells_;
  int firstCell_;
  int lastCell_;
  ProgressReport report_;
  int firstVerified_ = -1;
  int lastVerified_ = -1;
};
