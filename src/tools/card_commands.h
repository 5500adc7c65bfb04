#pragma once
// The card tool's commands, each one reader action through the cell registers.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

#include "cards/card_cells.h"
#include "cards/confirmed_reads.h"
#include "os/program_options.h"

class ReaderLink;

struct CommandResult {
  int exitCode = ExitOk;
  QString message;  // one line for stderr when the command failed, in the language shown
};

class CardCommands {
  Q_DECLARE_TR_FUNCTIONS(CardCommands)

 public:
  // serialPort: the port given for the FTDI reader, named when no reader is found.
  CardCommands(ReaderLink& reader, QTextStream& out, QString serialPort = {});

  // Lets `write` change cell 00, which it refuses otherwise (--force).
  void setWriteCellZero(bool allowed) { writeCellZero_ = allowed; }
  // Makes `read` and `dump` take each value by the confirming-read rule of ConfirmedReads (--verify).
  void setConfirmedReads(bool confirmed) { confirmedReads_ = confirmed; }

  // Runs `read CELL`, `write CELL VALUE`, `dump` or `beep`: CELL 00 to 7F, VALUE 1 to 8 hexadecimal digits.
  CommandResult run(const QStringList& command);

 private:
  CommandResult read(const QString& cell);
  CommandResult write(const QString& cell, const QString& value);
  CommandResult dump();
  CommandResult beep();
  CommandResult noReader() const;
  // Reads `cell` into valueRead_, once or by the confirming-read rule; the failure, `unreadable` when no
  // value came, or nothing when a value was taken.
  std::optional<CommandResult> readCell(int cell, ConfirmedReads& reads, const QString& unreadable);

  ReaderLink& reader_;
  QTextStream& out_;
  const QString serialPort_;
  bool writeCellZero_ = false;
  bool confirmedReads_ = false;
  PlainRegister cellToRead_, valueRead_, cellToWrite_, valueToWrite_;
  QObject self_;  // the sender of every cell call: the tool brackets the reader itself
  CardCells cells_;
};
