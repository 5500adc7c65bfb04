/*
 * Builds the result of a card operation and the words the operator reads about it. An outcome
 * starts with only its names and counts as a success; it is then either refused before any cell is
 * touched or carried through a CellRun. The run counts each finished cell and, at the first
 * failure, keeps the cell and the reason. The caller must end its loop when write() or read()
 * gives false, then take the result from outcome(), which is where a stop becomes Failed.
 */
#include "operations/card_outcome.h"

#include <QCoreApplication>

#include "cards/card_cells.h"
#include "cards/confirmed_reads.h"
#include "operations/card_texts.h"
#include "operations/operation_names.h"
#include "reader/reader_link.h"
#include "reader/reader_status.h"

namespace {
// Operations up to this many cells end before progress would be worth reading.
constexpr int CellsWithoutProgress = 6;
}  // namespace

QString CardOutcome::line() const {
  if (reason.isEmpty()) return operation;
  // Both values go into one arg() call, so a "%1" or "%2" inside the typed number is not replaced
  // in its turn.
  if (inputRefused && !refusalForm.isEmpty()) return refusalForm.arg(unit, reason.shown);
  const QString form = result == Result::Refused
                           ? QCoreApplication::translate("CardOutcome", "%1 refused: %2")
                           : QCoreApplication::translate("CardOutcome", "%1: %2");
  return form.arg(operation, reason.shown);
}

CardOutcome namedOutcome(const QString& operation, const QString& kind, const QString& unit) {
  CardOutcome named;
  named.operation = operation;
  named.kind = kind;
  named.unit = unit;
  return named;
}

namespace {
CardOutcome refused(CardOutcome named, const Phrase& reason) {
  named.result = CardOutcome::Result::Refused;
  named.reason = reason;
  return named;
}
}  // namespace

CardOutcome inputRefusedOutcome(CardOutcome named, const Phrase& reason, const QString& refusalForm) {
  // This flag keeps readerBusy() false, although the result is Refused in both cases.
  named.inputRefused = true;
  named.refusalForm = refusalForm;
  return refused(std::move(named), reason);
}

CardOutcome readerBusyOutcome(CardOutcome named, const QString& holder) {
  if (holder.isEmpty()) return refused(std::move(named), phrase("CardOutcome", "the reader is still in use"));
  const Phrase form = holder == OperationKind::Check ? phrase("CardOutcome", "%1 is still reading")
                                                     : phrase("CardOutcome", "%1 is still writing");
  return refused(std::move(named), form.arg(operationName(holder)));
}

CardOutcome explainedNoReader(CardOutcome outcome, const ReaderStatus& status) {
  // A press refused because of another program's claim has noReader false, so it keeps its own
  // reason here.
  if (outcome.noReader && !status.usable()) outcome.reason = status.withFix();
  return outcome;
}

CellRun::CellRun(CardOutcome named, CardCells& cells, int firstCell, int lastCell, ProgressReport report)
    : outcome_(std::move(named)),
      cells_(cells),
      firstCell_(firstCell),
      lastCell_(lastCell),
      report_(std::move(report)) {
  // Both ends count: cells 1 to 6 plan 6 cells.
  outcome_.cellsPlanned = lastCell_ - firstCell_ + 1;
}

CardOutcome CellRun::noReader() const {
  CardOutcome outcome = outcome_;
  outcome.result = CardOutcome::Result::Failed;
  // The reader was left closed because the card file is another program's: that is the reason.
  if (const Phrase& refused = cells_.reader().openFailure().claimRefused; !refused.isEmpty()) {
    // noReader stays false here, so that explainedNoReader() does not replace this reason.
    outcome.reason = refused;
    return outcome;
  }
  outcome.reason = phrase("CardOutcome", "no reader could be opened");
  outcome.noReader = true;
  return outcome;
}

void CellRun::replan(int lastCell) {
  lastCell_ = lastCell;
  outcome_.cellsPlanned = lastCell_ - firstCell_ + 1;
}

