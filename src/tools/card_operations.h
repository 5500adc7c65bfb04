#pragma once
// The card tool's card operations, run as the window's buttons run them: set-unit (with its countdown),
// active-mode, check, number and format. Each press is recorded as the window records it.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>

#include "cards/card_cells.h"
#include "operations/card_outcome.h"
#include "operations/countdown.h"
#include "tools/card_commands.h"

class ReaderLink;

class CardOperations {
  Q_DECLARE_TR_FUNCTIONS(CardOperations)

 public:
  // Each outcome, refused ones included, goes to `record` (the journal).
  CardOperations(ReaderLink& reader, QTextStream& out, std::function<void(const CardOutcome&)> record);

  // Whether `verb` names one of the operations.
  static bool isOperation(const QString& verb);
  // Whether the operation writes the card (all but check).
  static bool writes(const QString& verb);

  // Runs `set-unit N|start|finish|clearing`, `active-mode on|off`, `check`, `number N [--keep-rest]` or
  // `format`. A set-unit whose card was written leaves its countdown running: see counting().
  CommandResult run(const QStringList& command);

  // Whether a countdown runs: the program then looks at it on every tick until it gives a result.
  bool counting() const { return counting_.has_value(); }
  // One look at the countdown: prints the seconds shown when they change; at zero beeps and returns the
  // result, a failure when the computer's clock was stepped meanwhile.
  std::optional<CommandResult> tick();

 private:
  CommandResult setUnit(const QString& unit);
  CommandResult activeMode(const QString& mode);
  CommandResult check();
  CommandResult number(const QStringList& arguments, bool format);
  // The command's result for the operation's outcome, recorded.
  CommandResult ended(const CardOutcome& outcome);

  ReaderLink& reader_;
  QTextStream& out_;
  std::function<void(const CardOutcome&)> record_;
  PlainRegister cellToRead_, valueRead_, cellToWrite_, valueToWrite_;
  CardCells cells_;
  std::optional<Countdown> counting_;
  CardOutcome countingOutcome_;
  qint64 secondsPrinted_ = -1;
  QString clockStepped_;  // the failure's line once the clock was found stepped
};
