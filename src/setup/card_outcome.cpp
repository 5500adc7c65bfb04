/*
 * Builds the outcomes of card operations and keeps the state of a run over a card's cells.
 * CellRun's write() and read() announce a cell, work on it through CardCells, then either count it
 * as verified or record through stop() where and why it failed. outcome() turns that state into a
 * CardOutcome, so it is called once the cells are done. The caller has to end its loop at the
 * first false.
 */
#include "setup/card_outcome.h"

#include "cards/card_cells.h"
#include "setup/card_texts.h"

namespace {
// Operations up to this many cells end before progress would be worth reading.
constexpr int CellsWithoutProgress = 6;

CardOutcome ended(const QString& operation, CardOutcome::Result result, const QString& reason) {
  CardOutcome outcome;
  outcome.operation = operation;
  outcome.result = result;
  outcome.reason = reason;
  return outcome;
}
}  // namespace

QString CardOutcome::line() const {
  if (reason.isEmpty()) return operation;
  return operation + (result == Result::Refused ? QStringLiteral(" refused: ") : QStringLiteral(": ")) + reason;
}

CardOutcome refusedOutcome(const QString& operation, const QString& reason) {
  return ended(operation, CardOutcome::Result::Refused, reason);
}

CardOutcome readerBusyOutcome(const QString& operation) {
  return ended(operation, CardOutcome::Result::Refused,
               QStringLiteral("another action is using the reader; press again when it has ended"));
}

CardOutcome noReaderOutcome(const QString& operation) {
  CardOutcome outcome =
      ended(operation, CardOutcome::Result::Failed, QStringLiteral("no reader could be opened"));
  outcome.noReader = true;
  return outcome;
}

CellRun::CellRun(QString operation, CardCells& cells, int firstCell, int lastCell, ProgressReport report)
    : operation_(std::move(operation)), cells_(cells), firstCell_(firstCell), lastCell_(lastCell), report_(std::move(report)) {}

// Changes the planned count and the last cell that progress shows; cells already verified stay
// counted.
void CellRun::replan(int lastCell) {
  lastCell_ = lastCell;
}

void CellRun::announce(int cell) const {
  // Cells 01 to 06 make 6 and stay silent; 01 to 07 make 7 and are reported.
  if (report_ && lastCell_ - firstCell_ + 1 > CellsWithoutProgress) report_(operation_, cell, lastCell_);
}

// Returns false so that callers can return it directly. Nothing resets stoppedAt_, so outcome()
// reports a failure even if a later cell succeeds.
bool CellRun::stop(int cell, const QString& reason) {
  stoppedAt_ = cell;
  reason_ = reason;
  return false;
}

// A read-back that brought no whole value: the reader found no card, nothing came, or a reply stopped
// short.
bool CellRun::stopWithoutValue(int cell) {
  QString what = QStringLiteral("reply cut short at cell %1");
  if (cells_.lastReadFoundNoCard())
    what = QStringLiteral("the reader finds no card at cell %1");
  else if (cells_.lastReadReplyBytes() == 0)
    what = QStringLiteral("no answer at cell %1");
  // The closing question mark matters: outcome() checks for it when it joins on what was done.
  return stop(cell, what.arg(hexText(cell, 2)) + QStringLiteral(" \u2014 is the card on the reader?"));
}

bool CellRun::write(int cell, const QString& value, const QObject* Sender) {
  announce(cell);
  if (!cells_.writeAndReadBack(cell, value, Sender)) {
    const QString read = cells_.registers().ValueRead.text();
    // Empty text means no value came back; anything else is a value that differs from the one
    // written.
    if (read.isEmpty()) return stopWithoutValue(cell);
    return stop(cell, QStringLiteral("cell %1 reads back %2, written %3").arg(hexText(cell, 2), read, value));
  }
  if (firstVerified_ < 0) firstVerified_ = cell;
  lastVerified_ = cell;
  ++verified_;
  return true;
}

bool CellRun::read(int cell, const QObject* Sender) {
  announce(cell);
  CellRegisters& registers = cells_.registers();
  registers.CellToRead.setText(hexText(cell, 2));
  cells_.SimpleReadClick(Sender);
  // Only the length is checked, so any value of full length counts. firstVerified_ and
  // lastVerified_ stay untouched, which keeps cells merely read out of rewritten().
  if (registers.ValueRead.text().size() != ValueTextLength) return stopWithoutValue(cell);
  ++verified_;
  return true;
}

// Names only the first and last cell written, so the range is true only when cells are written in
// ascending order without gaps.
QString CellRun::rewritten() const {
  if (firstVerified_ < 0) return QStringLiteral("No cell rewritten");
  if (firstVerified_ == lastVerified_) return QStringLiteral("Cell %1 rewritten").arg(hexText(firstVerified_, 2));
  return QStringLiteral("Cells %1\u2013%2 rewritten").arg(hexText(firstVerified_, 2), hexText(lastVerified_, 2));
}

CardOutcome CellRun::outcome(const QString& done) const {
  CardOutcome outcome;
  outcome.operation = operation_;
  outcome.cellsPlanned = lastCell_ - firstCell_ + 1;
  outcome.cellsVerified = verified_;
  // On success `done` is dropped and the reason stays empty.
  if (stoppedAt_ < 0) return outcome;
  outcome.result = CardOutcome::Result::Failed;
  outcome.stoppedAt = stoppedAt_;
  outcome.reason = reason_;
  // A stop at cell 03 after 01 and 02 gives "… is the card on the reader? Cells 01–02 rewritten.";
  // a reason without the question mark gets a full stop first.
  if (!done.isEmpty())
    outcome.reason += (reason_.endsWith(QLatin1Char('?')) ? QStringLiteral(" ") : QStringLiteral(". ")) + done +
                      QLatin1Char('.');
  return outcome;
}