void CellRun::cellDone() {
  ++outcome_.cellsVerified;
  // A plan of 6 cells reports nothing; one of 7 reports from 1 of 7 on. The plan is looked at anew
  // after each cell, so a replan() can start or end the reports midway.
  if (report_ && outcome_.cellsPlanned > CellsWithoutProgress)
    report_(outcome_.kind, outcome_.cellsVerified, outcome_.cellsPlanned);
}

bool CellRun::stop(int cell, const Phrase& reason) {
  // `cell` must not be negative: outcome() takes a negative stoppedAt for a run that never
  // stopped.
  outcome_.stoppedAt = cell;
  outcome_.reason = reason;
  return false;
}

// A read-back that brought no whole value: the reader found no card, nothing came, or a reply stopped
// short.
bool CellRun::stopWithoutValue(int cell) {
  Phrase what = phrase("CardOutcome", "reply cut short at cell %1 — is the card on the reader?");
  if (cells_.lastReadFoundNoCard())
    what = phrase("CardOutcome", "the reader finds no card at cell %1 — is the card on the reader?");
  else if (cells_.lastReadReplyBytes() == 0)
    what = phrase("CardOutcome", "no answer at cell %1 — is the card on the reader?");
  return stop(cell, what.arg(hexText(cell, 2)));
}

// The cells go through the connection the operation holds: no sender is the register's own button.
bool CellRun::write(int cell, const QString& value) {
  if (!cells_.writeAndReadBack(cell, value, nullptr)) {
    // An empty text means that no whole value came back; any other text is the value that differs
    // from the one written.
    const QString read = cells_.registers().ValueRead.text();
    if (read.isEmpty()) return stopWithoutValue(cell);
    return stop(
        cell, phrase("CardOutcome", "cell %1 reads back %2, written %3").arg(hexText(cell, 2), read, value));
  }
  // Only the two ends are kept, so the range rewritten() names is true only when cells are written
  // upwards without gaps.
  if (firstVerified_ < 0) firstVerified_ = cell;
  lastVerified_ = cell;
  cellDone();
  return true;
}

bool CellRun::read(int cell, ConfirmedReads& reads) {
  switch (reads.read(cell)) {
    case ConfirmedReads::Result::NoValue:
      return stopWithoutValue(cell);
    case ConfirmedReads::Result::ThreeValues:
      return stop(cell, phrase("CardOutcome", "cell %1 read three different values").arg(hexText(cell, 2)));
    case ConfirmedReads::Result::Value:
      break;
  }
  // A read leaves the rewritten range alone: after reads only, rewritten() still says that no cell
  // was.
  cellDone();
  return true;
}

Phrase CellRun::rewritten() const {
  if (firstVerified_ < 0) return phrase("CardOutcome", "No cell rewritten");
  if (firstVerified_ == lastVerified_)
    return phrase("CardOutcome", "Cell %1 rewritten").arg(hexText(firstVerified_, 2));
  return phrase("CardOutcome", "Cells %1–%2 rewritten")
      .arg(hexText(firstVerified_, 2), hexText(lastVerified_, 2));
}

CardOutcome CellRun::outcome(const Phrase& done) const {
  CardOutcome outcome = outcome_;
  // On success `done` is dropped and the reason stays empty.
  if (outcome.stoppedAt < 0) return outcome;
  outcome.result = CardOutcome::Result::Failed;
  // A reason ending in a question mark takes only a space: "no answer at cell 03 — is the card on
  // the reader? Cells 01–02 rewritten." The English text decides this for both languages.
  if (!done.isEmpty())
    outcome.reason += verbatim(outcome.reason.english.endsWith(QLatin1Char('?')) ? QStringLiteral(" ")
                                                                                 : QStringLiteral(". ")) +
                      done + verbatim(QStringLiteral("."));
  return outcome;
}
